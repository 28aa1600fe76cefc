// The friend maintenance dialog: its published fields and methods, and its handlers.
#include "update.h"

#include "main.h"
#include "sysutils.h"

TfrmUpdate* frmUpdate = nullptr;

const TClassInfo& TfrmUpdate::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TfrmUpdate, TForm>(
      {},
      {
          Field("GrdComputerList", &TfrmUpdate::GrdComputerList),
          Field("Panel1", &TfrmUpdate::Panel1),
          Field("BtnAdd", &TfrmUpdate::BtnAdd),
          Field("BtnDel", &TfrmUpdate::BtnDel),
          Field("BtnFrech", &TfrmUpdate::BtnFrech),
          Field("Panel2", &TfrmUpdate::Panel2),
          Field("FlatButton1", &TfrmUpdate::FlatButton1),
          Field("FlatButton2", &TfrmUpdate::FlatButton2),
          Field("PopupMenu1", &TfrmUpdate::PopupMenu1),
          Field("popBtn1", &TfrmUpdate::popBtn1),
          Field("D1", &TfrmUpdate::D1),
          Field("N1", &TfrmUpdate::N1),
      },
      {
          Method("FormCreate", &TfrmUpdate::FormCreate),
          Method("GrdComputerListKeyDown", &TfrmUpdate::GrdComputerListKeyDown),
          Method("BtnAddClick", &TfrmUpdate::BtnAddClick),
          Method("BtnDelClick", &TfrmUpdate::BtnDelClick),
          Method("BtnFrechClick", &TfrmUpdate::BtnFrechClick),
          Method("FlatButton1Click", &TfrmUpdate::FlatButton1Click),
          Method("FlatButton2Click", &TfrmUpdate::FlatButton2Click),
      });
  return info;
}
QUILLET_REGISTER_CLASS(TfrmUpdate);

void TfrmUpdate::FormCreate(TObject* Sender) { frmMain->LoadFriends(GrdComputerList); }

// The grid has moved the current cell already; an Enter on the last row appends, any
// other inserts at the current row. The grid then opens or closes its editor.
void TfrmUpdate::GrdComputerListKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if (Key != VK_RETURN) return;
  TPowerStringGrid* grid = GrdComputerList;
  if (grid->Row() + 1 == grid->RowCount())
    grid->InsertRow(grid->Row() + 1);
  else
    grid->InsertRow(grid->Row());
}

void TfrmUpdate::BtnAddClick(TObject* Sender) {
  GrdComputerList->InsertRow(GrdComputerList->Row());
}

void TfrmUpdate::BtnDelClick(TObject* Sender) {
  GrdComputerList->DeleteRow(GrdComputerList->Row());
}

void TfrmUpdate::BtnFrechClick(TObject* Sender) { frmMain->RemoveBlankRows(GrdComputerList); }

// A save that fails raises before the confirmation: the dialog stays open with the
// blank rows already gone, and the error shows in the application's error box.
void TfrmUpdate::FlatButton1Click(TObject* Sender) {
  frmMain->RemoveBlankRows(GrdComputerList);
  frmMain->SaveFriends(GrdComputerList);
  Application->MessageBox(Utf8ToAnsi("保存成功！"), Utf8ToAnsi(" 系统提示！"),
                          MB_OK | MB_ICONINFORMATION);
  Close();
}

void TfrmUpdate::FlatButton2Click(TObject* Sender) { Close(); }
