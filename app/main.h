// Unit main: the messenger's main window. Recipients come from the friend grid or the
// network list and gather in the recipient line; the memo's text goes to them through
// the send batch; the friend list lives in friendinfo.ini beside the program.
#pragma once

#include "buttons.h"
#include "classes.h"
#include "comctrls.h"
#include "controls.h"
#include "extctrls.h"
#include "flatctrls.h"
#include "forms.h"
#include "menus.h"
#include "nimStringGrid1.h"
#include "stdctrls.h"

// The friend file is friendinfo.ini in the running executable's folder. Tests keep
// their friend files in a folder of their own ("" gives the executable's folder back).
void SetFriendFolderForTesting(const AnsiString& Folder);

class TfrmMain : public TForm {
  QUILLET_CLASS(TfrmMain)

 public:
  explicit TfrmMain(TComponent* AOwner) : TForm(AOwner) {}

  // The components of the form resource, in their declaration order.
  TPanel* Panel1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TNotebook* Notebook1 = nullptr;
  TPowerStringGrid* GrdComputerList = nullptr;
  TListBox* ListBox1 = nullptr;
  TPanel* Panel4 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TFlatPanel* FlatPanel1 = nullptr;
  TLabel* Label2 = nullptr;
  TPanel* Panel3 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TFlatPanel* FlatPanel3 = nullptr;
  TMemo* Memo1 = nullptr;
  TPanel* Panel2 = nullptr;
  TRadioButton* RbtnOne = nullptr;
  TRadioButton* RbtnMuti = nullptr;
  TFlatEdit* txtComputerList = nullptr;
  TBevel* Bevel1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* popBtn1 = nullptr;
  TMenuItem* N1 = nullptr;
  TFlatSpeedButton* BtnSend = nullptr;
  TFlatSpeedButton* BtnWH = nullptr;
  TPopupMenu* PopupMenu2 = nullptr;
  TMenuItem* N2321 = nullptr;
  TMenuItem* N31 = nullptr;

  // The events the form resource wires.
  void FormCreate(TObject* Sender);
  void FormResize(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void BtnSendClick(TObject* Sender);
  void BtnWHClick(TObject* Sender);
  void PopupMenu1Popup(TObject* Sender);
  void PopupMenu2Popup(TObject* Sender);
  void GrdComputerListClick(TObject* Sender);
  void GrdComputerListDblClick(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void RbtnOneClick(TObject* Sender);
  void RbtnMutiClick(TObject* Sender);
  void popBtn1Click(TObject* Sender);
  void N1Click(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void Memo1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // Sends the memo to the recipient line's names; the status bar tells the outcome.
  void SendToSelected();
  // The friend file and a friend grid (computer names in column FixedCols, user names
  // beside them, row 0 the title row): loading, saving, adding the first computer
  // selected in the network list, and dropping rows without a computer name.
  void LoadFriends(TPowerStringGrid* Grid);
  void SaveFriends(TPowerStringGrid* Grid);
  void AddSelectedToQuickView(TPowerStringGrid* Grid);
  void RemoveBlankRows(TPowerStringGrid* Grid);
  // Recipient line := the computer names of the marked rows, as comma text.
  void UpdateRecipients(TPowerStringGrid* Grid);

 private:
  bool FWorkgroupsQueried = false;  // the drop-down is listed once per run
};

// The one main window, from start-up to the end of the program.
extern TfrmMain* frmMain;
