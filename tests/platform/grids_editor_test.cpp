// The grid's in-place editor on a real window: Enter opens it on the current cell with
// its text selected and closes it; every change of its text is in the cell at once; any
// other write of that cell loads it again; a limit of -1 makes the cell unchangeable;
// masks show their literals; keys that leave the cell go to the grid.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <string>

#include "codepage.h"
#include "grid_probe.h"

namespace {

// A grid whose editor limit a test chooses.
class TLimitedGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  int GetEditLimit() override { return Limit; }
  int Limit = 0;
};

class GridEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    G = std::make_unique<GridFixture>(Grid = new TLimitedGrid(nullptr));
    Grid->SetOptions(Grid->Options() | goEditing);
    Grid->SetCells(1, 1, "abc");
    ASSERT_TRUE(G->Show());
  }
  void TearDown() override { SetACP(0); }
  TInplaceEdit* Editor() const { return Grid->InplaceEditor(); }
  bool WholeTextSelected() const {
    return Editor()->SelStart() == 0 && Editor()->SelLength() == Editor()->GetTextLen();
  }

  TLimitedGrid* Grid = nullptr;
  std::unique_ptr<GridFixture> G;
};

TEST_F(GridEditorTest, EnterOpensTheEditorSelectedAndClosesItWithItsTextInTheCell) {
  EXPECT_EQ(Editor(), nullptr);  // made when first needed
  GridFixture::Key(Qt::Key_Return);
  ASSERT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->Text(), "abc");
  EXPECT_TRUE(WholeTextSelected());
  EXPECT_TRUE(Editor()->Focused());
  EXPECT_EQ(Editor()->BoundsRect(), Grid->CellRect(1, 1));
  GridFixture::Type("x");
  EXPECT_EQ(Grid->Cells(1, 1), "x");  // each change is in the cell at once
  GridFixture::Type("yz");
  EXPECT_EQ(Grid->Cells(1, 1), "xyz");
  EXPECT_EQ(Editor()->Text(), "xyz");  // and the editor was not loaded again
  GridFixture::Key(Qt::Key_Return);
  EXPECT_FALSE(G->EditorShown());
  EXPECT_FALSE(Editor()->Visible());
  EXPECT_TRUE(Grid->Focused());
  EXPECT_EQ(Grid->Cells(1, 1), "xyz");
  GridFixture::Key(Qt::Key_Return);  // and again
  EXPECT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->Text(), "xyz");
}

TEST_F(GridEditorTest, AnyOtherWriteOfTheCurrentCellLoadsTheOpenEditorAgain) {
  GridFixture::Key(Qt::Key_Return);
  GridFixture::Type("ab");
  ASSERT_TRUE(Editor()->Modified());
  Grid->SetCells(2, 2, "elsewhere");
  EXPECT_EQ(Editor()->Text(), "ab");
  Grid->SetCells(1, 1, "from code");
  EXPECT_EQ(Editor()->Text(), "from code");
  EXPECT_TRUE(WholeTextSelected());
  EXPECT_FALSE(Editor()->Modified());
  EXPECT_TRUE(Editor()->Focused());
  Grid->Cols(1)->SetCommaText("t,\"by list\"");
  EXPECT_EQ(Editor()->Text(), "by list");
}

TEST_F(GridEditorTest, ALimitOfMinusOneAtTheLoadKeepsTheCellUnchanged) {
  Grid->Limit = -1;
  GridFixture::Key(Qt::Key_Return);
  EXPECT_FALSE(Grid->CanEditModify());
  GridFixture::Type("q");
  GridFixture::Key(Qt::Key_Backspace);
  GridFixture::Key(Qt::Key_Delete);
  EXPECT_EQ(Editor()->Text(), "abc");
  EXPECT_EQ(Grid->Cells(1, 1), "abc");
  GridFixture::Key(Qt::Key_Return);
  Grid->Limit = 0;  // the flag follows the next load
  EXPECT_FALSE(Grid->CanEditModify());
  GridFixture::Key(Qt::Key_Return);
  EXPECT_TRUE(Grid->CanEditModify());
  GridFixture::Type("q");
  EXPECT_EQ(Grid->Cells(1, 1), "q");
}

