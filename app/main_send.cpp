// Sending from the main window: the send button and Ctrl+Enter in the memo.
#include "main.h"
#include "send.h"
#include "windows.h"

namespace {

// What the send reads and writes of the main window.
class TMainWindowValues : public TSendValues {
 public:
  explicit TMainWindowValues(TfrmMain& Form) : FForm(Form) {}
  AnsiString RecipientLine() override { return FForm.txtComputerList->Text(); }
  AnsiString MessageText() override { return FForm.Memo1->Text(); }
  void SetStatusText(const AnsiString& S) override {
    FForm.StatusBar1->Panels()->Items(0)->SetText(S);
  }

 private:
  TfrmMain& FForm;
};

}  // namespace

void TfrmMain::SendToSelected() {
  TMainWindowValues values(*this);
  ::SendToSelected(values);
}

void TfrmMain::BtnSendClick(TObject* Sender) { SendToSelected(); }

// Ctrl+Enter sends, whatever else is held; the memo still gets the key afterwards.
void TfrmMain::Memo1KeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if ((Shift & ssCtrl) && Key == VK_RETURN) SendToSelected();
}
