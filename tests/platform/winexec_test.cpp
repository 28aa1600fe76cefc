#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "sysutils.h"
#include "test_util.h"
#include "textfiles.h"
#include "windows.h"

namespace {

// Sets an environment variable for the lifetime of the object.
class EnvScope {
 public:
  EnvScope(const char* name, const std::string& value) : FName(name) {
    const char* old = std::getenv(name);
    FHad = old != nullptr;
    if (old) FOld = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvScope() {
    if (FHad) setenv(FName, FOld.c_str(), 1);
    else unsetenv(FName);
  }

 private:
  const char* FName;
  bool FHad;
  std::string FOld;
};

// Polls until done() holds; false after 20 s.
bool Eventually(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void WriteScript(const std::string& path, const std::string& text) {
  WriteFileBytes(path, text);
  chmod(path.c_str(), 0755);
}

// Batches run from a fresh folder by the built interpreter (found beside this test
// binary), with fake smbclient and testparm first on PATH: the fake smbclient records
// each message as calls/<pid>.name and .text, the parent and session of the interpreter
// that ran it as .starter, then .done.
class WinExecTest : public ::testing::Test {
 protected:
  TempDir work;
  TempDir tools;
  ChangeDir cd{work.Path()};
  EnvScope path{"PATH", tools.Path() + ":" + std::getenv("PATH")};
  EnvScope home{"HOME", tools.Path()};  // no user smb.conf

  void SetUp() override {
    std::filesystem::create_directory(tools.File("calls"));
    WriteScript(tools.File("testparm"), "#!/bin/sh\necho UTF-8\n");
    WriteScript(tools.File("smbclient"),
                "#!/bin/sh\n"
                "for a in \"$@\"; do case \"$a\" in --message=*) n=\"${a#--message=}\";; esac; done\n"
                "f=\"" + tools.File("calls") + "/$$\"\n"
                "cat > \"$f.text\"\n"
                "printf '%s' \"$n\" > \"$f.name\"\n"
                "cut -d' ' -f4,6 /proc/$PPID/stat > \"$f.starter\"\n"
                ": > \"$f.done\"\n");
  }
  void TearDown() override { SetCommandInterpreter(""); }

  static void WriteBatch(const std::vector<AnsiString>& lines) {
    TextFile f;
    AssignFile(f, ".\\send.bat");
    Rewrite(f);
    for (const AnsiString& line : lines) Writeln(f, line);
    CloseFile(f);
  }

  // Recipient -> text of every message that arrived so far.
  std::multimap<std::string, std::string> Messages() const {
    std::multimap<std::string, std::string> got;
    for (const auto& e : std::filesystem::directory_iterator(tools.File("calls"))) {
      const std::string p = e.path().string();
      if (e.path().extension() != ".done") continue;
      const std::string base = p.substr(0, p.size() - 5);
      got.emplace(ReadFileBytes(base + ".name"), ReadFileBytes(base + ".text"));
    }
    return got;
  }

  bool BatchGone() const { return !std::filesystem::exists(work.File("send.bat")); }
};

TEST_F(WinExecTest, RunsABatchDetachedAndTheBatchDeletesItself) {
  WriteBatch({"@echo off", "net send PC1 hello there", " del .\\send.bat"});
  EXPECT_GT(WinExec(".\\send.bat", SW_HIDE), 31u);
  ASSERT_TRUE(Eventually([&] { return BatchGone() && Messages().size() == 1; }));
  EXPECT_EQ(Messages(), (std::multimap<std::string, std::string>{{"PC1", "hello there"}}));
  // The interpreter was neither our child (nothing to reap) nor in our session.
  const std::string done = std::filesystem::directory_iterator(tools.File("calls"))->path();
  const std::string starter = ReadFileBytes(done.substr(0, done.rfind('.')) + ".starter");
  long parent = 0, session = 0;
  ASSERT_EQ(std::sscanf(starter.c_str(), "%ld %ld", &parent, &session), 2) << starter;
  EXPECT_NE(parent, getpid());
  EXPECT_NE(session, getsid(0));
}

TEST_F(WinExecTest, TwoSendsInQuickSuccessionEachRunTheirOwnBatch) {
  std::multimap<std::string, std::string> sent;
  for (int round = 0; round < 10; ++round) {
    for (const char* who : {"A", "B"}) {
      const std::string name = who + std::to_string(round);
      const std::string text = "from batch " + name;
      WriteBatch({"@echo off", "net send " + name + " " + text, " del .\\send.bat"});
      ASSERT_GT(WinExec(".\\send.bat", SW_HIDE), 31u);
      sent.emplace(name, text);
    }
  }
  ASSERT_TRUE(Eventually([&] { return Messages().size() >= sent.size() && BatchGone(); }))
      << Messages().size() << " messages";
  EXPECT_EQ(Messages(), sent);
}

TEST_F(WinExecTest, OtherCommandLinesRunDirectlyWithTheRunTimeArgumentRules) {
  WriteScript(tools.File("rec"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + tools.File("rec.tmp") +
                                     "\" && mv \"" + tools.File("rec.tmp") + "\" \"" +
                                     tools.File("rec.out") + "\"\n");
  // rec is found on PATH; nothing passes through a shell: $HOME and ; stay as they are.
  EXPECT_EQ(WinExec(R"(rec "a b" c\"d "e""f" g\\"h i" j\\k $HOME;x)", SW_SHOWNORMAL), 33u);
  ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(tools.File("rec.out")); }));
  EXPECT_EQ(ReadFileBytes(tools.File("rec.out")), "a b\nc\"d\ne\"f\ng\\h i\nj\\\\k\n$HOME;x\n");
}

TEST_F(WinExecTest, FailuresGiveTheSmallCodes) {
  WriteBatch({"@echo off"});
  WriteFileBytes(tools.File("noexec"), "#!/bin/sh\n");
  chmod(tools.File("noexec").c_str(), 0644);
  WriteScript(tools.File("noformat"), "neither a script nor a program\n");
  const struct {
    const char* what;
    std::string interpreter;  // "" for the one beside the executable
    const char* cmdLine;
    unsigned want;
  } cases[] = {
      {"missing interpreter", tools.File("no-cmd"), ".\\send.bat", 2},
      {"interpreter not executable", tools.File("noexec"), ".\\send.bat", 5},
      {"interpreter of no known format", tools.File("noformat"), ".\\send.bat", 11},
      {"missing batch", "", "missing.bat", 2},
      {"batch in a missing folder", "", "nofolder\\send.bat", 3},
      {"missing program", "", "quillet-no-such-program x", 2},
  };
  for (const auto& c : cases) {
    SetCommandInterpreter(c.interpreter);
    EXPECT_EQ(WinExec(c.cmdLine, SW_HIDE), c.want) << c.what;
  }
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