// Read-only is the edit's own: under a mask too, although the grid lets the cell change.
TEST_F(GridEditorTest, AReadOnlyEditorTakesNoTypingUnderAMaskEither) {
  for (const char* mask : {"", "LLL;1;_"}) {
    Grid->OnGetEditMask = [mask](TObject*, int, int, AnsiString& M) { M = mask; };
    GridFixture::Key(Qt::Key_F2);
    ASSERT_TRUE(G->EditorShown()) << mask;
    Editor()->SetReadOnly(true);
    Editor()->SelectAll();
    GridFixture::Type("xy");
    GridFixture::Key(Qt::Key_Backspace);
    GridFixture::Key(Qt::Key_Delete);
    EXPECT_EQ(Editor()->EditText(), "abc") << mask;
    EXPECT_EQ(Grid->Cells(1, 1), "abc") << mask;
    Editor()->SetReadOnly(false);
    GridFixture::Key(Qt::Key_Escape);
  }
}

// An editor that limits itself once the grid has loaded it, as a column's limit does.
class TSelfLimitedEditor : public TInplaceEdit {
 public:
  using TInplaceEdit::TInplaceEdit;
  static inline int Limit = 0;

 protected:
  void UpdateContents() override {
    TInplaceEdit::UpdateContents();
    SetMaxLength(Limit);
  }
};

class TSelfLimitedGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  AnsiString GetEditMask(int, int) override { return Mask; }
  AnsiString Mask;

 protected:
  TInplaceEdit* CreateEditor() override { return new TSelfLimitedEditor(this); }
};

TEST(GridEditorLimitTest, TheLimitAfterTheEditorsWholeLoadDecidesAndAMaskStandsInForIt) {
  EnsureApplication();
  auto* grid = new TSelfLimitedGrid(nullptr);
  GridFixture g(grid);
  grid->SetOptions(grid->Options() | goEditing);
  grid->SetCells(1, 1, "12");
  ASSERT_TRUE(g.Show());
  TSelfLimitedEditor::Limit = -1;
  GridFixture::Key(Qt::Key_F2);
  EXPECT_FALSE(grid->CanEditModify());
  GridFixture::Key(Qt::Key_Escape);
  grid->Mask = "999;1;_";  // the mask's own length, not -1, is the limit then
  GridFixture::Key(Qt::Key_F2);
  EXPECT_TRUE(grid->CanEditModify());
  grid->InplaceEditor()->SetSelStart(2);
  GridFixture::Type("3");
  EXPECT_EQ(grid->Cells(1, 1), "123");
  TSelfLimitedEditor::Limit = 0;
}

// An editor that keeps a button's width at its right edge free of text.
class TButtonRoomEditor : public TInplaceEdit {
 public:
  using TInplaceEdit::TInplaceEdit;
  static constexpr int Room = 16;

 protected:
  void BoundsChanged() override {
    const TRect r = Rect(2, 2, Width() - 2 - Room, Height());
    Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
    Perform(EM_SCROLLCARET, 0, 0);
  }
};

class TButtonRoomGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;

 protected:
  TInplaceEdit* CreateEditor() override { return new TButtonRoomEditor(this); }
};

TEST(GridEditorRectTest, TheFormattingRectangleKeepsTheTextOutOfTheButtonArea) {
  EnsureApplication();
  GridFixture g(new TButtonRoomGrid(nullptr));
  g.Grid->SetOptions(g.Grid->Options() | goEditing);
  g.Grid->SetCells(1, 1, AnsiString(40, 'W'));  // far wider than the cell
  ASSERT_TRUE(g.Show());
  GridFixture::Key(Qt::Key_F2);
  ASSERT_TRUE(g.EditorShown());
  GridFixture::Key(Qt::Key_End);  // the caret, and the text's end, in view at the right
  TInplaceEdit* editor = g.Grid->InplaceEditor();
  const QImage shot = editor->Widget()->grab().toImage();
  const int width = editor->Width();
  auto ink = [&](int From, int To) {
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = From; x < To; ++x) n += qGray(shot.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(ink(0, width - TButtonRoomEditor::Room), 20);
  EXPECT_EQ(ink(width - TButtonRoomEditor::Room, width), 0);
}

TEST_F(GridEditorTest, ATypedCharacterOpensTheEditorWithItAndEscClosesIt) {
  GridFixture::Type("q");
  ASSERT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->Text(), "q");
  EXPECT_EQ(Grid->Cells(1, 1), "q");
  GridFixture::Key(Qt::Key_Escape);
  EXPECT_FALSE(G->EditorShown());
  EXPECT_TRUE(Grid->Focused());
  GridFixture::Key(Qt::Key_F2);
  ASSERT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->Text(), "q");
}

