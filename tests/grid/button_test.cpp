// The editor's button: the ellipsis click, the drop-down button's pressed look while
// held, the hand-over of a held press into the open list, double clicks, the cursor,
// and the painting of both buttons.
#include <QImage>
#include <QStyleHints>
#include <QWindow>

#include "editor_fixture.h"

namespace {

class ButtonTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    if (IsSkipped()) return;
    Grid->OnEditButtonClick = [this](TObject*) { ++Clicks; };
  }
  // Mouse input as the window system delivers it, to the window under the point or to
  // the window that holds the pointer.
  QWindow* FormWindow() const { return F.Form->Widget()->windowHandle(); }
  QWindow* ListWindow() const { return Editor()->PickListBox()->Widget()->windowHandle(); }
  QPoint InForm(QPoint EditorPoint) const {
    return EditorWidget()->mapTo(F.Form->Widget(), EditorPoint);
  }
  void Press(QPoint P) { QTest::mousePress(FormWindow(), Qt::LeftButton, {}, InForm(P)); }
  void Release(QPoint P) { QTest::mouseRelease(FormWindow(), Qt::LeftButton, {}, InForm(P)); }
  void Move(QPoint P) { QTest::mouseMove(FormWindow(), InForm(P)); }
  void Click(QPoint P, Qt::MouseButton B = Qt::LeftButton) {
    QTest::mouseClick(FormWindow(), B, {}, InForm(P));
  }
  void DoubleClick(QPoint P) { QTest::mouseDClick(FormWindow(), Qt::LeftButton, {}, InForm(P)); }
  // So that the next press is no double click of the last.
  static void WaitPastDoubleClick() {
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  }
  QPoint TextPoint() const { return QPoint(4, Editor()->Height() / 2); }
  // The editor's point at the middle of the list's item.
  QPoint ItemPoint(int Index) const {
    TPopupListbox* list = Editor()->PickListBox();
    const TRect r = list->ItemRect(Index);
    const TPoint s = list->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    const TPoint e = Editor()->ScreenToClient(s);
    return QPoint(e.X, e.Y);
  }
  TDataGridInplaceEdit* OpenPickList(int Col = 1) {
    Column(Col)->PickList()->SetCommaText("Alpha,Beta,Charlie");
    Grid->SetCells(Col, 1, "Alpha");
    return Open(Col, 1);
  }
  int Clicks = 0;
};

TEST_F(ButtonTest, TheEllipsisClicksOnceAtThePressAndNeverShowsPressed) {
  Column()->SetButtonStyle(cbsEllipsis);
  TDataGridInplaceEdit* e = Open();
  Press(ButtonPoint());
  EXPECT_EQ(Clicks, 1);
  EXPECT_FALSE(e->ButtonDown());
  EXPECT_FALSE(e->ButtonTracking());
  Release(ButtonPoint());
  EXPECT_EQ(Clicks, 1);
  WaitPastDoubleClick();
  Clicks = 0;
  DoubleClick(ButtonPoint());
  EXPECT_EQ(Clicks, 1) << "the double click on the button is dropped";
  for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
    Clicks = 0;
    Click(ButtonPoint(), b);
    EXPECT_EQ(Clicks, 0) << b;
  }
}

TEST_F(ButtonTest, ADoubleClickOnTheTextClicksOnlyWhereTheEditorIsReadOnly) {
  Column()->SetButtonStyle(cbsEllipsis);
  Open();
  DoubleClick(TextPoint());
  EXPECT_EQ(Clicks, 0) << "an editable cell: the edit's own double click";
  Column()->SetReadOnly(true);
  Open(2, 1);
  Open();
  Click(TextPoint());
  EXPECT_EQ(Clicks, 0);
  WaitPastDoubleClick();
  DoubleClick(TextPoint());
  EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, AHeldDropDownButtonOpensTheListAndShowsPressedWhileThePointerIsOnIt) {
  TDataGridInplaceEdit* e = OpenPickList();
  ASSERT_EQ(e->ButtonKind(), ebkPickList);
  Press(ButtonPoint());
  EXPECT_TRUE(e->PickListShown());
  EXPECT_TRUE(e->ButtonDown());
  EXPECT_TRUE(e->ButtonTracking());
  EXPECT_TRUE(e->MouseCapture());
  Move(TextPoint());
  EXPECT_FALSE(e->ButtonDown());
  Move(ButtonPoint());
  EXPECT_TRUE(e->ButtonDown());
  Release(ButtonPoint());
  EXPECT_TRUE(e->PickListShown()) << "the list stays open";
  EXPECT_FALSE(e->ButtonDown());
  EXPECT_FALSE(e->ButtonTracking());
  EXPECT_FALSE(e->MouseCapture());
  EXPECT_TRUE(e->Focused());
  Click(ButtonPoint());
  EXPECT_FALSE(e->PickListShown()) << "a press on the button closes it";
  EXPECT_EQ(Grid->Cells(1, 1), "Alpha");
}

