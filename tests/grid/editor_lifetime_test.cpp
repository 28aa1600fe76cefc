// The editor and its list going away at awkward moments: a grid destroyed while the
// list is open or the button is held, a form closed with the list open, a column's
// list changed or the column freed while the editor shows it; and a very long list.
#include <QWindow>
#include <memory>

#include "editor_fixture.h"

namespace {

// Windows on screen besides the form's.
int OtherVisibleWindows(const TForm* Form) {
  int n = 0;
  // The form's own window is left out, so an open pick list counts as 1 and a closed one as 0.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w != Form->Widget()) ++n;
  return n;
}

class EditorLifetimeTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function alone, so the skip has to be tested
    // again here.
    if (IsSkipped()) return;
    Column()->PickList()->SetCommaText("Alpha,Beta,Charlie");
  }
  TDataGridInplaceEdit* Drop() {
    TDataGridInplaceEdit* e = Open();
    Key(Qt::Key_Down, Qt::AltModifier);
    return e;
  }
};

TEST_F(EditorLifetimeTest, AGridDestroyedWithItsListOpenLeavesNoWindowBehind) {
  ASSERT_TRUE(Drop()->PickListShown());
  ASSERT_EQ(OtherVisibleWindows(F.Form), 1);
  delete Grid;
  QApplication::processEvents();
  EXPECT_EQ(OtherVisibleWindows(F.Form), 0);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
}

TEST_F(EditorLifetimeTest, AGridDestroyedWhileTheButtonIsHeldLeavesNoCapture) {
  TDataGridInplaceEdit* e = Open();
  const TRect r = e->ButtonRect();
  QWidget* form = F.Form->Widget();
  // The press goes to the form's window, not to the editor's widget, so the middle of the button
  // is mapped to the form's coordinates.
  const QPoint at = ClientWidgetOf(e)->mapTo(form, QPoint((r.Left + r.Right) / 2, r.Height() / 2));
  QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
  ASSERT_TRUE(e->ButtonTracking());
  delete Grid;
  // GetCapture and Qt's mouse grabber are separate records of who holds the mouse, so both must be
  // empty.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // The form outlives the grid, so the rest of the drag still arrives through its window and must
  // not reach the destroyed editor.
  QTest::mouseMove(form->windowHandle(), at + QPoint(0, 30));
  QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at + QPoint(0, 30));
  EXPECT_EQ(OtherVisibleWindows(F.Form), 0);
}

TEST_F(EditorLifetimeTest, AGridDestroyedAfterTheHandOverToTheListLeavesNoCapture) {
  TDataGridInplaceEdit* e = Open();
  QWidget* form = F.Form->Widget();
  const TRect r = e->ButtonRect();
  QTest::mousePress(form->windowHandle(), Qt::LeftButton, {},
                    ClientWidgetOf(e)->mapTo(form, QPoint((r.Left + r.Right) / 2, r.Height() / 2)));
  TPopupListbox* list = e->PickListBox();
  const TRect item = list->ItemRect(1);
  const TPoint s = list->ClientToScreen({item.Left + 5, item.Top + 2});
  // Dragging onto an item with the button still down hands the capture from the editor to the
  // list. The point goes from the list's client area to the screen and from there to the form,
  // whose window gets the event.
  QTest::mouseMove(form->windowHandle(), form->mapFromGlobal(QPoint(s.X, s.Y)));
  ASSERT_TRUE(list->MouseCapture());
  delete Grid;
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(OtherVisibleWindows(F.Form), 0);
  QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(EditorLifetimeTest, AFormClosedWithTheListOpenHidesTheList) {
  TDataGridInplaceEdit* e = Drop();
  F.Form->Close();
  QApplication::processEvents();
  EXPECT_FALSE(e->PickListShown());
  EXPECT_EQ(OtherVisibleWindows(F.Form), 0);
}

TEST_F(EditorLifetimeTest, TheOpenListKeepsItsItemsWhenTheColumnsListChanges) {
  Drop();
  Key(Qt::Key_Down);
  // The column now holds one item, yet Down and Return still choose "Beta" from the three that
  // were there when the list opened. The list takes the column's items at an opening, not while it
  // is open.
  Column()->PickList()->SetCommaText("Delta");
  Key(Qt::Key_Return);
  EXPECT_EQ(Grid->Cells(1, 1), "Beta");
  Open();
  Key(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Editor()->PickListBox()->Items()->CommaText(), "Delta") << "the next opening shows it";
}

TEST_F(EditorLifetimeTest, FreeingTheColumnOfTheOpenListLeavesAWorkingEditor) {
  Grid->SetCol(Grid->ColCount() - 1);
  Column(Grid->ColCount() - 1)->PickList()->SetCommaText("x,y");
  TDataGridInplaceEdit* e = Open(Grid->ColCount() - 1, 1);
  Key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(e->PickListShown());
  delete Column(Grid->ColCount() - 1);
  QApplication::processEvents();
  EXPECT_FALSE(e->PickListShown()) << "the editor loaded for another cell";
  EXPECT_FALSE(ListVisible());
  // With the column gone, the keys that move, choose, drop and close, and then a typed letter,
  // must find nothing stale to act on.
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  Key(Qt::Key_Down, Qt::AltModifier);
  Key(Qt::Key_Escape);
  Type("b");
  EXPECT_EQ(OtherVisibleWindows(F.Form), 0);
}

TEST_F(EditorLifetimeTest, AListOfAHundredThousandItemsOpensAndSearches) {
  std::vector<AnsiString> items;
  // An item's number is its index, so the expected ItemIndex can be read off the text.
  for (int i = 0; i < 100000; ++i) items.push_back("item" + IntToStr(i));
  Column()->PickList()->SetCommaText(JoinCommaText(items));
  // Upper case on purpose: the opening list must find "item77777" whatever the case.
  Grid->SetCells(1, 1, "ITEM77777");
  TDataGridInplaceEdit* e = Drop();
  ASSERT_TRUE(e->PickListShown());
  EXPECT_EQ(e->PickListBox()->ItemIndex(), 77777);
  Key(Qt::Key_Backspace);
  // The text passes through "item9999", itself an item at index 9999, so only the final 8 leads to
  // index 99998.
  Type("item99998");
  EXPECT_EQ(e->PickListBox()->ItemIndex(), 99998);
  Key(Qt::Key_Return);
  EXPECT_EQ(Grid->Cells(1, 1), "item99998");
}

}  // namespace
