// The friend file: the main window loading it at creation, saving a grid to it, and
// adding the computer selected in the network list under a typed user name.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "inifiles.h"
#include "mainwindow_fixture.h"

namespace {

using Cells = std::vector<AnsiString>;

std::string Fixture(const std::string& name) {
  return ReadFileBytes(std::string(QUILLET_TEST_DIR) + "/fixtures/" + name);
}

class FriendFileTest : public MainWindowTest {
 protected:
  AnsiString Stored(const char* key) const {
    return TIniFile(FriendFile()).ReadString("frindinfo", key, "<none>");
  }

  // On the network page, the list holding Items and the item at Select clicked (none
  // for -1).
  void ShowList(const std::vector<AnsiString>& Items, int Select) {
    Click(W->SpeedButton2, {10, 10});
    for (const AnsiString& item : Items) W->ListBox1->Items()->Add(item);
    if (Select >= 0) Click(W->ListBox1, ItemPoint(Select));
  }
  // Then the maintenance button, with Answer typed in its prompt (Esc for none).
  void AddFromList(const std::vector<AnsiString>& Items, int Select,
                   std::optional<std::string> Answer) {
    ShowList(Items, Select);
    AnswerPrompt(Answer);
    Click(W->BtnWH, {10, 10});
  }
};

TEST_F(FriendFileTest, CreatingTheWindowLoadsTheFile) {
  const struct {
    const char* file;
    int rows;
    Cells computers, users;
  } cases[] = {
      // Rows behind the last item stay empty; surplus items are dropped.
      {"fewer_items.ini", 4, {" ", "alpha", "", ""}, {" ", "tom", "", ""}},
      {"more_items.ini", 2, {" ", "alpha"}, {" ", "tom"}},
      // An empty item fills its cell with a blank.
      {"empty_fields.ini", 3, {" ", "alpha", " "}, {" ", " ", " "}},
      // A value that begins and ends with a quote is read back as it was written.
      {"quoted_ends.ini", 3, {" ", "alpha", "beta"}, {" ", "tom", " "}},
      {"three_friends.ini", 3, {" ", "alpha", "beta"}, {" ", "tom", "Tom Lee"}},
      {"hex_count.ini", 3, {" ", "alpha", "beta"}, {" ", "tom", "ann"}},
      {"hex_0x_count.ini", 4, {" ", "alpha", "beta", "gamma"}, {" ", "tom", "ann", "bob"}},
      {"bad_count.ini", 2, {" ", "alpha"}, {" ", "tom"}},
      {"empty_values.ini", 3, {"", "", ""}, {"", "", ""}},
      {"other_section.ini", 2, {"", ""}, {"", ""}},
      // A single row is no longer fixed and shows the first items.
      {"single_row.ini", 1, {"hidden"}, {"title"}},
  };
  for (const auto& c : cases) {
    WriteFriendFile(Fixture(c.file));
    Open();
    EXPECT_EQ(W->GrdComputerList->RowCount(), c.rows) << c.file;
    EXPECT_EQ(Column(1), c.computers) << c.file;
    EXPECT_EQ(Column(2), c.users) << c.file;
    EXPECT_EQ(Column(0), Cells(c.rows, "")) << c.file;
    delete W;
    W = nullptr;
  }
}

TEST_F(FriendFileTest, SavingWritesTheCountAndBothColumnsOverAllRows) {
  Open();
  TPowerStringGrid* g = W->GrdComputerList;
  g->SetRowCount(3);
  g->SetCells(1, 1, "alpha");
  g->SetCells(2, 1, "tom");
  g->SetCells(1, 2, "beta");
  g->SetCells(2, 2, "Ann Lee");
  W->SaveFriends(g);
  EXPECT_EQ(Stored("count"), "3");
  EXPECT_EQ(Stored("computerlist"), ",alpha,beta");
  EXPECT_EQ(Stored("userlist"), ",tom,\"Ann Lee\"");

  g->SetCells(2, 2, "");  // a last user name left empty: an empty last field
  W->SaveFriends(g);
  EXPECT_EQ(Stored("userlist"), ",tom,");
}

TEST_F(FriendFileTest, EmptyItemsComeBackAsQuotedBlanks) {
  WriteFriendFile(Fixture("empty_fields.ini"));
  Open();
  W->SaveFriends(W->GrdComputerList);
  EXPECT_EQ(Stored("computerlist"), "\" \",alpha,\" \"");
  EXPECT_EQ(Stored("userlist"), "\" \",\" \",\" \"");
  W->LoadFriends(W->GrdComputerList);
  EXPECT_EQ(Column(2), (Cells{" ", " ", " "}));
}

TEST_F(FriendFileTest, SavingToAReadOnlyFileRaisesAndChangesNothing) {
  WriteFriendFile(Fixture("three_friends.ini"));
  chmod(FriendFile().c_str(), 0444);
  Open();
  W->GrdComputerList->SetCells(1, 1, "changed");
  try {
    W->SaveFriends(W->GrdComputerList);
    ADD_FAILURE() << "no error";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + FriendFile());
  }
  EXPECT_EQ(FriendFileBytes(), Fixture("three_friends.ini"));
}

