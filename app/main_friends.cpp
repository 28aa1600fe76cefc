// The friend file: loading a friend grid from it, saving one to it, adding the computer
// selected in the network list, and dropping the rows without a computer name.
#include <algorithm>

#include "dialogs.h"
#include "inifiles.h"
#include "main.h"
#include "sysutils.h"

namespace {

// The start of a friend list that the add path creates: a quoted blank for the title
// row's hidden cell, then the separator before the first friend.
constexpr char FriendListSeed[] = "\" \",";

constexpr char kSection[] = "frindinfo";
constexpr char kCount[] = "count";
constexpr char kComputers[] = "computerlist";
constexpr char kUsers[] = "userlist";
// A missing or unreadable count: the title row and one friend row.
constexpr int kDefaultCount = 2;

AnsiString gFriendFolder;

// friendinfo.ini in the running executable's folder, or in the tests' own.
AnsiString FriendFileName() {
  const AnsiString folder = gFriendFolder.empty() ? ExtractFileDir(ParamStr(0)) : gFriendFolder;
  return folder + "\\friendinfo.ini";
}

// The computer of the first selected item of the network list, less the two
// backslashes before it and lower-cased; empty when nothing is selected.
AnsiString FirstSelectedComputer(TListBox* List) {
  TStrings* items = List->Items();
  for (int i = 0; i < items->Count(); ++i) {
    if (!List->Selected(i)) continue;
    const AnsiString item = items->Strings(i);
    return LowerCase(item.size() > 2 ? item.substr(2) : AnsiString());
  }
  return AnsiString();
}

// Rows past the last stored item are kept empty, as many as the count asks for, up to
// this many: a count that no list backs (up to 2,147,483,647 by hand) would otherwise
// make the grid, select all, the recipient line and the next save run over all of it.
constexpr int kSpareRows = 1000;

int LoadedRowCount(int Count, const AnsiString& Computers, const AnsiString& Users) {
  auto bound = [](int Items) {
    return static_cast<long long>(std::max(Items, kDefaultCount)) + kSpareRows;
  };
  // The lists are counted only as far as the bound can matter: a count that the first
  // list already backs needs no look at the second.
  if (Count <= bound(0)) return Count;
  const int computers = CommaTextCount(Computers);
  if (Count <= bound(computers)) return Count;
  return static_cast<int>(
      std::min<long long>(Count, bound(std::max(computers, CommaTextCount(Users)))));
}

bool IsFriend(TPowerStringGrid* Grid, const AnsiString& Computer) {
  for (int r = 0; r < Grid->RowCount(); ++r)
    if (AnsiSameText(Computer, Grid->Cells(1, r))) return true;
  return false;
}

}  // namespace

void SetFriendFolderForTesting(const AnsiString& Folder) { gFriendFolder = Folder; }

void TfrmMain::LoadFriends(TPowerStringGrid* Grid) {
  const TMemIniFile ini(FriendFileName());
  const AnsiString computers = ini.ReadString(kSection, kComputers, "");
  const AnsiString users = ini.ReadString(kSection, kUsers, "");
  // The row count first, so that the lists fill the rows of the new size.
  Grid->SetRowCount(LoadedRowCount(ini.ReadInteger(kSection, kCount, kDefaultCount),
                                   computers, users));
  Grid->Cols(Grid->FixedCols())->SetCommaText(computers);
  Grid->Cols(Grid->FixedCols() + 1)->SetCommaText(users);
}

void TfrmMain::SaveFriends(TPowerStringGrid* Grid) {
  // The three keys go to the file together, in one replacement of the whole file.
  TMemIniFile ini(FriendFileName());
  ini.WriteInteger(kSection, kCount, Grid->RowCount());
  ini.WriteString(kSection, kComputers, Grid->Cols(Grid->FixedCols())->CommaText());
  ini.WriteString(kSection, kUsers, Grid->Cols(Grid->FixedCols() + 1)->CommaText());
  ini.UpdateFile();
}

void TfrmMain::AddSelectedToQuickView(TPowerStringGrid* Grid) {
  const AnsiString computer = FirstSelectedComputer(ListBox1);
  if (IsFriend(Grid, computer)) {
    Application->MessageBox(Utf8ToAnsi("该用户已经加入！"), Utf8ToAnsi("系统提示！"),
                            MB_OK | MB_ICONINFORMATION);
    return;
  }
  AnsiString user;
  if (!InputQuery(Utf8ToAnsi("添加用户"),
                  Utf8ToAnsi("计算机名为：") + computer + Utf8ToAnsi(" 请输入用户名："), user))
    return;

  TMemIniFile ini(FriendFileName());
  const AnsiString computers = ini.ReadString(kSection, kComputers, FriendListSeed);
  if (computers == FriendListSeed) {
    // No list yet: the missing count reads as the two rows these lists fill.
    ini.WriteString(kSection, kComputers, FriendListSeed + CommaTextItem(computer));
    ini.WriteString(kSection, kUsers, FriendListSeed + CommaTextItem(user));
  } else {
    const AnsiString newComputers = computers + "," + CommaTextItem(computer);
    // The grid mirrors the file while its row count is the stored one; after rows were
    // inserted or deleted in it, the stored list itself tells how many rows there are,
    // so that the new friend shows and no stored friend falls behind the count. A list
    // longer than its count (a file edited by hand) would hide the new friend behind
    // the count: the count then grows to the list.
    const int rows = GrdComputerList->RowCount();
    const int items = CommaTextCount(newComputers);
    const bool mirrors = rows == ini.ReadInteger(kSection, kCount, kDefaultCount);
    const int count = mirrors ? std::max(rows + 1, items) : items;
    ini.WriteInteger(kSection, kCount, count);
    ini.WriteString(kSection, kComputers, newComputers);
    const AnsiString users = ini.ReadString(kSection, kUsers, FriendListSeed);
    ini.WriteString(kSection, kUsers, users + "," + CommaTextItem(user));
  }
  ini.UpdateFile();  // the keys change together or not at all
  LoadFriends(GrdComputerList);
}

void TfrmMain::RemoveBlankRows(TPowerStringGrid* Grid) {
  int r = 1;  // the title row is never examined
  while (r <= Grid->RowCount() - 1) {
    if (!Trim(Grid->Cells(Grid->FixedCols(), r)).empty()) {
      ++r;
      continue;
    }
    const int rows = Grid->RowCount();
    if (rows == 2) break;
    Grid->DeleteRow(r);
    // A grid at its minimum only blanks the row: go on past it.
    if (Grid->RowCount() == rows) ++r;
  }
}