// Each byte of a double-byte character comes as a character message of its own; the
// editor gets them in order and shows the character whole.
TEST_F(GridEditorTest, ADoubleByteCharacterTypedIntoTheGridOpensTheEditorWithIt) {
  SetACP(CP_GBK);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("中a"));
  QCoreApplication::sendEvent(Grid->Widget(), &commit);
  ASSERT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->Text(), "\xD6\xD0" "a");
  EXPECT_EQ(Grid->Cells(1, 1), "\xD6\xD0" "a");
}

TEST_F(GridEditorTest, WithoutEditingNeitherEnterNorTypingOpensAnEditor) {
  Grid->SetOptions(Grid->Options() & ~goEditing);
  GridFixture::Key(Qt::Key_Return);
  GridFixture::Type("q");
  GridFixture::Key(Qt::Key_F2);
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(Grid->Cells(1, 1), "abc");
}

TEST_F(GridEditorTest, TheGridsEventsLoadTheEditorAndSeeEachChange) {
  std::string seen;
  Grid->OnGetEditText = [](TObject*, int, int, AnsiString& Value) { Value += "!"; };
  Grid->OnSetEditText = [&](TObject*, int C, int R, const AnsiString& Value) {
    seen += std::to_string(C) + std::to_string(R) + "=" + Value + " ";
  };
  GridFixture::Key(Qt::Key_Return);
  EXPECT_EQ(Editor()->Text(), "abc!");
  EXPECT_EQ(seen, "");  // loading is no change
  GridFixture::Key(Qt::Key_End);
  GridFixture::Type("?");
  EXPECT_EQ(seen, "11=abc!? ");
  GridFixture::Key(Qt::Key_Return);
  EXPECT_EQ(seen, "11=abc!? 11=abc!? ");  // closing stores the text once more
}

TEST_F(GridEditorTest, KeysInTheEditorReachTheGridsOnKeyDown) {
  std::string keys;
  Grid->OnKeyDown = [&](TObject*, Word& Key, TShiftState) { keys += std::to_string(Key) + " "; };
  GridFixture::Key(Qt::Key_Return);
  keys.clear();
  GridFixture::Key(Qt::Key_A);
  GridFixture::Key(Qt::Key_Return);  // seen from the editor; the cell does not move
  EXPECT_EQ(keys, "65 13 ");
  EXPECT_EQ(Grid->Row(), 1);
  EXPECT_FALSE(G->EditorShown());
}

TEST_F(GridEditorTest, NavigationKeysLeaveTheCellAndOthersStayInTheEditor) {
  GridFixture::Key(Qt::Key_Return);
  GridFixture::Key(Qt::Key_Left);  // only moves the caret
  GridFixture::Key(Qt::Key_Home);
  EXPECT_TRUE(G->EditorShown());
  EXPECT_EQ(Grid->Col(), 1);
  GridFixture::Key(Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 2);
  EXPECT_FALSE(G->EditorShown());
  EXPECT_TRUE(Grid->Focused());
}

TEST_F(GridEditorTest, APressOnAnotherCellClosesTheEditorOrTakesItAlong) {
  int clicks = 0;
  Grid->OnClick = [&](TObject*) { ++clicks; };
  GridFixture::Key(Qt::Key_Return);
  GridFixture::Type("zz");
  QTest::mouseClick(G->Client(), Qt::LeftButton, Qt::NoModifier, G->CellCenter(2, 3));
  EXPECT_EQ(Grid->Cells(1, 1), "zz");
  EXPECT_EQ(Grid->Col(), 2);
  EXPECT_EQ(Grid->Row(), 3);
  EXPECT_FALSE(G->EditorShown());
  EXPECT_TRUE(Grid->Focused());
  EXPECT_EQ(clicks, 1);
  Grid->SetOptions(Grid->Options() | goAlwaysShowEditor);
  QTest::mouseClick(G->Client(), Qt::LeftButton, Qt::NoModifier, G->CellCenter(1, 1));
  EXPECT_TRUE(G->EditorShown());
  EXPECT_TRUE(Editor()->Focused());
  EXPECT_EQ(Editor()->Text(), "zz");
  EXPECT_EQ(Editor()->BoundsRect(), Grid->CellRect(1, 1));
}