// While it lives, the files this process writes may grow to Limit bytes, as on a disk
// that fills up during a write.
class FullDisk {
 public:
  explicit FullDisk(rlim_t Limit) {
    getrlimit(RLIMIT_FSIZE, &FOld);
    FSignal = signal(SIGXFSZ, SIG_IGN);
    const struct rlimit lim = {Limit, FOld.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &FOld);
    signal(SIGXFSZ, FSignal);
  }

 private:
  struct rlimit FOld {};
  sighandler_t FSignal;
};

// Every writer of the friend file replaces it whole: a disk that has room for the
// small count line but not for the lists leaves the old file as it was, shows the
// error, and leaves no temporary file.
TEST_F(FriendFileTest, AFullDiskLeavesTheWholeOldFile) {
  const std::string before = Fixture("three_friends.ini");
  WriteFriendFile(before);
  Open();
  W->GrdComputerList->SetRowCount(400);
  for (int r = 1; r < 400; ++r) W->GrdComputerList->SetCells(1, r, "computer");
  {
    FullDisk disk(before.size() + 20);
    EXPECT_THROW(W->SaveFriends(W->GrdComputerList), EIniFileException);
  }
  EXPECT_EQ(FriendFileBytes(), before);

  const std::string longList = "[frindinfo]\r\ncount=2\r\ncomputerlist=\" \"," +
                               std::string(3000, 'a') + "\r\nuserlist=\" \",tom\r\n";
  WriteFriendFile(longList);
  W->LoadFriends(W->GrdComputerList);
  ShowList({"\\\\GAMMA"}, 0);
  AnswerPrompt("ann");
  {
    FullDisk disk(longList.size() + 3);  // room for the count, not for the lists
    Click(W->BtnWH, {10, 10});
  }
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Unable to write to " + FriendFile() + ".");
  EXPECT_EQ(FriendFileBytes(), longList);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// A count that no list backs costs no more than the lists: the rows behind the last
// item stay empty up to a bound, and a save writes what the grid holds.
TEST_F(FriendFileTest, AnAbsurdCountGivesTheItemsAndABoundOfEmptyRows) {
  WriteFriendFile(Fixture("absurd_count.ini"));
  Open();
  ASSERT_EQ(W->GrdComputerList->RowCount(), 2 + 1000);
  EXPECT_EQ(W->GrdComputerList->Cells(1, 1), "alpha");
  EXPECT_EQ(W->GrdComputerList->Cells(2, 1), "tom");
  EXPECT_EQ(W->GrdComputerList->Cells(1, 2), "");
  W->SaveFriends(W->GrdComputerList);
  EXPECT_EQ(Stored("count"), "1002");
  W->LoadFriends(W->GrdComputerList);
  EXPECT_EQ(W->GrdComputerList->RowCount(), 1002);
}

TEST_F(FriendFileTest, TheFirstFriendStartsBothListsAndLeavesTheCountOut) {
  Open();
  AddFromList({"\\\\ALPHA", "\\\\BETA"}, 0, "tom");
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0].Caption, A("添加用户"));
  EXPECT_EQ(Asked[0].Text, A("计算机名为：alpha 请输入用户名："));
  EXPECT_EQ(Stored("computerlist"), "\" \",alpha");
  EXPECT_EQ(Stored("userlist"), "\" \",tom");
  EXPECT_EQ(Stored("count"), "<none>");
  EXPECT_EQ(W->GrdComputerList->RowCount(), 2);
  EXPECT_EQ(Column(1), (Cells{" ", "alpha"}));
  EXPECT_EQ(Column(2), (Cells{" ", "tom"}));
  EXPECT_EQ(W->txtComputerList->Text(), "ALPHA");  // the selection's line stays
}

