// The grid's keys and mouse on a real window: the keys that move the current cell, Tab
// only with goTabs, OnKeyDown before the grid's own handling; a press moves the cell and
// clicks at once; double clicks, sizing and moving columns, the wheel, the scroll bars;
// a press on the editor soon after one on the grid is a double click; the form's cancel
// mode reaches the editor through the grid.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "grid_probe.h"

namespace {

// Puts a 50-row grid on a shown window for each test and records its clicks, double clicks and
// releases as words in Log, in the order they fire. Comparing the whole of Log therefore checks
// the order and number of events as well as their kind.
class GridInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    G = std::make_unique<GridFixture>();
    Grid = G->Grid;
    Grid->SetRowCount(50);
    // Where() is read when the event fires, so the entry names the cell as it stands after any
    // move: a press on 3,4 logs click(3,4).
    Grid->OnClick = [this](TObject*) { Log += "click(" + Where() + ") "; };
    Grid->OnDblClick = [this](TObject*) { Log += "dblclick "; };
    Grid->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Log += "up "; };
    // A fatal failure here makes gtest skip the test body, so no test sends input to a window that
    // did not show.
    ASSERT_TRUE(G->Show());
  }
  std::string Where() const {
    return std::to_string(Grid->Col()) + "," + std::to_string(Grid->Row());
  }
  // M goes with the press only; Release sends none. That is enough for Shift selection, which is
  // decided at the press.
  void Press(QPoint P, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::mousePress(G->Client(), Qt::LeftButton, M, P);
  }
  void Release(QPoint P) { QTest::mouseRelease(G->Client(), Qt::LeftButton, Qt::NoModifier, P); }
  // One press, a single move straight to To, then the release: the grid sees no points in between.
  void Drag(QPoint From, QPoint To) {
    Press(From);
    QTest::mouseMove(G->Client(), To);
    Release(To);
  }
  // The cast is unchecked and relies on the grid's widget being a QAbstractScrollArea.
  QScrollBar* VerticalBar() const {
    return static_cast<QAbstractScrollArea*>(Grid->Widget())->verticalScrollBar();
  }

  std::unique_ptr<GridFixture> G;
  // Taken from G in SetUp and null before that; not owned here.
  TStringGrid* Grid = nullptr;
  std::string Log;
};

// Extra is added to the grid's existing options; Col and Row are the cell before the key, Cell is
// "col,row" after it.
struct KeyCase {
  const char* Name;
  TGridOptions Extra;
  int Col, Row;
  Qt::Key Key;
  Qt::KeyboardModifiers Mods;
  const char* Cell;
};
// gtest finds this by argument type and prints the case's name instead of the struct's raw bytes.
void PrintTo(const KeyCase& C, std::ostream* Out) { *Out << C.Name; }


class GridKeyTest : public GridInputTest, public ::testing::WithParamInterface<KeyCase> {};

// 50 rows, ten of them wholly in view below the fixed one.
TEST_P(GridKeyTest, KeysMoveTheCurrentCell) {
  const KeyCase& c = GetParam();
  Grid->SetOptions(Grid->Options() | c.Extra);
  Grid->SetCol(c.Col);
  Grid->SetRow(c.Row);
  // The page cases count on this number: PageDown from row 1 ends on 1 + 10 = 11, and
  // Ctrl+PageDown on row 10, the last one wholly in view. At another window height they would fail
  // for no fault of the keys.
  ASSERT_EQ(Grid->VisibleRowCount(), 10);
  GridFixture::Key(c.Key, c.Mods);
  EXPECT_EQ(Where(), c.Cell);
}