TEST_F(ButtonTest, AHeldPressDraggedIntoTheListChoosesTheItemItIsReleasedOn) {
  TDataGridInplaceEdit* e = OpenPickList();
  Press(ButtonPoint());
  ASSERT_TRUE(e->PickListShown());
  Move(ItemPoint(0));
  EXPECT_FALSE(e->ButtonDown()) << "released the moment the pointer enters the list";
  EXPECT_FALSE(e->ButtonTracking());
  EXPECT_TRUE(e->PickListBox()->MouseCapture()) << "the list follows the pointer now";
  // The list holds the pointer: the window system sends the rest to its window.
  const TRect item = e->PickListBox()->ItemRect(2);
  const QPoint onItem((item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2);
  QTest::mouseMove(ListWindow(), onItem);
  QTest::mouseRelease(ListWindow(), Qt::LeftButton, {}, onItem);
  EXPECT_FALSE(e->PickListShown());
  EXPECT_EQ(Grid->Cells(1, 1), "Charlie");
  EXPECT_EQ(e->Text(), "Charlie");
  EXPECT_TRUE(e->Modified());
  EXPECT_TRUE(e->Focused());

  Press(ButtonPoint());
  Move(ItemPoint(1));
  const QPoint outside(-30, -30);
  QTest::mouseMove(ListWindow(), outside);
  QTest::mouseRelease(ListWindow(), Qt::LeftButton, {}, outside);
  EXPECT_FALSE(e->PickListShown());
  EXPECT_FALSE(ListVisible());
  EXPECT_EQ(Grid->Cells(1, 1), "Charlie") << "a release outside stores nothing";
}

TEST_F(ButtonTest, ADoubleClickOnTheTextOfACellLimitedToItsListOpensAndClosesTheList) {
  Column()->SetLimitToList(true);
  TDataGridInplaceEdit* e = OpenPickList();
  WaitPastDoubleClick();
  DoubleClick(TextPoint());
  EXPECT_TRUE(e->PickListShown());
  Release(TextPoint());
  WaitPastDoubleClick();
  DoubleClick(TextPoint());
  EXPECT_FALSE(e->PickListShown());
  EXPECT_EQ(Grid->Cells(1, 1), "Alpha");
}

TEST_F(ButtonTest, APressOnTheButtonSoonAfterTheClickThatPlacedTheEditorIsDropped) {
  Column()->PickList()->SetCommaText("Alpha,Beta");
  Column(2)->SetButtonStyle(cbsEllipsis);
  Grid->SetOptions(Grid->Options() | goAlwaysShowEditor);  // a click places the editor
  for (int col : {1, 2}) {
    Open(3, 1);
    WaitPastDoubleClick();
    QTest::mouseClick(ClientWidgetOf(Grid), Qt::LeftButton, {}, F.CellPoint(col, 1));
    TDataGridInplaceEdit* e = Editor();
    ASSERT_TRUE(e->Visible());
    ASSERT_EQ(Grid->Col(), col);
    Clicks = 0;
    Click(ButtonPoint());
    EXPECT_FALSE(e->PickListShown()) << col;
    EXPECT_EQ(Clicks, 0) << col;
  }
}

TEST_F(ButtonTest, KeysOnTheOpenListActOnItAndNotOnTheGrid) {
  struct Case {
    const char* What;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    AnsiString Stored;
    bool Open;
  } cases[] = {
      {"Alt+Down accepts", Qt::Key_Down, Qt::AltModifier, "Beta", false},
      {"Alt+Up accepts", Qt::Key_Up, Qt::AltModifier, "Beta", false},
      {"Esc stores nothing", Qt::Key_Escape, Qt::NoModifier, "Alpha", false},
      {"Tab goes to the list", Qt::Key_Tab, Qt::NoModifier, "Alpha", true},
      {"Right goes to the list", Qt::Key_Right, Qt::NoModifier, "Alpha", true},
  };
  for (const Case& c : cases) {
    TDataGridInplaceEdit* e = OpenPickList();
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(e->PickListShown()) << c.What;
    Key(Qt::Key_Down);
    Key(c.Key, c.Mods);
    EXPECT_EQ(e->PickListShown(), c.Open) << c.What;
    EXPECT_EQ(Grid->Cells(1, 1), c.Stored) << c.What;
    EXPECT_EQ(Grid->Col(), 1) << c.What;
    EXPECT_TRUE(e->Visible() && e->Focused()) << c.What << ": the editor stays open";
    e->HidePickList(false);
    Open(2, 1);
  }
}

TEST_F(ButtonTest, APressOnAnotherControlOrCellClosesTheListWithoutStoring) {
  auto* button = new TButton(F.Form);
  button->SetParent(F.Form);
  Grid->SetHeight(250);
  button->SetBounds(10, 270, 80, 25);
  int changed = 0;
  Grid->OnUserChanged = [&changed](TObject*) { ++changed; };
  TDataGridInplaceEdit* e = OpenPickList();
  Key(Qt::Key_Down, Qt::AltModifier);
  Key(Qt::Key_Down);
  QTest::mouseClick(ClientWidgetOf(Grid), Qt::LeftButton, {}, F.CellPoint(2, 2));
  EXPECT_FALSE(e->PickListShown());
  EXPECT_EQ(Grid->Cells(1, 1), "Alpha");

  e = OpenPickList();
  Key(Qt::Key_End);
  Type("x");  // modified, so the loss of the focus commits
  Key(Qt::Key_Down, Qt::AltModifier);
  Key(Qt::Key_Down);
  changed = 0;
  QTest::mouseClick(FormWindow(), Qt::LeftButton, {}, QPoint(30, 280));
  EXPECT_FALSE(e->PickListShown());
  EXPECT_FALSE(ListVisible());
  EXPECT_TRUE(button->Focused());
  EXPECT_EQ(Grid->Cells(1, 1), "Alphax");
  EXPECT_EQ(changed, 1);
}

TEST_F(ButtonTest, TheArrowShowsOverTheButtonAndTheTextCursorElsewhere) {
  Column(2)->SetButtonStyle(cbsEllipsis);
  for (int col : {1, 2}) {
    Open(col, 1);
    Move(TextPoint());
    EXPECT_EQ(EditorWidget()->cursor().shape(), Qt::IBeamCursor) << col;
    Move(ButtonPoint());
    EXPECT_EQ(EditorWidget()->cursor().shape(), col == 2 ? Qt::ArrowCursor : Qt::IBeamCursor)
        << col;
  }
}

bool IsBlack(const QImage& Image, int X, int Y) { return Image.pixel(X, Y) == qRgb(0, 0, 0); }

TEST_F(ButtonTest, TheEllipsisButtonShowsThreeBlackSquaresPlacedByItsWidth) {
  Column()->SetButtonStyle(cbsEllipsis);
  TDataGridInplaceEdit* e = Open();
  const QImage image = EditorWidget()->grab().toImage();
  const TRect r = e->ButtonRect();
  const int side = std::max(1, e->Height() >> 3);
  const int k = (e->EditButtonWidth() >> 1) - 1;
  const int top = r.Top + k + 3;
  for (int left : {r.Left + k - 2 * side, r.Left + k, r.Left + k + 2 * side}) {
    for (int dy = 0; dy < side; ++dy)
      for (int dx = 0; dx < side; ++dx)
        EXPECT_TRUE(IsBlack(image, left + dx, top + dy)) << left + dx << "," << top + dy;
    EXPECT_FALSE(IsBlack(image, left + side, top)) << "a gap after the square at " << left;
  }
}

TEST_F(ButtonTest, TheDropDownButtonLooksPressedOnlyWhileHeld) {
  TDataGridInplaceEdit* e = OpenPickList();
  const TRect r = e->ButtonRect();
  const QRect button(r.Left, r.Top, r.Width(), r.Height());
  const QImage released = EditorWidget()->grab(button).toImage();
  Press(ButtonPoint());
  const QImage pressed = EditorWidget()->grab(button).toImage();
  Release(ButtonPoint());
  const QImage again = EditorWidget()->grab(button).toImage();
  EXPECT_NE(pressed, released);
  EXPECT_EQ(again, released);
}

}  // namespace
