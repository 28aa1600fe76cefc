// The messenger's send end to end: SendToSelected writes the batch and starts our
// interpreter detached, which sends to every recipient through smbclient to the peer.
#include <filesystem>
#include <thread>

#include "e2e_text.h"
#include "samba_peer.h"
#include "send.h"
#include "test_util.h"
#include "windows.h"

namespace {

using namespace std::chrono_literals;

class FakeSendValues : public TSendValues {
 public:
  FakeSendValues(AnsiString recipients, AnsiString message)
      : FRecipients(std::move(recipients)), FMessage(std::move(message)) {}
  AnsiString RecipientLine() override { return FRecipients; }
  AnsiString MessageText() override { return FMessage; }
  void SetStatusText(const AnsiString& s) override { Status = s; }
  AnsiString Status;

 private:
  AnsiString FRecipients, FMessage;
};

bool GoneWithin(const std::string& path, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

class SendE2ETest : public SambaPeerTest {
 protected:
  void SetUp() override {
    SambaPeerTest::SetUp();
    SetCommandInterpreter(QUILLET_BIN_DIR "/cmd");
  }
  void TearDown() override { SetCommandInterpreter(""); }
};

TEST_F(SendE2ETest, EveryRecipientGetsTheMessageByteForByte) {
  CodePageScope codePage(936);
  TempDir dir;
  ChangeDir into(dir.Path());
  // Everything the batch line must carry through the interpreter as plain text.
  const AnsiString message =
      Cp936(std::string("100% & \"quoted\" | <tag> ^caret (paren) %PATH% ! ") + kChineseText);
  // The peer by name and by address: two recipients, two messages.
  FakeSendValues values(std::string(SambaPeer::NetbiosName) + "," + Peer().PeerAddress(),
                        message);

  SendToSelected(values);

  const ArrivedMessages arrived = Peer().WaitForMessages(
      [](const ArrivedMessages& m) { return m.size() >= 2; }, 30s);
  EXPECT_EQ(TextsInCp936(arrived), std::vector<std::string>(2, message));
  for (const ArrivedMessage& m : arrived) EXPECT_EQ(m.sender, LoginName());
  EXPECT_TRUE(GoneWithin(dir.File("send.bat"), 30s));
}

}  // namespace