// With five columns and one fixed line each way, the free cells run from 1,1 to 4,49. Tab from 4,1
// thus skips column 0 and lands on 1,2, and PageDown from row 45 stops at 49 instead of reaching
// 55.
INSTANTIATE_TEST_SUITE_P(
    Table, GridKeyTest,
    ::testing::Values(
        KeyCase{"Down", 0, 1, 1, Qt::Key_Down, Qt::NoModifier, "1,2"},
        KeyCase{"UpStopsAtTheFixedRow", 0, 1, 1, Qt::Key_Up, Qt::NoModifier, "1,1"},
        KeyCase{"Right", 0, 1, 1, Qt::Key_Right, Qt::NoModifier, "2,1"},
        KeyCase{"LeftStopsAtTheFixedColumn", 0, 1, 3, Qt::Key_Left, Qt::NoModifier, "1,3"},
        KeyCase{"PageDown", 0, 1, 1, Qt::Key_PageDown, Qt::NoModifier, "1,11"},
        KeyCase{"PageUp", 0, 1, 30, Qt::Key_PageUp, Qt::NoModifier, "1,20"},
        KeyCase{"PageDownAtTheEnd", 0, 1, 45, Qt::Key_PageDown, Qt::NoModifier, "1,49"},
        KeyCase{"Home", 0, 3, 5, Qt::Key_Home, Qt::NoModifier, "1,5"},
        KeyCase{"End", 0, 1, 5, Qt::Key_End, Qt::NoModifier, "4,5"},
        KeyCase{"CtrlHome", 0, 3, 20, Qt::Key_Home, Qt::ControlModifier, "1,1"},
        KeyCase{"CtrlEnd", 0, 1, 1, Qt::Key_End, Qt::ControlModifier, "4,49"},
        KeyCase{"CtrlPageDown", 0, 2, 1, Qt::Key_PageDown, Qt::ControlModifier, "2,10"},
        KeyCase{"RowSelectRightGoesDown", goRowSelect, 1, 3, Qt::Key_Right, Qt::NoModifier, "1,4"},
        KeyCase{"RowSelectHome", goRowSelect, 1, 9, Qt::Key_Home, Qt::NoModifier, "1,1"},
        KeyCase{"TabWithTabs", goTabs, 4, 1, Qt::Key_Tab, Qt::NoModifier, "1,2"},
        KeyCase{"BacktabWithTabs", goTabs, 1, 2, Qt::Key_Backtab, Qt::ShiftModifier, "4,1"},
        KeyCase{"TabRoundFromTheLastCell", goTabs, 4, 49, Qt::Key_Tab, Qt::NoModifier, "1,1"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(GridInputTest, KeysScrollTheCurrentCellIntoView) {
  GridFixture::Key(Qt::Key_End, Qt::ControlModifier);
  // Rows 40 to 49 are the ten that fit, so 40 is the lowest top row that shows row 49 whole.
  EXPECT_EQ(Grid->TopRow(), 40);  // the last row ends in view
  GridFixture::Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Grid->TopRow(), 1);
}

TEST_F(GridInputTest, WithoutGoTabsTabLeavesTheGrid) {
  TEditProbe* next = G->F.Add<TEditProbe>(10, 330, 100, 22);
  GridFixture::Key(Qt::Key_Tab);
  EXPECT_TRUE(next->Focused());
  EXPECT_EQ(Where(), "1,1");
  EXPECT_EQ(Log, "");
}

TEST_F(GridInputTest, OnKeyDownComesFirstAndMayStopTheKey) {
  // Key comes by reference, and setting it to 0 ends its handling. Down logs its key at 1,1 and
  // then the click at 1,2; Up logs only its key, as no move follows.
  Grid->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    Log += "key@" + Where() + " ";
    if (Key == VK_UP) Key = 0;
  };
  GridFixture::Key(Qt::Key_Down);
  GridFixture::Key(Qt::Key_Up);
  EXPECT_EQ(Log, "key@1,1 click(1,2) key@1,2 ");
}

TEST_F(GridInputTest, APressOnACellMovesThereAndClicksAtOnce) {
  Press(G->CellCenter(3, 4));
  EXPECT_EQ(Log, "click(3,4) ");
  Release(G->CellCenter(3, 4));
  EXPECT_EQ(Log, "click(3,4) up ");
  Log.clear();
  for (QPoint fixed : {G->CellCenter(0, 2), G->CellCenter(2, 0)}) {  // fixed cells do not move it
    Press(fixed);
    Release(fixed);
  }
  EXPECT_EQ(Where(), "3,4");
  EXPECT_EQ(Log, "up up ");
}

TEST_F(GridInputTest, ADoubleClickFiresOnDblClickWhereverItLands) {
  QTest::mouseDClick(G->Client(), Qt::LeftButton, Qt::NoModifier, G->CellCenter(0, 0));
  // Searched for rather than compared, because the presses and releases of a double click add
  // their own entries to Log.
  EXPECT_NE(Log.find("dblclick"), std::string::npos);
  Log.clear();
  QTest::mouseDClick(G->Client(), Qt::LeftButton, Qt::NoModifier, G->CellCenter(2, 2));
  EXPECT_NE(Log.find("dblclick"), std::string::npos);
}

TEST_F(GridInputTest, DraggingWithRangeSelectSelectsABlock) {
  Press(G->CellCenter(1, 1));
  QTest::mouseMove(G->Client(), G->CellCenter(3, 3));
  Release(G->CellCenter(3, 3));
  EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 3, 3}));
  EXPECT_EQ(Log, "click(1,1) up ");
  // The anchor stays at 1,1 and only the far corner moves, from 3,3 to 2,5, so the block can
  // shrink in one direction while it grows in the other.
  Press(G->CellCenter(2, 5), Qt::ShiftModifier);  // Shift takes the far corner there
  Release(G->CellCenter(2, 5));
  EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 2, 5}));
  EXPECT_EQ(Where(), "1,1");
}

