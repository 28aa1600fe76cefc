// Controls: Align layout, the Parent font and colour, focus and tab order, the mouse
// capture, cancel mode, the context menu of a parent, and errors escaping handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "control_probe.h"
#include "windows.h"

namespace {

// A click (or press) through the window system, so that Qt routes it as it routes the
// user's: to the capture holder, with the implicit grab of a press.
QPoint InWindow(TControl* C, QPoint Local) {
  // The mouse helpers send to the top-level window, so a point local to the control must be mapped
  // to that window's coordinates.
  QWidget* w = ClientWidgetOf(C);
  return w->mapTo(w->window(), Local);
}
// windowHandle() is null until the native window exists, so a test shows its form before it calls
// Press, Release or Click.
QWindow* WindowOf(TControl* C) { return C->Widget()->window()->windowHandle(); }
void Press(TControl* C, QPoint Local, Qt::MouseButton B = Qt::LeftButton) {
  QTest::mousePress(WindowOf(C), B, {}, InWindow(C, Local));
}
void Release(TControl* C, QPoint Local, Qt::MouseButton B = Qt::LeftButton) {
  QTest::mouseRelease(WindowOf(C), B, {}, InWindow(C, Local));
}
void Click(TControl* C, QPoint Local, Qt::MouseButton B = Qt::LeftButton) {
  QTest::mouseClick(WindowOf(C), B, {}, InWindow(C, Local));
}

// Reads the place from the Qt widget rather than from the control, so a test can tell whether a
// new BoundsRect also reached the widget.
TRect GeometryOf(TControl* C) {
  QRect g = C->Widget()->geometry();
  return Bounds(g.x(), g.y(), g.width(), g.height());
}

// --- Align -------------------------------------------------------------------------------

TEST(AlignLayout, BarsPanelsAndClientAreaFillTheFormPixelExact) {
  FormFixture f;  // client area 500 x 400
  // Made in another order than they are placed: the order of the kinds decides.
  auto* client = f.Add<TProbe>(0, 0, 10, 10);
  auto* left = f.Add<TProbe>(0, 0, 100, 10);
  auto* status = f.Add<TProbe>(0, 0, 10, 20);
  auto* top = f.Add<TProbe>(0, 0, 10, 30);
  // The client area is aligned first and still ends up with what the bars leave: 500 - 100 = 400
  // wide and 400 - 30 - 20 = 350 high.
  client->SetAlign(alClient);
  left->SetAlign(alLeft);
  status->SetAlign(alBottom);
  top->SetAlign(alTop);
  f.Form->Show();
  struct Case {
    TControl* Control;
    TRect Expected;
  };
  for (const Case& c : {Case{top, Bounds(0, 0, 500, 30)}, Case{status, Bounds(0, 380, 500, 20)},
                        Case{left, Bounds(0, 30, 100, 350)}, Case{client, Bounds(100, 30, 400, 350)}}) {
    EXPECT_EQ(c.Control->BoundsRect(), c.Expected) << c.Control->Top();
    EXPECT_EQ(GeometryOf(c.Control), c.Expected);
  }
  // Resizing the client area lays the controls out again without another SetAlign: the status bar
  // moves to 300 - 20 = 280 and the client area is 300 - 30 - 20 = 250 high.
  f.Form->SetClientSize(600, 300);
  EXPECT_EQ(status->BoundsRect(), Bounds(0, 280, 600, 20));
  EXPECT_EQ(client->BoundsRect(), Bounds(100, 30, 500, 250));
  EXPECT_EQ(GeometryOf(client), Bounds(100, 30, 500, 250));
}

TEST(AlignLayout, ControlsOfOneKindStackInTheOrderOfTheirPlace) {
  FormFixture f;
  // The lower bar is made and aligned first, so creation order would put it on top; its Top of 50
  // against 0 places it second.
  auto* lowerTop = f.Add<TProbe>(0, 50, 10, 20);
  auto* upperTop = f.Add<TProbe>(0, 0, 10, 30);
  auto* upperBottom = f.Add<TProbe>(0, 300, 10, 10);
  auto* lowerBottom = f.Add<TProbe>(0, 390, 10, 15);
  for (TControl* c : {static_cast<TControl*>(lowerTop), static_cast<TControl*>(upperTop)})
    c->SetAlign(alTop);
  for (TControl* c : {static_cast<TControl*>(upperBottom), static_cast<TControl*>(lowerBottom)})
    c->SetAlign(alBottom);
  EXPECT_EQ(upperTop->BoundsRect(), Bounds(0, 0, 500, 30));
  EXPECT_EQ(lowerTop->BoundsRect(), Bounds(0, 30, 500, 20));
  // Bottom bars stack upwards from the edge, the lowest first: 400 - 15 = 385, then 385 - 10 =
  // 375.
  EXPECT_EQ(lowerBottom->BoundsRect(), Bounds(0, 385, 500, 15));
  EXPECT_EQ(upperBottom->BoundsRect(), Bounds(0, 375, 500, 10));
  upperTop->SetVisible(false);  // a hidden bar takes no room
  EXPECT_EQ(lowerTop->BoundsRect(), Bounds(0, 0, 500, 20));
}

// --- Parent font and colour ---------------------------------------------------------------

TEST(ParentFontAndColor, ChangesReachTheChildrenThatFollowTheirParent) {
  FormFixture f;
  auto* panel = f.Add<TProbe>(0, 0, 200, 200);
  // The form owns the probe but the panel is its parent; font and colour follow the parent, not
  // the owner.
  auto* follower = new TProbe(f.Form);
  follower->SetParent(panel);
  follower->SetParentColor(true);
  auto* own = new TProbe(f.Form);
  own->SetParent(panel);
  // Setting one property of its own font ends ParentFont as a whole, which is why the panel's
  // later height of -20 does not reach this control.
  own->Font()->SetName("Courier");
  own->SetColor(clRed);

  panel->Font()->SetHeight(-20);
  panel->SetColor(clYellow);
  EXPECT_EQ(follower->Font()->Height(), -20);
  EXPECT_TRUE(follower->ParentFont());
  EXPECT_EQ(follower->Color(), clYellow);
  EXPECT_TRUE(follower->ParentColor());
  EXPECT_EQ(follower->Widget()->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_EQ(own->Font()->Height(), -11);
  EXPECT_FALSE(own->ParentFont());
  EXPECT_EQ(own->Color(), clRed);
}

// --- Painting -------------------------------------------------------------------------------

class TSwatch : public TCustomControl {
 public:
  explicit TSwatch(TComponent* AOwner) : TCustomControl(AOwner) {}

 protected:
  // Fills just the top left 10 x 10 pixels, so that the pixel at (20, 20) still shows the
  // background.
  void Paint() override {
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->FillRect(Rect(0, 0, 10, 10));
  }
};

// An edit that draws a mark at its right edge before the edit draws its text, as a cell
// editor draws its button.
class TMarkedEdit : public TEditProbe {
 public:
  explicit TMarkedEdit(TComponent* AOwner) : TEditProbe(AOwner) {}

 protected:
  void PaintWindow(HDC DC) override {
    DC->Brush()->SetColor(clBlue);
    DC->FillRect(Rect(Width() - 10, 0, Width(), Height()));
    // Takes the mark's strip out of the clip region before the edit draws itself. Without it the
    // edit's own painting could cover the blue drawn above.
    ExcludeClipRect(DC, Width() - 10, 0, Width(), Height());
    TEditProbe::PaintWindow(DC);
  }
};

TEST(Painting, PaintDrawsOnTheControlAndDrawingBeforeTheEditsOwnStaysOnTop) {
  FormFixture f;
  auto* swatch = f.Add<TSwatch>(10, 10, 40, 40);
  auto* edit = f.Add<TMarkedEdit>(10, 60, 120, 22);
  edit->Edit()->setText("some text");
  f.Form->Show();
  QImage s = swatch->Widget()->grab().toImage();
  EXPECT_EQ(s.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(s.pixelColor(20, 20), ToQColor(clWindow));  // the control's own colour
  QImage e = edit->Widget()->grab().toImage();
  // The edit is 120 wide, so the mark covers x from 110 to 119: 115 lies in it and 60 does not.
  EXPECT_EQ(e.pixelColor(115, 11), QColor(Qt::blue));
  EXPECT_NE(e.pixelColor(60, 11), QColor(Qt::blue));
  EXPECT_GE(edit->Count(WM_PAINT), 1);
}

// --- Focus ------------------------------------------------------------------------------------

class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasWindowSystem()) GTEST_SKIP() << "focus needs a window system";
    for (int i = 0; i < 3; ++i) {
      Edits[i] = F.Add<TEditProbe>(10, 10 + 30 * i, 120, 22);
      Edits[i]->SetName("Edit" + std::to_string(i + 1));
      Edits[i]->OnEnter = [this](TObject* s) { Log.push_back("enter " + Name(s)); };
      Edits[i]->OnExit = [this](TObject* s) { Log.push_back("exit " + Name(s)); };
    }
    ASSERT_TRUE(F.ShowActive());
  }
  static std::string Name(TObject* S) { return static_cast<TComponent*>(S)->Name(); }
  // Asks Qt for the focus widget and maps it back to its control, so it checks the real focus and
  // not what the form believes. Null when no widget has the focus or the widget belongs to no
  // windowed control.
  TWinControl* Focus() const {
    QWidget* w = QApplication::focusWidget();
    return w ? dynamic_cast<TWinControl*>(ControlOf(w)) : nullptr;
  }
  // Sends the key to whatever has the focus, so a control must have it before the call.
  void Key(Qt::Key K, Qt::KeyboardModifiers M = {}) { QTest::keyClick(QApplication::focusWidget(), K, M); }