TEST_F(FriendFileTest, AFriendJoinsAnExistingListInTheLastRow) {
  WriteFriendFile(Fixture("three_friends.ini"));
  Open();
  AddFromList({"\\\\GAMMA"}, 0, "Ann Lee");
  EXPECT_EQ(Stored("count"), "4");
  EXPECT_EQ(Stored("computerlist"), "\" \",alpha,beta,gamma");
  EXPECT_EQ(Stored("userlist"), "\" \",tom,\"Tom Lee\",\"Ann Lee\"");
  EXPECT_EQ(Column(1), (Cells{" ", "alpha", "beta", "gamma"}));
  EXPECT_EQ(Column(2), (Cells{" ", "tom", "Tom Lee", "Ann Lee"}));
}

TEST_F(FriendFileTest, AKnownComputerIsRefusedWithoutAQuestion) {
  const struct {
    const char* file;
    const char* item;
  } cases[] = {
      {"three_friends.ini", "\\\\ALPHA"},  // against alpha: letter case does not count
      {"single_row.ini", "\\\\HIDDEN"},    // the title row's hidden cell counts too
  };
  for (const auto& c : cases) {
    WriteFriendFile(Fixture(c.file));
    Open();
    Boxes.clear();
    ShowList({c.item}, 0);
    Click(W->BtnWH, {10, 10});
    ASSERT_EQ(Boxes.size(), 1u) << c.item;
    EXPECT_EQ(Boxes[0].Text, A("该用户已经加入！"));
    EXPECT_EQ(Boxes[0].Caption, A("系统提示！"));
    EXPECT_EQ(Boxes[0].Flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(FriendFileBytes(), Fixture(c.file)) << c.item;
    delete W;
    W = nullptr;
  }
  EXPECT_TRUE(Asked.empty());
}

TEST_F(FriendFileTest, CancellingThePromptWritesNothingAndKeepsTheGrid) {
  WriteFriendFile(Fixture("three_friends.ini"));
  Open();
  W->GrdComputerList->SetCells(2, 1, "edited");
  AddFromList({"\\\\GAMMA"}, 0, std::nullopt);
  EXPECT_EQ(Asked.size(), 1u);
  EXPECT_EQ(FriendFileBytes(), Fixture("three_friends.ini"));
  EXPECT_EQ(W->GrdComputerList->Cells(2, 1), "edited");
}

TEST_F(FriendFileTest, OnlyTheAsciiCapitalsOfTheNameAreLowered) {
  Open();
  // The trail byte of 丄 (81 41) is an 'A' that must stay one.
  AddFromList({A("\\\\PC丄X")}, 0, "tom");
  EXPECT_EQ(Stored("computerlist"), "\" \"," + A("pc丄x"));
}

TEST_F(FriendFileTest, WithNothingSelectedAnEmptyNameIsAsked) {
  WriteFriendFile(Fixture("three_friends.ini"));
  Open();
  AddFromList({"\\\\GAMMA"}, -1, "tom");
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0].Text, A("计算机名为： 请输入用户名："));
  EXPECT_EQ(Stored("computerlist"), "\" \",alpha,beta,");
  EXPECT_EQ(Column(1), (Cells{" ", "alpha", "beta", " "}));
}

TEST_F(FriendFileTest, AReadOnlyFileShowsTheErrorAndKeepsFileAndGrid) {
  WriteFriendFile(Fixture("three_friends.ini"));
  chmod(FriendFile().c_str(), 0444);
  Open();
  W->GrdComputerList->SetCells(2, 1, "edited");
  AddFromList({"\\\\GAMMA"}, 0, "tom");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Unable to write to " + FriendFile() + ".");
  EXPECT_EQ(Boxes[0].Caption, Application->Title());
  EXPECT_EQ(Boxes[0].Flags & MB_ICONSTOP, MB_ICONSTOP);
  EXPECT_EQ(FriendFileBytes(), Fixture("three_friends.ini"));
  EXPECT_EQ(W->GrdComputerList->Cells(2, 1), "edited");
}

