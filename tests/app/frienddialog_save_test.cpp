// The friend dialog saving, cancelling and failing to save, the names it carries
// through the friend file, and the main window's maintenance button running it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>

#include "frienddialog_fixture.h"
#include "inifiles.h"

namespace {

using Cells = std::vector<AnsiString>;

class DialogSaveTest : public FriendDialogTest {
 protected:
  AnsiString Stored(const char* key) const {
    return TIniFile(FriendFile()).ReadString("frindinfo", key, "<none>");
  }
  // Fills the dialog's grid: Rows (computer, user) below the title row.
  void FillGrid(const std::vector<std::pair<const char*, const char*>>& Rows) {
    Grid()->SetRowCount(static_cast<int>(Rows.size()) + 1);
    for (int r = 1; r < Grid()->RowCount(); ++r) {
      Grid()->SetCells(0, r, A(Rows[r - 1].first));
      Grid()->SetCells(1, r, A(Rows[r - 1].second));
    }
  }
  void ClickSave() { Click(D->FlatButton1, {10, 10}); }
};

TEST_F(DialogSaveTest, SaveWritesTheNamedRowsThenConfirmsThenCloses) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> rows;
    const char *count, *computers, *users;
    Cells left;
  } cases[] = {
      {{{"alpha", "tom"}, {"", "lost"}, {" ", ""}, {"beta", "Ann Lee"}},
       "3", "\" \",alpha,beta", "\" \",tom,\"Ann Lee\"", {" ", "alpha", "beta"}},
      // Nothing named: the title row and one blank row are left.
      {{{"", "u1"}, {"  ", "u2"}}, "2", "\" \",\"  \"", "\" \",u2", {" ", "  "}},
  };
  for (const Case& c : cases) {
    WriteFriends({{"old", "friend"}});
    OpenDialog();
    FillGrid(c.rows);
    // The confirmation comes once the file is written, while the dialog is still open.
    std::vector<std::pair<AnsiString, bool>> seen;
    SetMessageBoxHandler([&](const AnsiString& Text, const AnsiString& Caption, UINT Flags) {
      Boxes.push_back({Text, Caption, Flags});
      seen.push_back({Stored("computerlist"), D->Visible()});
      return IDOK;
    });
    ClickSave();
    ASSERT_EQ(Boxes.size(), 1u) << c.count;
    EXPECT_EQ(Boxes[0].Text, A("保存成功！"));
    EXPECT_EQ(Boxes[0].Caption, A(" 系统提示！"));
    EXPECT_EQ(Boxes[0].Flags, 0x40u);
    EXPECT_EQ(seen[0].first, c.computers);
    EXPECT_TRUE(seen[0].second);
    EXPECT_FALSE(D->Visible());
    EXPECT_EQ(Stored("count"), c.count);
    EXPECT_EQ(Stored("computerlist"), c.computers);
    EXPECT_EQ(Stored("userlist"), c.users);
    EXPECT_EQ(DialogColumn(0), c.left);
    CloseDialog();
    Boxes.clear();
  }
}

TEST_F(DialogSaveTest, CancelAndTheCloseBoxSaveNothing) {
  for (bool closeBox : {false, true}) {
    WriteFriends({{"alpha", "tom"}});
    const std::string before = FriendFileBytes();
    OpenDialog();
    Grid()->SetCells(0, 1, "changed");
    Grid()->InsertRow(1);
    if (closeBox)
      D->Widget()->close();
    else
      Click(D->FlatButton2, {10, 10});
    Application->ProcessMessages();
    EXPECT_FALSE(D->Visible()) << closeBox;
    EXPECT_EQ(FriendFileBytes(), before) << closeBox;
    EXPECT_TRUE(Boxes.empty()) << closeBox;
    CloseDialog();
  }
}

TEST_F(DialogSaveTest, AFileThatCannotBeWrittenShowsTheErrorAndKeepsTheDialog) {
  for (bool folder : {false, true}) {
    WriteFriends({{"alpha", "tom"}, {"beta", "ann"}});
    const std::string before = FriendFileBytes();
    chmod((folder ? Folder.Path() : FriendFile()).c_str(), folder ? 0555 : 0444);
    OpenDialog();
    FillGrid({{"", "gone"}, {"gamma", "bob"}, {"", ""}, {"delta", "dan"}});
    ClickSave();
    ASSERT_EQ(Boxes.size(), 1u) << folder;
    EXPECT_EQ(Boxes[0].Text, "Unable to write to " + FriendFile() + ".") << folder;
    EXPECT_EQ(Boxes[0].Caption, Application->Title()) << folder;
    EXPECT_EQ(Boxes[0].Flags & MB_ICONSTOP, MB_ICONSTOP) << folder;
    EXPECT_TRUE(D->Visible()) << folder;
    EXPECT_EQ(DialogColumn(0), (Cells{" ", "gamma", "delta"})) << folder;
    EXPECT_EQ(DialogColumn(1), (Cells{" ", "bob", "dan"})) << folder;
    chmod(Folder.Path().c_str(), 0755);
    EXPECT_EQ(FriendFileBytes(), before) << folder;
    // Made writable again, the same dialog saves what it shows.
    chmod(FriendFile().c_str(), 0644);
    Boxes.clear();
    ClickSave();
    ASSERT_EQ(Boxes.size(), 1u) << folder;
    EXPECT_EQ(Boxes[0].Text, A("保存成功！")) << folder;
    EXPECT_EQ(Stored("computerlist"), "\" \",gamma,delta") << folder;
    CloseDialog();
    Boxes.clear();
  }
}

