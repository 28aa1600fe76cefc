// net send end to end: a batch run by our interpreter `cmd` sends through smbclient to
// the real Samba peer, and each message must arrive as the exact bytes of its text.

#include <algorithm>
#include <filesystem>

#include "child_process.h"
#include "e2e_text.h"
#include "samba_peer.h"
#include "test_util.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kArrivalLimit = 30s;

// Runs `cmd /c .\send.bat` in the folder as the program starts it: with the code page
// the batch was written in.
ChildResult RunSendBatch(const TempDir& dir, const std::string& batch,
                         const std::string& home = std::string()) {
  WriteFileBytes(dir.File("send.bat"), batch);
  ChildOptions options;
  options.workDir = dir.Path();
  options.env = {"QUILLET_ACP=936"};
  if (!home.empty()) options.env.push_back("HOME=" + home);
  return RunChild({QUILLET_BIN_DIR "/cmd", "/c", ".\\send.bat"}, 60s, options);
}

std::string Batch(const std::vector<std::string>& texts) {
  std::string batch = "@echo off\r\n";
  for (const std::string& t : texts)
    batch += std::string("net send ") + SambaPeer::NetbiosName + " " + t + "\r\n";
  return batch + " del .\\send.bat\r\n";
}

class NetSendE2ETest : public SambaPeerTest {};

TEST_F(NetSendE2ETest, EachLineArrivesByteForByteAndTheBatchDeletesItself) {
  TempDir dir;
  const std::string ascii = "Hello from Quillet, plain ASCII 0123456789";
  const std::string chinese = Cp936(kChineseText);
  ASSERT_GT(chinese.size(), 127u) << "must span more than one of smbclient's chunks";

  const ChildResult run = RunSendBatch(dir, Batch({ascii, chinese}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(dir.File("send.bat")));

  const ArrivedMessages arrived = Peer().WaitForMessages(
      [](const ArrivedMessages& m) { return m.size() >= 2; }, kArrivalLimit);
  std::vector<std::string> texts = TextsInCp936(arrived), expected = {ascii, chinese};
  std::sort(texts.begin(), texts.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(texts, expected);
  for (const ArrivedMessage& m : arrived) EXPECT_EQ(m.sender, LoginName());
}

// smbclient keeps only the first 1,598 bytes of a message, so a long text goes out as
// several messages; together they must be the whole text, no byte lost or split (a
// message whose last character is cut in two arrives empty: the peer's conversion
// from its dos charset fails).
TEST_F(NetSendE2ETest, LongTextArrivesWholeAcrossSeveralMessages) {
  TempDir dir;
  // The leading ASCII byte puts every double-byte character on an odd offset, so a cut
  // by bytes at any even limit would split one.
  std::string text = "a";
  while (text.size() < 1800) text += Cp936(kChineseText);
  const ChildResult run = RunSendBatch(dir, Batch({text}));
  EXPECT_EQ(run.exitCode, 0) << run.output;

  const ArrivedMessages arrived = Peer().WaitForMessages(
      [&](const ArrivedMessages& m) { return TotalSize(TextsInCp936(m)) >= text.size(); },
      kArrivalLimit);
  EXPECT_GE(arrived.size(), 2u);
  EXPECT_TRUE(SomeOrderConcatenatesTo(TextsInCp936(arrived), text))
      << "sizes arrived: " << ::testing::PrintToString(Sizes(TextsInCp936(arrived)))
      << " of " << text.size() << " bytes";
}

// A stock client configuration names no dos charset, and Samba's default (CP850) has no
// Chinese: the interpreter sends CP936, the code page of the peers.
TEST_F(NetSendE2ETest, WithNoDosCharsetConfiguredChineseArrivesIntact) {
  TempDir dir, home;
  std::filesystem::create_directories(home.File(".smb"));
  WriteFileBytes(home.File(".smb/smb.conf"), Peer().ClientConfText(false));
  const ChildResult run = RunSendBatch(dir, Batch({Cp936("你好")}), home.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;

  const ArrivedMessages arrived = Peer().WaitForMessages(
      [](const ArrivedMessages& m) { return !m.empty(); }, kArrivalLimit);
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_EQ(arrived[0].text, "你好");  // the peer writes its unix charset, UTF-8
}

}  // namespace