TEST_F(FriendFileTest, AfterRowKeysTheStoredListGivesTheCount) {
  // Rows inserted or deleted in the grid since it was loaded: the new friend still
  // shows, and every stored friend with it.
  const struct {
    Qt::Key key;
    int presses;
  } cases[] = {{Qt::Key_Insert, 1}, {Qt::Key_Delete, 1}};
  for (const auto& c : cases) {
    WriteFriendFile(Fixture("three_friends.ini"));
    Open();
    ClickCell(1, 2);
    for (int i = 0; i < c.presses; ++i) Key(W->GrdComputerList, c.key, Qt::ControlModifier);
    ASSERT_NE(W->GrdComputerList->RowCount(), 3) << c.key;
    AddFromList({"\\\\GAMMA"}, 0, "ann");
    EXPECT_EQ(Stored("count"), "4") << c.key;
    EXPECT_EQ(Column(1), (Cells{" ", "alpha", "beta", "gamma"})) << c.key;
    delete W;
    W = nullptr;
  }
}

TEST_F(FriendFileTest, AListLongerThanItsCountStillShowsTheNewFriend) {
  const struct {
    const char* file;
    const char* count;
    Cells computers;
  } cases[] = {
      {"more_items.ini", "5", {" ", "alpha", "beta", "gamma", "delta"}},
      {"bad_count.ini", "4", {" ", "alpha", "beta", "delta"}},  // the count read as 2
  };
  for (const auto& c : cases) {
    WriteFriendFile(Fixture(c.file));
    Open();
    AddFromList({"\\\\DELTA"}, 0, "dan");
    EXPECT_EQ(Stored("count"), c.count) << c.file;
    EXPECT_EQ(Column(1), c.computers) << c.file;
    EXPECT_EQ(Column(2).back(), "dan") << c.file;
    delete W;
    W = nullptr;
  }
}

TEST_F(FriendFileTest, ListsLongerThanTheOldReadBufferGrowWhole) {
  AnsiString computers = "\" \"", users = "\" \"";
  for (int i = 0; i < 300; ++i) {
    computers += ",computer" + IntToStr(i);
    users += ",user" + IntToStr(i);
  }
  ASSERT_GT(computers.size(), 2047u);
  WriteFriendFile("[frindinfo]\r\ncount=301\r\ncomputerlist=" + computers +
                  "\r\nuserlist=" + users + "\r\n");
  Open();
  AddFromList({"\\\\GAMMA"}, 0, "ann");
  EXPECT_EQ(Stored("computerlist"), computers + ",gamma");
  EXPECT_EQ(Stored("userlist"), users + ",ann");
  EXPECT_EQ(W->GrdComputerList->RowCount(), 302);
  EXPECT_EQ(W->GrdComputerList->Cells(1, 300), "computer299");
  EXPECT_EQ(W->GrdComputerList->Cells(1, 301), "gamma");
}

TEST_F(FriendFileTest, RemovingBlankRowsKeepsTheNamedOnesInOrder) {
  const struct {
    Cells computers;
    Cells left;
  } cases[] = {
      {{"", "", " ", "alpha"}, {"", "alpha"}},
      {{"", " ", "\t", ""}, {"", ""}},  // the last blank row stays below the title
      {{"", "alpha", "", "beta", ""}, {"", "alpha", "beta"}},
  };
  Open();
  TPowerStringGrid* g = W->GrdComputerList;
  for (const auto& c : cases) {
    g->SetRowCount(static_cast<int>(c.computers.size()));
    for (int r = 0; r < g->RowCount(); ++r) {
      g->SetCells(1, r, c.computers[r]);
      g->SetCells(2, r, "user");  // user names never keep a row
    }
    W->RemoveBlankRows(g);
    EXPECT_EQ(Column(1), c.left);
  }
}

}  // namespace
