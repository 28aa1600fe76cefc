// What the friend dialog's grid shows: its column titles in row 0 over the first stored
// items, left-aligned as the columns keep their default settings.
#include <gtest/gtest.h>

#include "frienddialog_fixture.h"
#include "grid_look.h"

namespace {

using DialogLookTest = FriendDialogTest;

TEST_F(DialogLookTest, TheTitlesShowInRowZeroOverTheFirstStoredItems) {
  WriteFriendFile("[frindinfo]\ncount=2\ncomputerlist=hidden,alpha\nuserlist=title,tom\n");
  OpenDialog();
  ASSERT_EQ(Grid()->Cells(0, 0), "hidden");
  TColumn* computers = Grid()->Columns()->Items(0);
  TColumn* users = Grid()->Columns()->Items(1);
  const TColor fixed = Grid()->FixedColor(), text = Grid()->Font()->Color();
  ExpectCells(Grid(), {
      {0, 0, {Plain(fixed), computers->Title()->Font(), text, taLeftJustify, A("计算机名")}},
      {1, 0, {Plain(fixed), users->Title()->Font(), text, taLeftJustify, A("用户名")}},
      {1, 1, {Plain(Grid()->Color()), users->Font(), text, taLeftJustify, "tom"}},
  });
}

}  // namespace