TEST_F(DialogSaveTest, NamesTypedInTheDialogComeBackUnchanged) {
  const std::pair<const char*, const char*> names[] = {
      {"pc,1", "Tom Lee"},        {"\"quoted\"", "say \"hi\""},
      {"  lead and trail  ", "a, \"b\", c"}, {"张三的电脑", "李四"},
      {"mixed 电脑,\"x\"", "x y  z"},
  };
  OpenDialog();
  if (Start(0, 1), !Grid()->Focused()) GTEST_SKIP() << "the window system gave the dialog no focus";
  Grid()->SetRowCount(static_cast<int>(std::size(names)) + 1);
  for (int r = 1; r < Grid()->RowCount(); ++r) {
    for (int c = 0; c < 2; ++c) {
      Start(c, r);
      PressKey(Qt::Key_F2);
      Type(c == 0 ? names[r - 1].first : names[r - 1].second);
      PressKey(Qt::Key_Escape);
    }
  }
  for (int r = 1; r < Grid()->RowCount(); ++r) {
    ASSERT_EQ(Grid()->Cells(0, r), A(names[r - 1].first)) << r;
    ASSERT_EQ(Grid()->Cells(1, r), A(names[r - 1].second)) << r;
  }
  ClickSave();
  CloseDialog();
  OpenDialog();
  ASSERT_EQ(Grid()->RowCount(), static_cast<int>(std::size(names)) + 1);
  for (int r = 1; r < Grid()->RowCount(); ++r) {
    EXPECT_EQ(Grid()->Cells(0, r), A(names[r - 1].first)) << r;
    EXPECT_EQ(Grid()->Cells(1, r), A(names[r - 1].second)) << r;
  }
  W->LoadFriends(W->GrdComputerList);
  EXPECT_EQ(W->GrdComputerList->Cells(1, 4), A("张三的电脑"));
}

// The maintenance button and the popup item that repeats it run the dialog modally;
// the main grid then shows what the file holds, however the dialog ended.
TEST_F(DialogSaveTest, TheMaintenanceButtonRunsTheDialogAndReloadsTheGrid) {
  enum Ending { Saved, Cancelled, Failed };
  struct Case {
    bool popupItem;
    Ending ending;
    Cells computers;
  } cases[] = {
      {false, Saved, {" ", "alpha", "gamma"}},
      {false, Cancelled, {" ", "alpha", "beta"}},
      {true, Saved, {" ", "alpha", "gamma"}},
      {true, Cancelled, {" ", "alpha", "beta"}},
      {false, Failed, {" ", "alpha", "beta"}},
  };
  for (const Case& c : cases) {
    WriteFriends({{"alpha", "tom"}, {"beta", "ann"}});
    if (c.ending == Failed) chmod(FriendFile().c_str(), 0444);
    Open();
    // Rows the main grid gained by its own keys go with the reload.
    W->GrdComputerList->InsertRow(1);
    bool wasModal = false;
    WhenModal([&](QWidget* modal) {
      wasModal = frmUpdate && modal == frmUpdate->Widget();
      if (!frmUpdate) return;
      frmUpdate->GrdComputerList->SetCells(0, 2, "gamma");
      if (c.ending == Cancelled) {
        Click(frmUpdate->FlatButton2, {10, 10});
        return;
      }
      Click(frmUpdate->FlatButton1, {10, 10});
      // After a failed save the dialog is still running: cancel it.
      if (c.ending == Failed) {
        EXPECT_TRUE(frmUpdate->Visible());
        Click(frmUpdate->FlatButton2, {10, 10});
      }
    });
    if (c.popupItem)
      EXPECT_EQ(PopupItems(0).size(), 1u);
    else
      Click(W->BtnWH, {10, 10});
    EXPECT_TRUE(wasModal) << c.popupItem << c.ending;
    EXPECT_EQ(frmUpdate, nullptr);
    EXPECT_EQ(Column(1), c.computers) << c.popupItem << c.ending;
    EXPECT_EQ(Boxes.size(), c.ending == Cancelled ? 0u : 1u) << c.popupItem << c.ending;
    Boxes.clear();
    chmod(FriendFile().c_str(), 0644);
    delete W;
    W = nullptr;
  }
}

}  // namespace
