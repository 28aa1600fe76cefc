// Choosing recipients in the main window: clicks and double clicks in the friend grid,
// the network list's selection, the two modes, select all and select none.
#include <gtest/gtest.h>

#include "mainwindow_fixture.h"

namespace {

using Cells = std::vector<AnsiString>;

class RecipientTest : public MainWindowTest {
 protected:
  // Friend rows 1.. with these computer names (each user "u"), then the window. The
  // file gives an empty name a blank cell: an empty one is emptied afterwards.
  void OpenWith(const Cells& Computers) {
    AnsiString computers = "\" \"", users = "\" \"";
    for (const AnsiString& c : Computers) {
      computers += "," + CommaTextItem(c);
      users += ",u";
    }
    WriteFriendFile("[frindinfo]\ncount=" + IntToStr(Computers.size() + 1) +
                    "\ncomputerlist=" + computers + "\nuserlist=" + users + "\n");
    Open();
    for (std::size_t i = 0; i < Computers.size(); ++i)
      if (Computers[i].empty()) W->GrdComputerList->SetCells(1, static_cast<int>(i) + 1, "");
  }
  void Multiple() { Click(W->RbtnMuti, {5, 8}); }
  void Single() { Click(W->RbtnOne, {5, 8}); }
  // The network page with these items in its list.
  void NetworkPage(const Cells& Items) {
    Click(W->SpeedButton2, {10, 10});
    for (const AnsiString& item : Items) W->ListBox1->Items()->Add(item);
  }
  AnsiString Line() const { return W->txtComputerList->Text(); }
  Cells Marks() const { return Column(0); }
  std::vector<bool> Selection() const {
    std::vector<bool> s;
    for (int i = 0; i < W->ListBox1->Items()->Count(); ++i) s.push_back(W->ListBox1->Selected(i));
    return s;
  }
};

TEST_F(RecipientTest, ASingleModeClickMarksOnlyThatRowAndTakesItsNameAsItIs) {
  OpenWith({"alpha", "two words", "", " "});
  const AnsiString m = Mark();
  ClickCell(1, 1);
  EXPECT_EQ(Line(), "alpha");
  EXPECT_EQ(Marks(), (Cells{"", m, "", "", ""}));
  ClickCell(2, 2);  // any column of the row
  EXPECT_EQ(Line(), "two words");
  EXPECT_EQ(Marks(), (Cells{"", "", m, "", ""}));
  ClickCell(1, 3);
  EXPECT_EQ(Line(), "");
  EXPECT_EQ(Marks(), (Cells{"", "", "", m, ""}));
  ClickCell(1, 4);
  EXPECT_EQ(Line(), " ");
}

TEST_F(RecipientTest, AMultipleModeClickAddsAMarkAndRebuildsTheLine) {
  OpenWith({"alpha", "two words", " ", "alpha"});
  const AnsiString m = Mark();
  Multiple();
  ClickCell(1, 2);
  EXPECT_EQ(Line(), "\"two words\"");
  ClickCell(1, 1);
  ClickCell(1, 3);
  ClickCell(1, 4);
  EXPECT_EQ(Line(), "alpha,\"two words\",\" \",alpha");  // the grid's order, twice alpha
  EXPECT_EQ(Marks(), (Cells{"", m, m, m, m}));
  W->txtComputerList->SetText("other");
  ClickCell(1, 2);  // already marked: nothing at all
  EXPECT_EQ(Line(), "other");
  EXPECT_EQ(Marks(), (Cells{"", m, m, m, m}));
}

TEST_F(RecipientTest, ADoubleClickUnmarksTheCurrentRowInMultipleModeOnly) {
  OpenWith({"alpha", "beta"});
  const AnsiString m = Mark();
  DoubleClick(W->GrdComputerList, CellPoint(1, 1));  // single mode: its first press only
  EXPECT_EQ(Marks(), (Cells{"", m, ""}));
  EXPECT_EQ(Line(), "alpha");

  Multiple();
  DoubleClick(W->GrdComputerList, CellPoint(1, 1));  // the first press marks, the second not
  EXPECT_EQ(Marks(), (Cells{"", "", ""}));
  EXPECT_EQ(Line(), "");
  ClickCell(1, 1);
  ClickCell(1, 2);
  DoubleClick(W->GrdComputerList, CellPoint(1, 1));  // a marked row
  EXPECT_EQ(Marks(), (Cells{"", "", m}));
  EXPECT_EQ(Line(), "beta");
  // On the title row the current row is unmarked, not the one under the pointer.
  DoubleClick(W->GrdComputerList, CellPoint(1, 0));
  EXPECT_EQ(Marks(), (Cells{"", "", m}));
  ClickCell(1, 2);
  DoubleClick(W->GrdComputerList, CellPoint(1, 0));
  EXPECT_EQ(Marks(), (Cells{"", "", ""}));
}

TEST_F(RecipientTest, PressesOnTheTitleRowOrTheMarkColumnChooseNothing) {
  OpenWith({"alpha", "beta"});
  for (bool multiple : {false, true}) {
    if (multiple) Multiple();
    W->txtComputerList->SetText("kept");
    ClickCell(1, 0);
    ClickCell(0, 2);
    EXPECT_EQ(Marks(), (Cells{"", "", ""})) << multiple;
    EXPECT_EQ(Line(), "kept") << multiple;
  }
}

TEST_F(RecipientTest, KeysThatMoveTheCurrentRowActAsClicks) {
  OpenWith({"alpha", "beta", "gamma"});
  const AnsiString m = Mark();
  ClickCell(1, 1);
  Key(W->GrdComputerList, Qt::Key_Down);
  EXPECT_EQ(Marks(), (Cells{"", "", m, ""}));
  EXPECT_EQ(Line(), "beta");
  Key(W->GrdComputerList, Qt::Key_Return);  // Enter counts as a click on the row
  EXPECT_EQ(Line(), "beta");

  Multiple();
  ClickCell(1, 1);
  Key(W->GrdComputerList, Qt::Key_Down);
  Key(W->GrdComputerList, Qt::Key_Down);
  EXPECT_EQ(Marks(), (Cells{"", m, m, m}));
  EXPECT_EQ(Line(), "alpha,beta,gamma");
  W->N1->Click();
  Key(W->GrdComputerList, Qt::Key_Return);
  EXPECT_EQ(Marks(), (Cells{"", "", "", m}));
  EXPECT_EQ(Line(), "gamma");
}

TEST_F(RecipientTest, SelectAllAndNoneOnTheFriendPage) {
  const struct {
    Cells computers;
    AnsiString all;
  } cases[] = {
      {{"alpha", "", "beta"}, "alpha,,beta"},  // empty rows are marked too
      {{""}, "\"\""},
      {{"", ""}, ","},
  };
  for (const auto& c : cases) {
    OpenWith(c.computers);
    Multiple();
    PopupItems(0);  // select all, from the notebook's menu
    EXPECT_EQ(Line(), c.all);
    Cells marked(c.computers.size() + 1, Mark());
    marked[0] = "";
    EXPECT_EQ(Marks(), marked);
    PopupItems(1);  // select none
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(Marks(), Cells(c.computers.size() + 1, ""));
    delete W;
    W = nullptr;
  }
}

TEST_F(RecipientTest, SelectAllAndNoneOnTheNetworkPage) {
  OpenWith({"alpha"});
  Multiple();
  NetworkPage({"\\\\ALPHA", "\\\\BETA"});
  W->popBtn1->Click();
  EXPECT_EQ(Line(), "ALPHA,BETA");
  EXPECT_EQ(Selection(), (std::vector<bool>{true, true}));
  W->N1->Click();
  EXPECT_EQ(Line(), "");
  EXPECT_EQ(Selection(), (std::vector<bool>{false, false}));
  W->ListBox1->Items()->Clear();
  W->txtComputerList->SetText("kept");
  W->popBtn1->Click();
  EXPECT_EQ(Line(), "");
  W->txtComputerList->SetText("kept");
  W->N1->Click();
  EXPECT_EQ(Line(), "");
}

TEST_F(RecipientTest, TheListsSelectionNamesItsComputersWithoutBackslashes) {
  OpenWith({"alpha"});
  NetworkPage({"\\\\ALPHA", "\\\\BETA", "\\\\GAMMA", "\\\\"});
  Click(W->ListBox1, ItemPoint(1));
  EXPECT_EQ(Line(), "BETA");
  Click(W->ListBox1, ItemPoint(2), Qt::LeftButton, Qt::ControlModifier);  // single mode
  EXPECT_EQ(Line(), "GAMMA");
  Click(W->ListBox1, ItemPoint(3));  // an item of only the backslashes
  EXPECT_EQ(Line(), "");

  Multiple();
  Click(W->ListBox1, ItemPoint(2));
  Click(W->ListBox1, ItemPoint(0), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Line(), "ALPHA,GAMMA");  // in the list's order
  Click(W->ListBox1, ItemPoint(3), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Line(), "ALPHA,GAMMA,");
}

TEST_F(RecipientTest, SwitchingModesClearsTheMarks) {
  OpenWith({"alpha", "beta"});
  const AnsiString m = Mark();
  ClickCell(1, 1);
  Multiple();  // the line keeps the single recipient while no row is marked
  EXPECT_EQ(Marks(), (Cells{"", "", ""}));
  EXPECT_EQ(Line(), "alpha");
  EXPECT_EQ(W->Notebook1->PopupMenu(), W->PopupMenu1);
  EXPECT_TRUE(W->ListBox1->MultiSelect());
  ClickCell(1, 2);
  EXPECT_EQ(Line(), "beta");
  Single();
  EXPECT_EQ(Marks(), (Cells{"", "", ""}));
  EXPECT_EQ(Line(), "");
  EXPECT_EQ(W->Notebook1->PopupMenu(), W->PopupMenu2);
  EXPECT_FALSE(W->ListBox1->MultiSelect());
  Single();  // already on: nothing
  EXPECT_EQ(Line(), "");
}

TEST_F(RecipientTest, AListSelectionStaysUntilAnUnmarkedRowIsClicked) {
  OpenWith({"alpha", "beta"});
  Multiple();
  ClickCell(1, 1);
  NetworkPage({"\\\\GAMMA"});
  Click(W->ListBox1, ItemPoint(0));
  EXPECT_EQ(Line(), "GAMMA");
  Click(W->SpeedButton1, {10, 10});  // switching pages leaves the line
  EXPECT_EQ(Line(), "GAMMA");
  ClickCell(1, 1);  // marked already
  EXPECT_EQ(Line(), "GAMMA");
  ClickCell(1, 2);
  EXPECT_EQ(Line(), "alpha,beta");
}

TEST_F(RecipientTest, AReloadKeepsTheMarksOnTheirRowsAndTheLine) {
  OpenWith({"alpha", "beta", "gamma"});
  Multiple();
  ClickCell(1, 2);
  EXPECT_EQ(Line(), "beta");
  // The friend in row 2 went away in the file.
  WriteFriendFile("[frindinfo]\ncount=3\ncomputerlist=\" \",alpha,gamma\nuserlist=\" \",u,u\n");
  W->LoadFriends(W->GrdComputerList);
  EXPECT_EQ(Marks(), (Cells{"", "", Mark()}));
  EXPECT_EQ(Line(), "beta");
  ClickCell(1, 1);
  EXPECT_EQ(Line(), "alpha,gamma");
}

TEST_F(RecipientTest, AGridOfOneRowHasNoFriendRowToMark) {
  WriteFriendFile("[frindinfo]\ncount=1\ncomputerlist=solo\nuserlist=u\n");
  Open();
  ClickCell(1, 0);
  EXPECT_EQ(Marks(), (Cells{Mark()}));
  EXPECT_EQ(Line(), "solo");
  Multiple();
  W->txtComputerList->SetText("kept");
  W->popBtn1->Click();
  EXPECT_EQ(Marks(), (Cells{""}));
  EXPECT_EQ(Line(), "");
  ClickCell(1, 0);
  EXPECT_EQ(Marks(), (Cells{Mark()}));
  EXPECT_EQ(Line(), "");  // the rebuild starts at row 1
}

TEST_F(RecipientTest, EveryRowCountsHoweverManyThereAre) {
  const int friends = 40000;  // more than a 16-bit row counter reaches
  Cells computers(friends, "");
  computers.back() = "last";
  OpenWith(computers);
  Multiple();
  W->popBtn1->Click();
  EXPECT_EQ(W->GrdComputerList->Cells(0, friends), Mark());
  W->N1->Click();
  EXPECT_EQ(W->GrdComputerList->Cells(0, friends), "");
  W->GrdComputerList->SetCells(0, friends, Mark());
  W->UpdateRecipients(W->GrdComputerList);
  EXPECT_EQ(Line(), "last");
}

TEST_F(RecipientTest, ALongRecipientLineIsKeptWhole) {
  Cells computers;
  AnsiString all;
  for (int i = 1; i <= 10000; ++i) {
    computers.push_back("computer-" + IntToStr(i));
    all += (i > 1 ? "," : "") + computers.back();
  }
  OpenWith(computers);
  Multiple();
  W->popBtn1->Click();
  EXPECT_EQ(Line().size(), all.size());
  EXPECT_TRUE(Line() == all);
}

}  // namespace
