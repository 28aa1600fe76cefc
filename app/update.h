// Unit update: the friend maintenance dialog. Its grid is the friend list as a table
// (computer names in column 0, user names in column 1, row 0 the title row); rows are
// inserted, deleted and cleaned here, and the file is loaded and saved through the
// main window's friend-file operations. It is run modally by the main window's
// maintenance button, which reloads its own grid from the file afterwards.
#pragma once

#include "classes.h"
#include "controls.h"
#include "extctrls.h"
#include "flatctrls.h"
#include "forms.h"
#include "menus.h"
#include "nimStringGrid1.h"

class TfrmUpdate : public TForm {
  QUILLET_CLASS(TfrmUpdate)

 public:
  explicit TfrmUpdate(TComponent* AOwner) : TForm(AOwner) {}

  // The components of the form resource.
  TPowerStringGrid* GrdComputerList = nullptr;
  TPanel* Panel1 = nullptr;
  TFlatButton* BtnAdd = nullptr;
  TFlatButton* BtnDel = nullptr;
  TFlatButton* BtnFrech = nullptr;
  TPanel* Panel2 = nullptr;
  TFlatButton* FlatButton1 = nullptr;
  TFlatButton* FlatButton2 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* popBtn1 = nullptr;
  TMenuItem* D1 = nullptr;
  TMenuItem* N1 = nullptr;

  // The events the form resource wires.
  void FormCreate(TObject* Sender);
  void GrdComputerListKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void BtnAddClick(TObject* Sender);
  void BtnDelClick(TObject* Sender);
  void BtnFrechClick(TObject* Sender);
  void FlatButton1Click(TObject* Sender);
  void FlatButton2Click(TObject* Sender);
};

// The friend dialog while the maintenance button runs it.
extern TfrmUpdate* frmUpdate;