TEST_F(GridInputTest, DraggingATitleLineWithColSizingResizesTheColumn) {
  const int line = Grid->CellRect(1, 0).Right;  // the line right of column 1
  const int y = Grid->CellRect(1, 0).Top + 5;
  // Five pixels into the title plus its height plus 2 falls in the first row below the titles.
  Drag({line, y + Grid->RowHeights(0) + 2}, {line + 30, y + Grid->RowHeights(0) + 2});
  EXPECT_EQ(Grid->ColWidths(1), 64);  // only from the titles, and only with the option
  Drag({line, y}, {line + 30, y});
  EXPECT_EQ(Grid->ColWidths(1), 64);
  Grid->SetOptions(Grid->Options() | goColSizing);
  Drag({line, y}, {line + 30, y});
  EXPECT_EQ(Grid->ColWidths(1), 94);
  // The line now lies 30 further right, so the drag has to start there; it covers -50 pixels, and
  // 94 - 50 = 44.
  Drag({line + 30, y}, {line - 20, y});
  EXPECT_EQ(Grid->ColWidths(1), 44);
}

TEST_F(GridInputTest, DraggingATitleWithColMovingMovesTheColumn) {
  Grid->Rows(1)->SetCommaText("a,b,c,d,e");
  std::string moved;
  Grid->OnColumnMoved = [&](TObject*, int From, int To) {
    moved = std::to_string(From) + "->" + std::to_string(To);
  };
  Drag(G->CellCenter(1, 0), G->CellCenter(3, 0));
  EXPECT_EQ(Grid->Rows(1)->CommaText(), "a,b,c,d,e");  // not without the option
  Grid->SetOptions(Grid->Options() | goColMoving);
  Drag(G->CellCenter(1, 0), G->CellCenter(3, 0));
  // "b" leaves index 1 and lands on index 3, while "c" and "d" each move one place left.
  EXPECT_EQ(Grid->Rows(1)->CommaText(), "a,c,d,b,e");
  EXPECT_EQ(moved, "1->3");
  EXPECT_EQ(Where(), "3,1");  // the current cell went with its column
}

