#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "send.h"
#include "sysutils.h"
#include "test_util.h"
#include "windows.h"

namespace {

class TFakeValues : public TSendValues {
 public:
  AnsiString Recipients, Memo, Status = "before";
  AnsiString RecipientLine() override { return Recipients; }
  AnsiString MessageText() override { return Memo; }
  void SetStatusText(const AnsiString& s) override { Status = s; }
};

// Each test sends from a fresh folder under code page 936. The interpreter is a fake
// that only records how it was started, so the batch stays for the test to read.
class SendTest : public ::testing::Test {
 protected:
  TempDir work;
  TempDir tools;
  ChangeDir cd{work.Path()};
  CodePageScope cp{936};
  TFakeValues values;

  void SetUp() override {
    const std::string fake = tools.File("cmd");
    WriteFileBytes(fake, "#!/bin/sh\nprintf '%s\\n' \"$@\" \"$QUILLET_ACP\" > \"" +
                             tools.File("started") + "\"\n");
    chmod(fake.c_str(), 0755);
    SetCommandInterpreter(fake);
  }
  void TearDown() override { SetCommandInterpreter(""); }

  void Send(const AnsiString& recipients, const AnsiString& memo) {
    values.Recipients = recipients;
    values.Memo = memo;
    SendToSelected(values);
  }
  bool BatchWritten() const { return std::filesystem::exists(work.File("send.bat")); }
  std::string Started() const { return ReadFileBytes(tools.File("started")); }
};

TEST_F(SendTest, RefusalsWriteNothingAndSayWhy) {
  const AnsiString noMachine = A("刚才发送的无效，因为没有选中要发送的机器！");
  const AnsiString noText = A("刚才发送的无效，因为发送的文本为空！ ");
  const struct {
    const char* recipients;
    const char* memo;
    AnsiString status;
  } cases[] = {
      {"", "", noMachine},  // the recipients are checked first
      {"", "hello", noMachine},
      {"PC1", "", noText},
      {"   ", "", noText},
  };
  for (const auto& c : cases) {
    values.Status = "before";
    Send(c.recipients, c.memo);
    EXPECT_EQ(values.Status, c.status) << "[" << c.recipients << "] [" << c.memo << "]";
  }
  EXPECT_FALSE(BatchWritten());
  EXPECT_EQ(Started(), "");
}

TEST_F(SendTest, TheBatchHasALinePerNameOfTheRecipientLine) {
  const struct {
    AnsiString recipients, memo;
    std::vector<AnsiString> lines;  // between "@echo off" and the self-delete
    AnsiString shown;               // the memo as the status shows it
  } cases[] = {
      {"PC1", "hi", {"net send PC1 hi"}, "hi"},
      {"a,,b", "m", {"net send a m", "net send ^\"^\" m", "net send b m"}, "m"},
      {"a,", "m", {"net send a m", "net send ^\"^\" m"}, "m"},
      {",", "m", {"net send ^\"^\" m", "net send ^\"^\" m"}, "m"},
      {"   ", "m", {}, "m"},
      {"\"my pc\",x", "m", {"net send ^\"my pc^\" m", "net send x m"}, "m"},
      {"a,a", "m", {"net send a m", "net send a m"}, "m"},
      {"PC1", "l1\r\nl2\n", {"net send PC1 l1\r l2 "}, "l1\r l2 "},
      {A("甲 乙"), A("50% & 億"),
       {A("net send 甲 50%% ^& 億"), A("net send 乙 50%% ^& 億")}, A("50% & 億")},
  };
  for (const auto& c : cases) {
    Send(c.recipients, c.memo);
    AnsiString want = "@echo off\r\n";
    for (const AnsiString& line : c.lines) want += line + "\r\n";
    want += " del .\\send.bat\r\n";
    EXPECT_EQ(ReadFileBytes(work.File("send.bat")), want) << c.recipients;
    EXPECT_EQ(values.Status, A("刚给 ") + c.recipients + A(" 发送了消息:") + c.shown);
    EXPECT_EQ(Started(), "/c\n.\\send.bat\n936\n");
  }
}

TEST_F(SendTest, TheStatusShowsAtMostFiftyBytesOfWholeCharacters) {
  const AnsiString zhong = A("中");
  auto times = [](const AnsiString& s, int n) {
    AnsiString out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  const struct {
    AnsiString memo, shown;
  } cases[] = {
      {times("a", 50), times("a", 50)},
      {times("a", 51), times("a", 50) + "..."},
      {times(zhong, 25), times(zhong, 25)},
      {times(zhong, 26), times(zhong, 25) + "..."},
      {"a" + times(zhong, 25), "a" + times(zhong, 24) + "..."},  // byte 50 starts 中
  };
  for (const auto& c : cases) {
    Send("PC1", c.memo);
    EXPECT_EQ(values.Status, A("刚给 PC1 发送了消息:") + c.shown) << c.memo.size() << " bytes";
  }
}

TEST_F(SendTest, AnUnwritableBatchRaisesAndChangesNothing) {
  const std::string batch = work.File("send.bat");
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a folder", [&] { std::filesystem::create_directory(batch); }},
      // Read-only for every writer, whoever runs the program.
      {"a read-only file", [&] {
         WriteFileBytes(batch, "keep");
         chmod(batch.c_str(), 0444);
       }},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(batch);
    c.make();
    values.Recipients = "PC1";
    values.Memo = "hello";
    try {
      SendToSelected(values);
      ADD_FAILURE() << "no EInOutError: " << c.what;
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "File access denied") << c.what;
    }
    EXPECT_EQ(values.Status, "before") << c.what;
    EXPECT_EQ(Started(), "") << c.what;
  }
  EXPECT_EQ(ReadFileBytes(batch), "keep");
}

