// The main window as it starts, its layout, the page buttons and the popup menus.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "streaming.h"

#include "mainwindow_fixture.h"

namespace {

using StartTest = MainWindowTest;

TEST_F(StartTest, WithoutAFriendFileEverythingStartsEmpty) {
  Open();
  EXPECT_EQ(W->Caption().rfind("Quillet (", 0), 0u) << W->Caption();
  EXPECT_EQ(W->Caption().back(), ')');
  EXPECT_EQ(W->GrdComputerList->RowCount(), 2);
  EXPECT_EQ(Column(1), (std::vector<AnsiString>{"", ""}));
  EXPECT_EQ(Column(2), (std::vector<AnsiString>{"", ""}));
  EXPECT_EQ(W->Notebook1->PageIndex(), 0);
  EXPECT_TRUE(W->SpeedButton1->Down());
  EXPECT_TRUE(W->RbtnOne->Checked());
  EXPECT_FALSE(W->RbtnMuti->Checked());
  EXPECT_EQ(W->Notebook1->PopupMenu(), W->PopupMenu2);
  EXPECT_FALSE(W->ListBox1->MultiSelect());
  EXPECT_EQ(W->txtComputerList->Text(), "");
  EXPECT_TRUE(W->txtComputerList->ReadOnly());
  EXPECT_EQ(W->Memo1->Text(), "");
  EXPECT_EQ(W->StatusBar1->Panels()->Count(), 1);
  EXPECT_EQ(W->StatusBar1->Panels()->Items(0)->Text(), "");
  EXPECT_EQ(W->ComboBox1->Items()->Count(), 0);
  EXPECT_EQ(W->ListBox1->Items()->Count(), 0);
  EXPECT_EQ(W->BtnWH->Caption(), A("维护用户(&W)"));
  EXPECT_FALSE(FileExists(FriendFile()));  // loading writes nothing
}

TEST_F(StartTest, TheBarsAndPanelsTakeTheirEdgesAndTheMemoTheRest) {
  Open();
  W->SetClientSize(714, 443);
  struct Case {
    TControl* control;
    TRect bounds;
  } cases[] = {
      {W->FlatPanel1, Bounds(0, 0, 714, 41)},   {W->StatusBar1, Bounds(0, 424, 714, 19)},
      {W->FlatPanel3, Bounds(0, 394, 714, 30)}, {W->Panel1, Bounds(0, 41, 185, 353)},
      {W->Memo1, Bounds(185, 41, 529, 353)},    {W->Panel3, Bounds(600, 1, 113, 39)},
      {W->Panel2, Bounds(560, 1, 153, 28)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.control->BoundsRect(), c.bounds) << c.control->Name();
}

// Every tab order the resource stores is the control's tab order once the window is
// read, whatever order the controls came in.
TEST_F(StartTest, EveryControlHasTheTabOrderItsResourceStores) {
  Open();
  const std::string_view* text = FindFormResource("TfrmMain");
  ASSERT_NE(text, nullptr);
  std::istringstream lines{std::string(*text)};
  std::string line, object;
  int checked = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string first, second, third;
    words >> first >> second >> third;
    if (first == "object") object = second.substr(0, second.find(':'));
    if (first != "TabOrder") continue;
    auto* control = dynamic_cast<TWinControl*>(W->FindComponent(object));
    ASSERT_NE(control, nullptr) << object;
    EXPECT_EQ(control->TabOrder(), std::stoi(third)) << object;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// No handler of the window runs while its resource is read: a grid stored with another
// current column marks no row through its OnClick, even when the grid comes before the
// radio buttons that its handler looks at.
TEST_F(StartTest, NoHandlerRunsWhileTheWindowIsRead) {
  const std::string_view* stored = FindFormResource("TfrmMain");
  ASSERT_NE(stored, nullptr);
  std::string selected(*stored);
  const std::size_t at = selected.find("SelectedIndex = 1");
  ASSERT_NE(at, std::string::npos);
  selected.replace(at, 17, "SelectedIndex = 2");
  // The bottom bar with the radio buttons moved behind the left panel with the grid.
  std::string gridFirst = selected;
  const std::size_t bar = gridFirst.find("  object FlatPanel3: TFlatPanel");
  const std::size_t panel = gridFirst.find("  object Panel1: TPanel");
  const std::size_t memo = gridFirst.find("  object Memo1: TMemo");
  ASSERT_TRUE(bar < panel && panel < memo);
  gridFirst = gridFirst.substr(0, bar) + gridFirst.substr(panel, memo - panel) +
              gridFirst.substr(bar, panel - bar) + gridFirst.substr(memo);
  for (const std::string& text : {selected, gridFirst}) {
    auto* w = new TfrmMain(nullptr);
    ReadComponentRes(w, text, "main.dfm");
    EXPECT_EQ(w->GrdComputerList->Cells(0, 1), "");
    EXPECT_EQ(w->txtComputerList->Text(), "");
    ASSERT_TRUE(w->GrdComputerList->OnClick);  // wired once the resource is read
    delete w;
  }
}

TEST_F(StartTest, TheRecipientLineReachesToTheSendButtonsPanel) {
  Open();
  for (int width : {814, 500, 714}) {
    W->SetClientSize(width, 443);
    EXPECT_EQ(W->txtComputerList->Width(), W->Panel3->Left() - 248) << width;
  }
  EXPECT_EQ(W->txtComputerList->Width(), 352);  // the stored window size
  W->SetClientSize(300, 443);                   // the send panel left of the line's start
  EXPECT_EQ(W->txtComputerList->Width(), 0);
}

TEST_F(StartTest, ThePageButtonsSwitchPagesAndTheMaintenanceCaption) {
  Open();
  W->txtComputerList->SetText("kept");
  Click(W->SpeedButton2, {10, 10});
  EXPECT_EQ(W->Notebook1->PageIndex(), 1);
  EXPECT_TRUE(W->SpeedButton2->Down());
  EXPECT_FALSE(W->SpeedButton1->Down());
  EXPECT_EQ(W->BtnWH->Caption(), A("添加到快捷查看(&W)"));
  Click(W->SpeedButton1, {10, 10});
  EXPECT_EQ(W->Notebook1->PageIndex(), 0);
  EXPECT_TRUE(W->SpeedButton1->Down());
  EXPECT_EQ(W->BtnWH->Caption(), A("维护用户(&W)"));
  EXPECT_EQ(W->txtComputerList->Text(), "kept");
}

TEST_F(StartTest, ThePopupMenuRepeatsTheMaintenanceButtonOnEitherPage) {
  Open();
  EXPECT_EQ(PopupItems(), (std::vector<AnsiString>{A("维护用户(&W)")}));
  Click(W->SpeedButton2, {10, 10});
  EXPECT_EQ(PopupItems(), (std::vector<AnsiString>{A("添加到快捷查看(&W)")}));
  Click(W->RbtnMuti, {5, 8});
  EXPECT_EQ(PopupItems(),
            (std::vector<AnsiString>{A("全选"), A("全不选"), A("添加到快捷查看(&W)")}));
  Click(W->SpeedButton1, {10, 10});
  EXPECT_EQ(PopupItems(), (std::vector<AnsiString>{A("全选"), A("全不选"), A("维护用户(&W)")}));
}

TEST_F(StartTest, ThePopupsMaintenanceItemDoesWhatTheButtonDoes) {
  // On the network page with nothing selected the computer name is empty, which the
  // friend grid's empty cells already hold: the add path says so.
  Open();
  Click(W->SpeedButton2, {10, 10});
  PopupItems(0);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, A("该用户已经加入！"));
}

}  // namespace
