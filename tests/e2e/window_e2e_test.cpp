// The main window against the real peer: its network page lists the peer's workgroup
// and the peer, a click on the peer in the list makes it the recipient, and the send
// button delivers the memo to it. Input goes down the controls' message path.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "e2e_text.h"
#include "main.h"
#include "main_network.h"
#include "samba_peer.h"
#include "window_fixture.h"
#include "windows.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool Holds(const TStrings& list, const AnsiString& item) { return list.IndexOf(item) >= 0; }

// The browse list fills in after the election; the window lists the workgroups only
// once per run, so it opens when the network shows both the workgroup and the peer.
bool NetworkShowsThePeer(std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    TStringList groups, computers;
    if (ListWorkgroups(groups) && Holds(groups, SambaPeer::Workgroup) &&
        ListComputers(SambaPeer::Workgroup, computers) &&
        Holds(computers, AnsiString("\\\\") + SambaPeer::NetbiosName))
      return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(250ms);
  }
}

using WindowE2ETest = WindowPeerTest;

TEST_F(WindowE2ETest, APeerChosenOnTheNetworkPageGetsTheMessage) {
  ASSERT_TRUE(NetworkShowsThePeer(60s));
  frmMain = NewForm<TfrmMain>(nullptr);
  TfrmMain* w = frmMain;
  w->Show();

  ClickAt(w->SpeedButton2, 10, 10);
  const int group = w->ComboBox1->Items()->IndexOf(SambaPeer::Workgroup);
  ASSERT_GE(group, 0) << w->ComboBox1->Items()->CommaText();
  w->ComboBox1->SetItemIndex(group - 1);
  w->ComboBox1->SetFocus();
  w->ComboBox1->Perform(WM_KEYDOWN, VK_DOWN, 0);  // the user steps onto the workgroup
  ASSERT_EQ(w->ComboBox1->Text(), SambaPeer::Workgroup);
  const int peer = w->ListBox1->Items()->IndexOf(AnsiString("\\\\") + SambaPeer::NetbiosName);
  ASSERT_GE(peer, 0) << w->ListBox1->Items()->CommaText();

  const TRect item = w->ListBox1->ItemRect(peer);
  ClickAt(w->ListBox1, item.Left + 5, (item.Top + item.Bottom) / 2);
  EXPECT_EQ(w->txtComputerList->Text(), SambaPeer::NetbiosName);

  const AnsiString message = Cp936(std::string("From the window: ") + kChineseText);
  w->Memo1->SetText(message);
  ClickAt(w->BtnSend, 10, 10);
  EXPECT_EQ(w->StatusBar1->Panels()->Items(0)->Text().rfind(Cp936("刚给 QPEER 发送了消息:"), 0),
            0u);

  const ArrivedMessages arrived =
      Peer().WaitForMessages([](const ArrivedMessages& m) { return !m.empty(); }, 30s);
  EXPECT_EQ(TextsInCp936(arrived), std::vector<std::string>{message});
}

}  // namespace