  FormFixture F;
  TEditProbe* Edits[3] = {};
  std::vector<std::string> Log;
};

TEST_F(FocusTest, SetFocusLeavesOneControlAndEntersTheOther) {
  Edits[0]->SetFocus();
  // Activating the form and focusing Edit1 may already have logged something; clearing both
  // records leaves just the effects of the next SetFocus.
  Log.clear();
  Edits[0]->Seen.clear();
  Edits[1]->SetFocus();
  EXPECT_EQ(Log, (std::vector<std::string>{"exit Edit1", "enter Edit2"}));
  EXPECT_EQ(Focus(), Edits[1]);
  EXPECT_EQ(F.Form->ActiveControl(), Edits[1]);
  ASSERT_NE(Edits[1]->Last(WM_SETFOCUS), nullptr);
  // WM_SETFOCUS carries the handle of the control that lost the focus in WParam.
  EXPECT_EQ(Edits[1]->Last(WM_SETFOCUS)->WParam, reinterpret_cast<WPARAM>(Edits[0]->Handle()));
  EXPECT_EQ(Edits[0]->Count(WM_KILLFOCUS), 1);
}

TEST_F(FocusTest, TabFollowsTheTabOrderAndSkipsControlsWithoutTabStop) {
  Edits[2]->SetTabOrder(0);  // Edit3, Edit1, Edit2
  // With Edit1 out of the way, Tab goes from Edit3 to Edit2 and then wraps round to Edit3;
  // Shift+Tab wraps back to Edit2.
  Edits[0]->SetTabStop(false);
  Edits[2]->SetFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), Edits[1]);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), Edits[2]);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), Edits[1]);
  EXPECT_EQ(Edits[1]->Count(WM_CHAR), 0);  // the form took the Tab
}