TEST_F(GridInputTest, TheWheelAndTheScrollBarScroll) {
  const QPoint at = G->CellCenter(2, 2);
  // An angle delta of -120 is one notch towards the user. The lines per notch are a platform
  // setting, so the expected row is computed from the style hints.
  QWheelEvent down(at, G->Client()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(G->Client(), &down);
  EXPECT_EQ(Grid->TopRow(), 1 + QGuiApplication::styleHints()->wheelScrollLines());
  EXPECT_EQ(Where(), "1,1");  // scrolling leaves the current cell
  EXPECT_EQ(VerticalBar()->value(), Grid->TopRow());
  EXPECT_EQ(VerticalBar()->maximum(), 40);
  VerticalBar()->setValue(25);
  EXPECT_EQ(Grid->TopRow(), 25);
  // Row 25 sits directly under the fixed row and its one-pixel line.
  EXPECT_EQ(Grid->CellRect(1, 25).Top, Grid->RowHeights(0) + 1);
  Grid->SetTopRow(99);  // never further than the last row's place
  EXPECT_EQ(Grid->TopRow(), 40);
  EXPECT_EQ(VerticalBar()->value(), 40);
}

TEST_F(GridInputTest, APressOnTheEditorSoonAfterOneOnTheGridIsADoubleClick) {
  // A double-click time no busy machine outlasts between two steps of a test.
  struct TLongDoubleClicks {
    int Was = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    TLongDoubleClicks() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000); }
    ~TLongDoubleClicks() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(Was); }
  } longDoubleClicks;
  Grid->SetOptions(Grid->Options() | goEditing);
  Press(G->CellCenter(1, 1));  // on the current cell: the editor opens over it
  Release(G->CellCenter(1, 1));
  ASSERT_TRUE(G->EditorShown());
  // Drops the entries of the press that opened the editor, leaving only what the press on the
  // editor causes.
  Log.clear();
  QWidget* editor = Grid->InplaceEditor()->Widget();
  QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(Log, "dblclick ");
  QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  Log.clear();
  // Still well within the 60 seconds, yet no second double click: the first one used up the press
  // on the grid.
  QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));  // it counts once
  EXPECT_EQ(Log, "");
}

// Records the cancel mode the editor receives.
class TWatchedEditor : public TInplaceEdit {
 public:
  using TInplaceEdit::TInplaceEdit;
  void WndProc(TMessage& Message) override {
    // Recorded before the inherited handling, so the entry does not depend on what that does with
    // the message.
    if (Message.Msg == CM_CANCELMODE) Senders.push_back(Message.Sender());
    TInplaceEdit::WndProc(Message);
  }
  std::vector<TControl*> Senders;
};

class TWatchedGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;

 protected:
  // Makes the grid's editor a TWatchedEditor, which the static_cast in the test below relies on.
  TInplaceEdit* CreateEditor() override { return new TWatchedEditor(this); }
};

TEST(GridCancelModeTest, APressElsewhereReachesTheFocusedEditorThroughTheGrid) {
  EnsureApplication();
  GridFixture g(new TWatchedGrid(nullptr));
  TProbe* other = g.F.Add<TProbe>(10, 330, 100, 22);  // takes no focus when pressed
  g.Grid->SetOptions(g.Grid->Options() | goEditing);
  ASSERT_TRUE(g.Show());
  GridFixture::Key(Qt::Key_F2);
  auto* editor = static_cast<TWatchedEditor*>(g.Grid->InplaceEditor());
  // The cast keeps a null pointer null, so this also catches an editor that was never made.
  ASSERT_TRUE(editor && editor->Focused());
  QTest::mouseClick(other->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // Exactly one message, with the pressed control as its sender; a second delivery would fail here
  // too.
  EXPECT_EQ(editor->Senders, (std::vector<TControl*>{other}));
}

}  // namespace