TEST_F(SendTest, ABatchThatCannotBeStartedRaisesAndClaimsNoSend) {
  const struct {
    const char* what;
    std::string interpreter;
    const char* message;
  } cases[] = {
      {"missing interpreter", tools.File("no-cmd"), "File not found"},
      {"interpreter not executable", tools.File("started"), "File access denied"},
  };
  WriteFileBytes(tools.File("started"), "");
  for (const auto& c : cases) {
    SetCommandInterpreter(c.interpreter);
    values.Status = "before";
    try {
      Send("PC1", "hello");
      ADD_FAILURE() << "no EInOutError: " << c.what;
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.what;
    }
    EXPECT_EQ(values.Status, "before") << c.what;
    EXPECT_TRUE(BatchWritten()) << c.what;  // written, and left as it is
  }
}

// Another instance in the same folder sends while our interpreter has yet to read our
// batch (this one takes its time): it must not write over the batch before then. The
// two sends run on two threads: each holds locks of its own, as two processes would.
TEST_F(SendTest, ASecondInstanceWaitsUntilTheFirstBatchHasBeenRead) {
  const std::string slow = tools.File("slow-cmd");
  WriteFileBytes(slow, "#!/bin/sh\nsleep 0.3\ncp send.bat \"" + tools.File("seen") + ".$$\"\n");
  chmod(slow.c_str(), 0755);
  SetCommandInterpreter(slow);
  TFakeValues first, second;
  first.Recipients = "FIRST";
  first.Memo = "one";
  second.Recipients = "SECOND";
  second.Memo = "two";
  std::thread other([&] { SendToSelected(first); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  SendToSelected(second);
  other.join();

  std::vector<std::string> seen;
  for (const auto& e : std::filesystem::directory_iterator(tools.Path()))
    if (e.path().filename().string().rfind("seen.", 0) == 0) seen.push_back(ReadFileBytes(e.path()));
  std::sort(seen.begin(), seen.end());
  const std::string tail = " del .\\send.bat\r\n";
  EXPECT_EQ(seen, (std::vector<std::string>{"@echo off\r\nnet send FIRST one\r\n" + tail,
                                            "@echo off\r\nnet send SECOND two\r\n" + tail}));
}

}  // namespace