TEST_F(GridEditorTest, AnAlwaysShownEditorFollowsTheCellAndEnterTogglesItsSelection) {
  Grid->SetCells(2, 1, "def");
  Grid->SetOptions(Grid->Options() | goAlwaysShowEditor);
  ASSERT_TRUE(G->EditorShown());
  EXPECT_TRUE(Editor()->Focused());
  GridFixture::Key(Qt::Key_Return);  // the whole text was selected: now nothing is
  EXPECT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->SelLength(), 0);
  EXPECT_EQ(Editor()->SelStart(), 3);
  GridFixture::Key(Qt::Key_Return);
  EXPECT_TRUE(WholeTextSelected());
  GridFixture::Key(Qt::Key_Right);  // at the end of the text it leaves the cell
  EXPECT_EQ(Grid->Col(), 2);
  EXPECT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->Text(), "def");
  EXPECT_EQ(Editor()->BoundsRect(), Grid->CellRect(2, 1));
}

TEST_F(GridEditorTest, TheEditorFollowsScrolling) {
  Grid->SetRowCount(100);
  Grid->SetOptions(Grid->Options() | goAlwaysShowEditor);
  Grid->SetRow(20);
  ASSERT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->BoundsRect(), Grid->CellRect(1, 20));
  Grid->SetTopRow(Grid->TopRow() + 2);
  EXPECT_EQ(Editor()->BoundsRect(), Grid->CellRect(1, 20));
  EXPECT_EQ(Editor()->Top(), 25 + 7 * 25);  // rows of 24 and a line: the fixed one, 13 to 19
  Grid->SetTopRow(40);  // out of sight: hidden, the focus back on the grid
  EXPECT_FALSE(Editor()->Visible());
  EXPECT_TRUE(Grid->Focused());
  Grid->SetTopRow(19);
  EXPECT_TRUE(Editor()->Visible());
  EXPECT_TRUE(Editor()->Focused());
}

TEST_F(GridEditorTest, AssigningTheEditorsTextClearsModified) {
  GridFixture::Key(Qt::Key_Return);
  GridFixture::Type("zz");
  ASSERT_TRUE(Editor()->Modified());
  Editor()->SetText("set");
  EXPECT_FALSE(Editor()->Modified());
  EXPECT_EQ(Grid->Cells(1, 1), "set");
}

TEST_F(GridEditorTest, TheGridsFocusFramesTheEditorsFocus) {
  std::string events;
  Grid->OnEnter = [&](TObject*) { events += "enter "; };
  Grid->OnExit = [&](TObject*) { events += "exit "; };
  TEditProbe* other = G->F.Add<TEditProbe>(10, 330, 100, 22);
  GridFixture::Key(Qt::Key_Return);
  EXPECT_EQ(G->F.Form->ActiveControl(), Grid);
  EXPECT_EQ(events, "");  // into the editor: still the grid
  other->SetFocus();
  EXPECT_EQ(events, "exit ");
  EXPECT_FALSE(G->EditorShown());
  EXPECT_EQ(Grid->Cells(1, 1), "abc");
}

struct MaskCase {
  const char* Name;
  const char* Mask;
  const char* Cell;     // the text before
  const char* Typed;
  const char* Loaded;   // EditText right after the load
  const char* Shown;    // EditText after typing
  const char* Stored;   // the cell after typing
};
void PrintTo(const MaskCase& C, std::ostream* Out) { *Out << C.Name; }


class GridMaskTest : public GridEditorTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(GridMaskTest, TheEditorTakesItsMaskFromTheGridAndTheCellItsText) {
  const MaskCase& c = GetParam();
  Grid->OnGetEditMask = [&c](TObject*, int, int, AnsiString& Mask) { Mask = c.Mask; };
  Grid->SetCells(1, 1, c.Cell);
  GridFixture::Key(Qt::Key_Return);
  ASSERT_TRUE(G->EditorShown());
  EXPECT_EQ(Editor()->EditText(), c.Loaded);
  Editor()->SetSelStart(0);
  GridFixture::Type(c.Typed);
  EXPECT_EQ(Editor()->EditText(), c.Shown);
  EXPECT_EQ(Grid->Cells(1, 1), c.Stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridMaskTest,
    ::testing::Values(
        MaskCase{"LiteralsKept", "!999-9999;1;_", "", "5551234", "___-____", "555-1234",
                 "555-1234"},
        MaskCase{"LiteralsDropped", "999-9999;0;_", "5551234", "86", "555-1234", "865-1234",
                 "8651234"},
        // A letter position refuses a digit; an optional one may stay empty.
        MaskCase{"RequiredLetter", "L0;1;_", "", "7a3", "__", "a3", "a3"},
        MaskCase{"OptionalLeftEmpty", "l9;1;*", "", "b", "**", "b*", "b "}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