TEST_F(FocusTest, SetFocusInAnInactiveFormMakesItTheActiveControlThere) {
  FormFixture other;
  auto* there = other.Add<TEditProbe>(10, 10, 120, 22);
  other.Form->Show();
  Edits[0]->SetFocus();
  // Showing the other form may have made it the active one, so this form is activated again before
  // the inactive case is tried.
  ASSERT_TRUE(F.ShowActive());
  // In an inactive form this just records the active control; the keyboard focus stays with Edit1
  // until that form is activated, which then hands it to the recorded control.
  there->SetFocus();
  EXPECT_EQ(other.Form->ActiveControl(), there);
  EXPECT_EQ(Focus(), Edits[0]);
  EXPECT_TRUE(F.Form->Active());
  ASSERT_TRUE(other.ShowActive());
  EXPECT_EQ(Focus(), there);
}

// --- Capture and cancel mode --------------------------------------------------------------------

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasWindowSystem()) GTEST_SKIP() << "mouse routing needs a window system";
    A = F.Add<TProbe>(10, 10, 100, 50);
    B = F.Add<TProbe>(200, 10, 100, 50);
    ASSERT_TRUE(F.ShowActive());
  }
  // The capture belongs to the process, not to the fixture. TearDown runs after a failed assertion
  // too, so no capture is carried into the next test, and the controls still exist at this point.
  void TearDown() override { ReleaseCapture(); }

  FormFixture F;
  TProbe* A = nullptr;
  TProbe* B = nullptr;
};

