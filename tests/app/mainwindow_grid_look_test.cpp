// What the friend grid shows: its column titles centred in row 0 over the first stored
// items, and the friends' names centred below them.
#include <gtest/gtest.h>

#include "grid_look.h"
#include "mainwindow_fixture.h"

namespace {

using GridLookTest = MainWindowTest;

TEST_F(GridLookTest, TheTitlesShowCentredInRowZeroOverTheFirstStoredItems) {
  WriteFriendFile(
      "[frindinfo]\ncount=3\ncomputerlist=hidden,alpha,beta\nuserlist=title,tom,ann\n");
  Open();
  TPowerStringGrid* g = W->GrdComputerList;
  ASSERT_EQ(g->Cells(1, 0), "hidden");
  TColumn* computers = g->Columns()->Items(1);
  TColumn* users = g->Columns()->Items(2);
  TFont* font = g->Font();
  const TColor fixed = g->FixedColor(), text = font->Color();
  ExpectCells(g, {
      {0, 0, {Plain(fixed), g->Columns()->Items(0)->Title()->Font(), text, taCenter, ""}},
      {1, 0, {Plain(fixed), computers->Title()->Font(), text, taCenter, A("计算机名")}},
      {2, 0, {Plain(fixed), users->Title()->Font(), text, taCenter, A("用户名")}},
      // Row 1 is the current row, selected whole.
      {1, 1, {Plain(clHighlight), computers->Font(), clHighlightText, taCenter, "alpha"}},
      {2, 2, {Plain(g->Color()), users->Font(), text, taCenter, "ann"}},
  });
}

}  // namespace
