// The pick list: opened by the button and by Alt+Down, sized and placed, searched by
// typing, closed by keys, by the mouse and by presses elsewhere, and never taking the
// focus or the form's active look.
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScreen>

#include "editor_fixture.h"
#include "test_util.h"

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

namespace {

class PickListShapeTest : public PickListTest {
 protected:
  TDataGridInplaceEdit* Drop() {
    TDataGridInplaceEdit* e = Open();
    Key(Qt::Key_Down, Qt::AltModifier);
    return e;
  }
  TPopupListbox* List() const { return Editor()->PickListBox(); }
};

TEST_F(PickListShapeTest, TheListShowsAsManyRowsAsItHasItemsUpToDropDownRows) {
  struct Case {
    int Items;
    unsigned DropDownRows;
    int Rows;
  } cases[] = {{3, 7, 3}, {10, 7, 7}, {7, 7, 7}, {10, 0, 0}, {3, 0xFFFFFFFFu, 3}};
  for (const Case& c : cases) {
    std::vector<AnsiString> items;
    for (int i = 0; i < c.Items; ++i) items.push_back("item" + IntToStr(i));
    Column()->PickList()->SetCommaText(JoinCommaText(items));
    Column()->SetDropDownRows(c.DropDownRows);
    Open(2, 1);
    TDataGridInplaceEdit* e = Drop();
    ASSERT_TRUE(e->PickListShown()) << c.Items << "/" << c.DropDownRows;
    EXPECT_EQ(List()->Height(), List()->ItemHeight() * c.Rows + 4) << c.Items << "/" << c.DropDownRows;
    EXPECT_EQ(List()->Widget()->height(), List()->Height());
    e->HidePickList(false);
  }
}

TEST_F(PickListShapeTest, TheListSitsUnderTheEditorAndWidensToItsWidestItem) {
  TDataGridInplaceEdit* e = Drop();
  const TPoint below = Grid->ClientToScreen({e->Left(), e->Top() + e->Height()});
  EXPECT_EQ(List()->Widget()->geometry().topLeft(), QPoint(below.X, below.Y));
  EXPECT_EQ(List()->Width(), e->Width()) << "never narrower than the editor";
  e->HidePickList(false);
  const AnsiString wide(60, 'W');
  Column()->PickList()->Add(wide);
  Drop();
  EXPECT_EQ(List()->Width(), List()->Canvas()->TextWidth(wide) + 2) << "and its border";
  EXPECT_GT(List()->Width(), e->Width());
}

TEST_F(PickListShapeTest, NearTheScreensBottomTheListOpensAboveTheEditor) {
  const int screen = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GT(screen, 0);
  TDataGridInplaceEdit* e = Open();
  // The list's height, and where the editor must stand for it to end on the bottom.
  Key(Qt::Key_Down, Qt::AltModifier);
  const int height = List()->Height();
  e->HidePickList(false);
  for (int past : {0, 1}) {
    const TPoint editor = Grid->ClientToScreen({e->Left(), e->Top()});
    const int wantTop = screen - height - e->Height() + past;
    F.Form->SetTop(F.Form->Top() + wantTop - editor.Y);
    QApplication::processEvents();
    const TPoint p = Grid->ClientToScreen({e->Left(), e->Top()});
    ASSERT_EQ(p.Y, wantTop) << past;
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(e->PickListShown());
    const int top = List()->Widget()->geometry().top();
    EXPECT_EQ(top, past ? p.Y - height : p.Y + e->Height()) << past;
    EXPECT_TRUE(e->Focused());
    e->HidePickList(false);
  }
}

TEST_F(PickListShapeTest, TheEditorsTextChoosesTheFirstEqualItemOrElseTheFirstItem) {
  Column()->PickList()->SetCommaText("Alpha,Beta,BETA,bravo");
  struct Case {
    const char* Text;
    int Index;
  } cases[] = {{"beta", 1}, {"BRAVO", 3}, {"Bet", 0}, {"", 0}};
  for (const Case& c : cases) {
    Grid->SetCells(1, 1, c.Text);
    Open(2, 1);
    TDataGridInplaceEdit* e = Drop();
    EXPECT_EQ(List()->ItemIndex(), c.Index) << c.Text;
    Key(Qt::Key_Return);
    EXPECT_FALSE(e->PickListShown());
    EXPECT_EQ(Grid->Cells(1, 1), Column()->PickList()->Strings(c.Index)) << c.Text;
  }
}

TEST_F(PickListShapeTest, AcceptingWithNoItemStoresTheEmptyText) {
  Grid->SetCells(1, 1, "old");
  TDataGridInplaceEdit* e = Open();
  Column()->PickList()->Clear();  // after the load: the style stays
  Key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(e->PickListShown());
  EXPECT_EQ(List()->ItemIndex(), -1);
  Key(Qt::Key_Return);
  EXPECT_EQ(Grid->Cells(1, 1), "");
  EXPECT_TRUE(e->Modified());
}

TEST_F(PickListShapeTest, TypingSearchesByThePrefixTypedSoFar) {
  struct Step {
    const char* Typed;
    int Index;
  };
  const std::vector<std::vector<Step>> runs = {
      {{"b", 1}, {"r", 2}, {"x", 2}},   // a prefix no item begins with leaves it
      {{"B", 1}, {"R", 2}},             // whatever the letter case
      {{"br", 2}, {"\b", 2}, {"c", 3}},  // Backspace starts a new prefix
  };
  for (const auto& run : runs) {
    Open(2, 1);
    Drop();
    Key(Qt::Key_Home);
    Key(Qt::Key_Backspace);
    for (const Step& s : run) {
      if (s.Typed[0] == '\b')
        Key(Qt::Key_Backspace);
      else
        Type(s.Typed);
      EXPECT_EQ(List()->ItemIndex(), s.Index) << s.Typed;
    }
    EXPECT_EQ(Grid->Cells(1, 1), "") << "typing goes to the list, not the cell";
    Editor()->HidePickList(false);
  }
}

TEST_F(PickListShapeTest, APauseOfMoreThanTwoSecondsStartsANewPrefix) {
  Drop();
  Key(Qt::Key_Backspace);
  Type("b");
  QTest::qWait(2100);
  Type("c");
  EXPECT_EQ(List()->ItemIndex(), 3) << "c alone, not bc";
  Type("b");
  EXPECT_EQ(List()->ItemIndex(), 3) << "cb begins nothing";
}

TEST_F(PickListShapeTest, ThePrefixStopsGrowingAtThirtyTwoBytes) {
  Column()->PickList()->SetCommaText(AnsiString(32, 'a') + "x," + AnsiString(33, 'a'));
  Drop();
  Key(Qt::Key_Backspace);
  Type(AnsiString(33, 'a').c_str());
  EXPECT_EQ(List()->ItemIndex(), 0);
}

TEST_F(PickListShapeTest, ADoubleByteCharacterAddsBothItsBytesToThePrefix) {
  CodePageScope cp(CP_GBK);
  // Both items begin with the same lead byte; the trail byte decides.
  Column()->PickList()->SetCommaText("\xC4\xFA,\xC4\xE3\xBA\xC3");
  Drop();
  Key(Qt::Key_Backspace);
  QInputMethodEvent typed;  // as an input method commits it
  typed.setCommitString(QString::fromUtf8("\xE4\xBD\xA0"));  // the second item's first
  QApplication::sendEvent(QApplication::focusWidget(), &typed);
  QApplication::processEvents();
  EXPECT_EQ(List()->ItemIndex(), 1);
  Type("x");
  EXPECT_EQ(List()->ItemIndex(), 1) << "a third byte that begins nothing leaves it";
}

TEST_F(PickListShapeTest, ARightClickOnTheListClosesItAcceptingTheSelectedItem) {
  TDataGridInplaceEdit* e = Drop();
  Key(Qt::Key_Down);
  const TRect item = List()->ItemRect(1);
  const TPoint at = List()->ClientToScreen({item.Left + 5, item.Top + 2});
  QTest::mouseClick(List()->Widget()->windowHandle(), Qt::RightButton, {},
                    List()->Widget()->mapFromGlobal(QPoint(at.X, at.Y)));
  EXPECT_FALSE(e->PickListShown());
  EXPECT_EQ(Grid->Cells(1, 1), "Beta");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu of its own";
}

TEST_F(PickListShapeTest, ACellLimitedToItsListTakesTheItemAndTheNextCommitConvertsIt) {
  FormatRules rules;
  Column()->SetFormat(cfNumber);
  Column()->SetLimitToList(true);
  Column()->PickList()->SetCommaText("1.50,2.00");
  std::vector<TObject*> senders;
  Grid->OnUserChanged = [&senders](TObject* Sender) { senders.push_back(Sender); };
  TDataGridInplaceEdit* e = Drop();
  ASSERT_TRUE(e->ReadOnly());
  Key(Qt::Key_Return);
  EXPECT_EQ(e->Text(), "1.50");
  EXPECT_TRUE(e->Modified());
  Key(Qt::Key_Right);
  EXPECT_EQ(Grid->Cells(1, 1), "1.5");
  EXPECT_EQ(senders, std::vector<TObject*>{e});
}

TEST_F(PickListShapeTest, TheCancelModeNoticeClosesTheListUnlessItCarriesTheEditorOrTheList) {
  TDataGridInplaceEdit* e = Drop();
  Key(Qt::Key_Down);
  for (TControl* sender : {static_cast<TControl*>(e), static_cast<TControl*>(List())}) {
    Grid->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(sender));
    EXPECT_TRUE(e->PickListShown()) << sender->ClassName();
  }
  Grid->Perform(CM_CANCELMODE, 0, 0);  // as before a column's menu opens
  EXPECT_FALSE(e->PickListShown());
  EXPECT_EQ(Grid->Cells(1, 1), "");
  Drop();
  QTest::mouseClick(ClientWidgetOf(Grid), Qt::RightButton, {}, F.CellPoint(2, 2));
  EXPECT_FALSE(e->PickListShown()) << "a context-menu request elsewhere";
}

TEST_F(PickListShapeTest, EscStoresNothingAndLeavesTheEditorOnItsCell) {
  Grid->SetCells(1, 1, "Alpha");
  TDataGridInplaceEdit* e = Drop();
  Key(Qt::Key_Down);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(e->PickListShown());
  EXPECT_EQ(Grid->Cells(1, 1), "Alpha");
  EXPECT_FALSE(e->Modified());
  EXPECT_TRUE(Grid->EditorMode());
  EXPECT_TRUE(e->Focused());
}

}  // namespace
