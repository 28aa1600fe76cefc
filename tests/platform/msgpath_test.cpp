// The message path: keys become WM_KEYDOWN and queued WM_CHARs that a handler may take
// away, swallow or change before the edit sees them; Perform reaches the widget's own
// handling once; the queue and the quit message.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QTimer>

#include "codepage.h"
#include "control_probe.h"
#include "windows.h"

namespace {

// Each test starts with an active form and a focused edit probe. Seen holds the messages that
// passed through the probe, and Swallow may stop one by returning true.
class MessagePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Edit = F.Add<TEditProbe>(10, 10, 200, 22);
    ASSERT_TRUE(F.ShowActive());
    Edit->SetFocus();
    ASSERT_TRUE(Edit->Focused());
    // Cleared last, so that anything recorded while showing and focusing does not enter the counts
    // and orders checked later.
    Edit->Seen.clear();
  }
  // Some tests set CP_GBK and do not undo it themselves. TearDown also runs after a failed ASSERT,
  // so the code page does not carry over into the next test.
  void TearDown() override { SetACP(0); }

  // Keys enter at the Qt widget inside the probe, so they take the whole path from the Qt event to
  // the message.
  void Type(const char* Keys) { QTest::keyClicks(Edit->Edit(), Keys); }

  FormFixture F;
  TEditProbe* Edit = nullptr;
};

TEST_F(MessagePathTest, KeyDownComesFirstAndItsCharacterFollowsFromTheQueue) {
  Type("ab");
  EXPECT_EQ(Edit->EditText(), "ab");
  std::vector<UINT> keys;
  for (const TMessage& m : Edit->Seen)
    if (m.Msg == WM_KEYDOWN || m.Msg == WM_CHAR || m.Msg == WM_KEYUP) keys.push_back(m.Msg);
  EXPECT_EQ(keys, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  // WM_KEYDOWN carries the virtual key, 'B' (0x42) even without Shift, while WM_CHAR carries the
  // letter as typed, 'b' (0x62).
  EXPECT_EQ(Edit->Last(WM_KEYDOWN)->WParam, WPARAM('B'));
  EXPECT_EQ(Edit->Last(WM_CHAR)->WParam, WPARAM('b'));
}

TEST_F(MessagePathTest, WndProcSwallowsAKeyBeforeTheEditSeesIt) {
  // Message and value are tested together because the same number means different things in each:
  // VK_HOME is 0x24, which as a WM_CHAR would be '$'.
  Edit->Swallow = [](TMessage& m) {
    return (m.Msg == WM_CHAR && m.WParam == 'b') || (m.Msg == WM_KEYDOWN && m.WParam == VK_HOME);
  };
  Type("abc");
  EXPECT_EQ(Edit->EditText(), "ac");
  QTest::keyClick(Edit->Edit(), Qt::Key_Home);
  // Typing left the caret at 2, behind "ac". Had Home got through, it would be 0.
  EXPECT_EQ(Edit->Edit()->cursorPosition(), 2);
}

// A zeroed key stops the key itself; its character was queued before and still comes,
// as in the class library. A zeroed character never reaches the edit; a changed one
// arrives changed.
TEST_F(MessagePathTest, HandlersZeroOrChangeKeysAndCharacters) {
  Edit->OnKeyDown = [](TObject*, Word& Key, TShiftState) {
    if (Key == VK_HOME || Key == 'C') Key = 0;
  };
  Edit->OnKeyPress = [](TObject*, char& Key) {
    if (Key == 'a') Key = 0;
    if (Key == 'b') Key = 'B';
  };
  Type("abcd");
  // 'a' is zeroed and 'b' becomes 'B'. The 'c' arrives although its key was zeroed, and 'd' is
  // untouched, which gives "Bcd".
  EXPECT_EQ(Edit->EditText(), "Bcd");
  QTest::keyClick(Edit->Edit(), Qt::Key_Home);
  EXPECT_EQ(Edit->Edit()->cursorPosition(), 3);
}

TEST_F(MessagePathTest, PeekMessageInAKeyDownHandlerTakesItsCharacterAway) {
  std::vector<TMsg> taken;
  Edit->OnKeyDown = [&](TObject*, Word& Key, TShiftState Shift) {
    if (Key != 'X' && !(Key == VK_RETURN && Shift == ssCtrl)) return;
    TMsg m{};
    // The character is already queued when the key-down handler runs, so the peek finds it. The
    // range WM_CHAR to WM_CHAR leaves other waiting messages alone.
    if (PeekMessageA(&m, Edit->Handle(), WM_CHAR, WM_CHAR, PM_REMOVE)) taken.push_back(m);
  };
  Type("axb");
  QTest::keyClick(Edit->Edit(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Edit->EditText(), "ab");
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].wParam, WPARAM('x'));
  EXPECT_EQ(taken[1].wParam, WPARAM('\n'));  // Ctrl+Enter queues a line feed
  // Four keys queued a character each. The two taken by PeekMessageA are not dispatched, so the
  // probe sees just 'a' and 'b'.
  EXPECT_EQ(Edit->Count(WM_CHAR), 2);
}