TEST_F(MouseTest, TheCaptureHolderGetsTheMouseWhereverItIs) {
  A->SetMouseCapture(true);
  EXPECT_EQ(GetCapture(), A->Handle());
  Press(B, QPoint(5, 6));
  ASSERT_NE(A->Last(WM_LBUTTONDOWN), nullptr);
  // B starts at x = 200 and A at 10, so the press at 5 in B is 200 + 5 - 10 = 195 in A. Both have
  // the same top, so y stays 6.
  EXPECT_EQ(A->Last(WM_LBUTTONDOWN)->XPos(), 195);  // relative to A
  EXPECT_EQ(A->Last(WM_LBUTTONDOWN)->YPos(), 6);
  EXPECT_EQ(B->Count(WM_LBUTTONDOWN), 0);
  // GetKeyState sets the high bit while a button is down, which makes the result negative.
  EXPECT_TRUE(GetKeyState(VK_LBUTTON) < 0);
  Release(B, QPoint(5, 6));  // a control that captures on a press lets go on the release
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(A->Count(WM_CAPTURECHANGED), 1);
  EXPECT_FALSE(GetKeyState(VK_LBUTTON) < 0);
}

TEST_F(MouseTest, CancelModeReleasesTheCapture) {
  SetCapture(A->Handle());
  SetCapture(B->Handle());
  EXPECT_EQ(A->Count(WM_CAPTURECHANGED), 1);
  // LParam names the window that takes the capture over, here B.
  EXPECT_EQ(A->Last(WM_CAPTURECHANGED)->LParam, reinterpret_cast<LPARAM>(B->Handle()));
  B->Perform(WM_CANCELMODE, 0, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(B->MouseCapture());
}

TEST_F(MouseTest, APressElsewhereSendsCancelModeToTheFocusedControlFirst) {
  auto* edit = F.Add<TEditProbe>(10, 100, 120, 22);
  edit->SetFocus();
  ASSERT_EQ(F.Form->ActiveControl(), edit);
  std::vector<std::string> order;
  // Used to listen in: it returns false, so the edit still handles the message as usual.
  edit->Swallow = [&](TMessage& m) {
    if (m.Msg == CM_CANCELMODE) order.push_back(m.Sender() == B ? "cancel by B" : "cancel");
    return false;
  };
  B->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { order.push_back("down"); };
  B->OnClick = [&](TObject*) { order.push_back("click"); };
  Click(B, QPoint(3, 3));
  EXPECT_EQ(order, (std::vector<std::string>{"cancel by B", "down", "click"}));
  order.clear();
  Click(B, QPoint(3, 3), Qt::RightButton);  // the context-menu request after the release
  // For the right button the cancel comes with the menu request after the release, hence after the
  // press, and OnClick is not raised.
  EXPECT_EQ(order, (std::vector<std::string>{"down", "cancel by B"}));
}

// --- Popup menus -------------------------------------------------------------------------------

// The menus unit's part, played by a recorder: a right click on a control without a
// menu opens its nearest parent's, after the release and before OnMouseUp.
TEST_F(MouseTest, AControlWithoutAMenuOpensItsParentsMenu) {
  struct Popped {
    TPopupMenu* Menu;
    TControl* Control;
    int X, Y;
  };
  static std::vector<Popped> popped;
  static std::vector<std::string>* order = nullptr;
  // The statics outlive the test, so entries from an earlier run in the same process must go.
  popped.clear();
  TPopupMenuHooks saved = GetPopupMenuHooks();
  TPopupMenuHooks hooks;
  hooks.Popup = [](TPopupMenu* m, TControl* c, int x, int y) {
    popped.push_back({m, c, x, y});
    if (order) order->push_back("popup");
    return true;
  };
  SetPopupMenuHooks(hooks);
  std::vector<std::string> log;
  order = &log;

  TComponent menuObject(nullptr);
  auto* menu = reinterpret_cast<TPopupMenu*>(&menuObject);
  A->SetPopupMenu(menu);
  auto* child = new TProbe(F.Form);
  child->SetParent(A);
  child->SetBounds(10, 10, 30, 20);
  child->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  Click(child, QPoint(4, 5), Qt::RightButton);

  // The hooks are global and the recorder writes to the local log. Both are put back before the
  // assertions, because a failing ASSERT leaves the function at once.
  SetPopupMenuHooks(saved);
  order = nullptr;
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(popped[0].Menu, menu);
  EXPECT_EQ(popped[0].Control, A);
  // The place is that of the click in the child, although the control passed to the hook is A, the
  // owner of the menu.
  TPoint expected = child->ClientToScreen({4, 5});
  EXPECT_EQ(popped[0].X, expected.X);
  EXPECT_EQ(popped[0].Y, expected.Y);
  EXPECT_EQ(log, (std::vector<std::string>{"popup", "up"}));
  // menuObject is a local and is gone before the fixture destroys A, so A must not keep the
  // pointer.
  A->SetPopupMenu(nullptr);
}

// --- Errors in handlers -------------------------------------------------------------------------

struct ShownBox {
  AnsiString Text, Caption;
  UINT Flags;
};

class ErrorDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // Collects each message box instead of showing it and answers OK, so no test waits for a user.
    SetMessageBoxHandler([this](const AnsiString& T, const AnsiString& C, UINT F) {
      Boxes.push_back({T, C, F});
      return IDOK;
    });
  }
  // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
  void TearDown() override { SetMessageBoxHandler(nullptr); }
  std::vector<ShownBox> Boxes;
};

