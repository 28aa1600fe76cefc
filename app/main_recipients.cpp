// Choosing recipients: marks in the friend grid's first column, the selection of the
// network list, the two recipient modes, and select all / none of the notebook's menu.
// Every walk covers all rows and items, however many there are.
#include "main.h"

namespace {

// Column 0 of a chosen friend row holds this mark.
AnsiString Mark() { return Utf8ToAnsi("√"); }

// The network list's items are "\\NAME": the names of the selected ones, joined plainly.
AnsiString JoinSelected(TListBox* List) {
  TStrings* items = List->Items();
  AnsiString line;
  for (int i = 0; i < items->Count(); ++i) {
    if (!List->Selected(i)) continue;
    const AnsiString item = items->Strings(i);
    if (item.size() > 2) line.append(item, 2);
    line += ',';
  }
  if (!line.empty()) line.pop_back();
  return line;
}

void MarkRows(TPowerStringGrid* Grid, const AnsiString& Text) {
  for (int r = 1; r < Grid->RowCount(); ++r) Grid->SetCells(0, r, Text);
}

}  // namespace

void TfrmMain::UpdateRecipients(TPowerStringGrid* Grid) {
  const AnsiString mark = Mark();
  TStringList names;
  for (int r = 1; r < GrdComputerList->RowCount(); ++r)
    if (Grid->Cells(0, r) == mark) names.Add(Grid->Cells(Grid->FixedCols(), r));
  txtComputerList->SetText(names.CommaText());
}

void TfrmMain::GrdComputerListClick(TObject* Sender) {
  TPowerStringGrid* grid = GrdComputerList;
  const int row = grid->Row();
  if (RbtnOne->Checked()) {
    grid->Cols(0)->SetCommaText("");
    grid->SetCells(0, row, Mark());
    txtComputerList->SetText(grid->Cells(1, row));
  } else if (grid->Cells(0, row).empty()) {
    // A click only ever adds a mark; the double click takes it away.
    grid->SetCells(0, row, Mark());
    UpdateRecipients(grid);
  }
}

void TfrmMain::GrdComputerListDblClick(TObject* Sender) {
  if (!RbtnMuti->Checked()) return;
  GrdComputerList->SetCells(0, GrdComputerList->Row(), "");
  UpdateRecipients(GrdComputerList);
}

void TfrmMain::ListBox1Click(TObject* Sender) { txtComputerList->SetText(JoinSelected(ListBox1)); }

void TfrmMain::RbtnOneClick(TObject* Sender) {
  GrdComputerList->Cols(0)->SetCommaText("");
  txtComputerList->Clear();
  Notebook1->SetPopupMenu(PopupMenu2);
  ListBox1->SetMultiSelect(false);
}

void TfrmMain::RbtnMutiClick(TObject* Sender) {
  GrdComputerList->Cols(0)->SetCommaText("");
  Notebook1->SetPopupMenu(PopupMenu1);
  ListBox1->SetMultiSelect(true);
}

// Select all, on the page shown.
void TfrmMain::popBtn1Click(TObject* Sender) {
  switch (Notebook1->PageIndex()) {
    case 0:
      MarkRows(GrdComputerList, Mark());
      UpdateRecipients(GrdComputerList);
      break;
    case 1:
      for (int i = 0; i < ListBox1->Items()->Count(); ++i) ListBox1->SetSelected(i, true);
      txtComputerList->SetText(JoinSelected(ListBox1));
      break;
  }
}

// Select none, on the page shown.
void TfrmMain::N1Click(TObject* Sender) {
  switch (Notebook1->PageIndex()) {
    case 0:
      MarkRows(GrdComputerList, "");
      UpdateRecipients(GrdComputerList);
      break;
    case 1:
      for (int i = 0; i < ListBox1->Items()->Count(); ++i) ListBox1->SetSelected(i, false);
      txtComputerList->Clear();
      break;
  }
}
