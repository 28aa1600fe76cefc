// The pick list: opened by the button and by Alt+Down, sized and placed, searched by
// typing, closed by keys, by the mouse and by presses elsewhere, and never taking the
// focus or the form's active look.
#include <QGuiApplication>
#include <QScreen>

#include "editor_fixture.h"

namespace {

class PickListTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    if (IsSkipped()) return;
    Column()->PickList()->SetCommaText("Alpha,Beta,bravo,Charlie");
  }
};

TEST_F(PickListTest, AltDownOpensTheListWithoutTakingTheFocusOrTheFormsActiveLook) {
  Grid->SetCells(1, 1, "BETA");
  TDataGridInplaceEdit* e = Open();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ButtonKind(), ebkPickList);
  Key(Qt::Key_Down, Qt::AltModifier);
  QApplication::processEvents();
  ASSERT_TRUE(e->PickListShown());
  EXPECT_TRUE(ListVisible());
  EXPECT_TRUE(e->Focused());
  EXPECT_EQ(QApplication::activeWindow(), F.Form->Widget());
  EXPECT_EQ(e->PickListBox()->ItemIndex(), 1) << "the exact text, case ignored";
  Key(Qt::Key_Down);
  EXPECT_EQ(e->PickListBox()->ItemIndex(), 2) << "Down moves the list, not the grid";
  EXPECT_EQ(Grid->Row(), 1);
  Key(Qt::Key_Return);
  EXPECT_FALSE(e->PickListShown());
  EXPECT_FALSE(ListVisible());
  EXPECT_EQ(Grid->Cells(1, 1), "bravo");
}

}  // namespace
