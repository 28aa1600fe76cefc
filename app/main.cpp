// The main window: its published fields and methods, creation, layout, the page
// buttons, the maintenance button and its popup items.
#include "main.h"

#include "update.h"

TfrmMain* frmMain = nullptr;

const TClassInfo& TfrmMain::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TfrmMain, TForm>(
      {},
      {
          Field("Panel1", &TfrmMain::Panel1),
          Field("StatusBar1", &TfrmMain::StatusBar1),
          Field("Notebook1", &TfrmMain::Notebook1),
          Field("GrdComputerList", &TfrmMain::GrdComputerList),
          Field("ListBox1", &TfrmMain::ListBox1),
          Field("Panel4", &TfrmMain::Panel4),
          Field("ComboBox1", &TfrmMain::ComboBox1),
          Field("FlatPanel1", &TfrmMain::FlatPanel1),
          Field("Label2", &TfrmMain::Label2),
          Field("Panel3", &TfrmMain::Panel3),
          Field("SpeedButton2", &TfrmMain::SpeedButton2),
          Field("SpeedButton1", &TfrmMain::SpeedButton1),
          Field("FlatPanel3", &TfrmMain::FlatPanel3),
          Field("Memo1", &TfrmMain::Memo1),
          Field("Panel2", &TfrmMain::Panel2),
          Field("RbtnOne", &TfrmMain::RbtnOne),
          Field("RbtnMuti", &TfrmMain::RbtnMuti),
          Field("txtComputerList", &TfrmMain::txtComputerList),
          Field("Bevel1", &TfrmMain::Bevel1),
          Field("PopupMenu1", &TfrmMain::PopupMenu1),
          Field("popBtn1", &TfrmMain::popBtn1),
          Field("N1", &TfrmMain::N1),
          Field("BtnSend", &TfrmMain::BtnSend),
          Field("BtnWH", &TfrmMain::BtnWH),
          Field("PopupMenu2", &TfrmMain::PopupMenu2),
          Field("N2321", &TfrmMain::N2321),
          Field("N31", &TfrmMain::N31),
      },
      {
          Method("FormCreate", &TfrmMain::FormCreate),
          Method("FormResize", &TfrmMain::FormResize),
          Method("SpeedButton1Click", &TfrmMain::SpeedButton1Click),
          Method("SpeedButton2Click", &TfrmMain::SpeedButton2Click),
          Method("BtnSendClick", &TfrmMain::BtnSendClick),
          Method("BtnWHClick", &TfrmMain::BtnWHClick),
          Method("PopupMenu1Popup", &TfrmMain::PopupMenu1Popup),
          Method("PopupMenu2Popup", &TfrmMain::PopupMenu2Popup),
          Method("GrdComputerListClick", &TfrmMain::GrdComputerListClick),
          Method("GrdComputerListDblClick", &TfrmMain::GrdComputerListDblClick),
          Method("ListBox1Click", &TfrmMain::ListBox1Click),
          Method("RbtnOneClick", &TfrmMain::RbtnOneClick),
          Method("RbtnMutiClick", &TfrmMain::RbtnMutiClick),
          Method("popBtn1Click", &TfrmMain::popBtn1Click),
          Method("N1Click", &TfrmMain::N1Click),
          Method("ComboBox1Change", &TfrmMain::ComboBox1Change),
          Method("Memo1KeyDown", &TfrmMain::Memo1KeyDown),
      });
  return info;
}
QUILLET_REGISTER_CLASS(TfrmMain);

void TfrmMain::FormCreate(TObject* Sender) { LoadFriends(GrdComputerList); }

// The recipient line reaches to the send button's panel, which keeps to the right.
void TfrmMain::FormResize(TObject* Sender) {
  txtComputerList->SetWidth(Panel3->Left() - txtComputerList->Left());
}

// The friend page; the button's Tag is the page it shows.
void TfrmMain::SpeedButton1Click(TObject* Sender) {
  BtnWH->SetCaption(Utf8ToAnsi("维护用户(&W)"));
  Notebook1->SetPageIndex(static_cast<TComponent*>(Sender)->Tag());
}

// On the friend page the maintenance button runs the friend dialog; the grid then shows
// what the file holds, however the dialog ended. On the network page it adds the
// selected computer to the friends.
void TfrmMain::BtnWHClick(TObject* Sender) {
  switch (Notebook1->PageIndex()) {
    case 0:
      frmUpdate = NewForm<TfrmUpdate>(nullptr);
      frmUpdate->ShowModal();
      frmMain->LoadFriends(frmMain->GrdComputerList);
      delete frmUpdate;
      frmUpdate = nullptr;
      break;
    case 1: AddSelectedToQuickView(GrdComputerList); break;
    default: break;
  }
}

// The item that repeats the maintenance button shows the button's caption of the page.
void TfrmMain::PopupMenu1Popup(TObject* Sender) { N31->SetCaption(BtnWH->Caption()); }

void TfrmMain::PopupMenu2Popup(TObject* Sender) {
  N2321->SetCaption(BtnWH->Caption());
  N31->SetCaption(BtnWH->Caption());
}