TEST_F(ErrorDisplayTest, TheTextGetsAFullStopWhenItsLastCharacterSortsAfterIt) {
  struct Case {
    const char* Message;
    const char* Shown;
  };
  // '!' (0x21) and ')' (0x29) sort before '.' (0x2E) and stay as they are, while ':' (0x3A) gets
  // the stop. An empty text gets none. The last byte 0xD0 counts as above '.', which holds just
  // when bytes are compared unsigned.
  for (const Case& c : {Case{"x", "x."}, Case{"x.", "x."}, Case{"x!", "x!"}, Case{"x)", "x)"},
                        Case{"name:", "name:."}, Case{"", ""}, Case{"\xD6\xD0", "\xD6\xD0."}}) {
    Exception e(c.Message);
    Application->HandleException(e);
    ASSERT_FALSE(Boxes.empty());
    EXPECT_EQ(Boxes.back().Text, c.Shown) << c.Message;
    EXPECT_EQ(Boxes.back().Caption, Application->Title());
    EXPECT_EQ(Boxes.back().Flags, MB_OK | MB_ICONSTOP);
  }
  // EAbort ends an operation silently, so handling it must add no box.
  EAbort quiet("silent");
  std::size_t before = Boxes.size();
  Application->HandleException(quiet);
  EXPECT_EQ(Boxes.size(), before);
}

TEST_F(ErrorDisplayTest, AnErrorEscapingAClickHandlerIsShownAndTheControlGoesOn) {
  // Checked here and not in SetUp, because the other test of this fixture calls HandleException
  // directly and needs no window.
  if (!HasWindowSystem()) GTEST_SKIP() << "clicks need a window system";
  FormFixture f;
  auto* p = f.Add<TProbe>(10, 10, 100, 40);
  int clicks = 0;
  p->OnClick = [&](TObject*) {
    ++clicks;
    throw EConvertError("'abc' is not a valid integer value");
  };
  ASSERT_TRUE(f.ShowActive());
  Click(p, QPoint(5, 5));
  // The second click shows that the first error did not leave the control stuck: both reach the
  // handler, and each gives its own box.
  Click(p, QPoint(5, 5));
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[0].Text, "'abc' is not a valid integer value.");
}

}  // namespace