TEST_F(MessagePathTest, CommittedTextOfTheCodePageArrivesAsOneCharPerByte) {
  SetACP(CP_GBK);
  AnsiString seen;
  Edit->OnKeyPress = [&](TObject*, char& Key) { seen += Key; };
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("中a"));
  QCoreApplication::sendEvent(Edit->Edit(), &commit);
  // OnKeyPress runs three times: D6 and D0 for the Chinese character, then 'a'. The literal is
  // split because 'a' is a hex digit and would otherwise join the escape before it.
  EXPECT_EQ(seen, "\xD6\xD0" "a");
  EXPECT_EQ(Edit->Edit()->text(), QString::fromUtf8("中a"));
}

TEST_F(MessagePathTest, PerformReachesTheWidgetOnceWithoutBeingTranslatedAgain) {
  SetACP(CP_GBK);
  Edit->Perform(WM_CHAR, 'x', 0);
  Edit->Perform(WM_CHAR, 0xD6, 0);  // a lead byte waits for its trail
  EXPECT_EQ(Edit->Edit()->text(), QString("x"));
  Edit->Perform(WM_CHAR, 0xD0, 0);
  EXPECT_EQ(Edit->Edit()->text(), QString::fromUtf8("x中"));
  Edit->Perform(WM_KEYDOWN, VK_HOME, 0);
  EXPECT_EQ(Edit->Edit()->cursorPosition(), 0);
  // The count is three, two of them for the one GBK character. Performing WM_KEYDOWN added no
  // WM_CHAR of its own.
  EXPECT_EQ(Edit->Count(WM_CHAR), 3);
  EXPECT_EQ(Edit->Count(WM_KEYDOWN), 1);
}

TEST_F(MessagePathTest, PostedMessagesWaitInOrderAndPeekMessageFilters) {
  HWND h = Edit->Handle();
  ASSERT_TRUE(PostMessage(h, WM_USER + 1, 1, 0));
  ASSERT_TRUE(PostMessage(h, WM_USER + 2, 2, 0));
  ASSERT_TRUE(PostMessage(h, WM_USER + 1, 3, 0));
  TMsg m{};
  // PM_NOREMOVE leaves the message queued, so the next call finds it again and removes it, and the
  // third finds nothing.
  ASSERT_TRUE(PeekMessageA(&m, h, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
  EXPECT_EQ(m.wParam, 2u);
  ASSERT_TRUE(PeekMessageA(&m, h, WM_USER + 2, WM_USER + 2, PM_REMOVE));
  EXPECT_FALSE(PeekMessageA(&m, h, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
  Application->ProcessMessages();
  std::vector<WPARAM> order;
  for (const TMessage& s : Edit->Seen)
    if (s.Msg == WM_USER + 1 || s.Msg == WM_USER + 2) order.push_back(s.WParam);
  EXPECT_EQ(order, (std::vector<WPARAM>{1, 3}));
  // The address of a local vector is no window's handle, so the post must report failure.
  EXPECT_FALSE(PostMessage(reinterpret_cast<HWND>(&order), WM_USER, 0, 0));
}

TEST_F(MessagePathTest, QuitIsHandedOutWhateverTheFilterAndTakenAwayWithIt) {
  PostMessage(Edit->Handle(), WM_CHAR, 'q', 0);
  PostQuitMessage(4);
  TMsg m{};
  ASSERT_TRUE(PeekMessageA(&m, Edit->Handle(), WM_CHAR, WM_CHAR, PM_REMOVE));
  EXPECT_EQ(m.message, WM_CHAR);  // what passes the filter comes first
  ASSERT_TRUE(PeekMessageA(&m, Edit->Handle(), WM_CHAR, WM_CHAR, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 4u);
  // A null window and a 0 to 0 range filter nothing, so this shows that the filtered peek really
  // removed the quit from the queue.
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(MessagePathTest, AQuitMetByPeekMessageIsPostedAgainAndEndsTheLoop) {
  TMsg got{};
  bool peeked = false;
  Edit->Swallow = [&](TMessage& m) {
    if (m.Msg != WM_USER + 7) return false;
    PostQuitMessage(5);
    // What a handler that takes its pending character away does.
    peeked = PeekMessageA(&got, Edit->Handle(), WM_CHAR, WM_CHAR, PM_REMOVE);
    // No WM_CHAR is waiting, so the peek hands out the quit and removes it. Without posting it
    // again, with the same exit code, Run would have nothing to end it.
    if (peeked && got.message == WM_QUIT) PostQuitMessage(static_cast<int>(got.wParam));
    return true;
  };
  PostMessage(Edit->Handle(), WM_USER + 7, 0, 0);
  QTimer backstop;  // only a broken loop waits for it
  backstop.setSingleShot(true);
  QObject::connect(&backstop, &QTimer::timeout, [] {
    ADD_FAILURE() << "the message loop did not end";
    QCoreApplication::exit(1);
  });
  backstop.start(10000);
  Application->Run();
  // A single-shot timer is inactive once it has fired, so an active one proves that the quit ended
  // the loop and not the backstop.
  EXPECT_TRUE(backstop.isActive());
  EXPECT_TRUE(peeked);
  EXPECT_EQ(got.message, WM_QUIT);
  EXPECT_EQ(got.wParam, 5u);
}

}  // namespace
