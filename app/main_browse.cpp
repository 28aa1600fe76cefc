// The network page: its page button, which lists the workgroups once per run, and the
// workgroup drop-down, which lists the chosen workgroup's computers.
#include "main.h"
#include "main_network.h"

void TfrmMain::SpeedButton2Click(TObject* Sender) {
  BtnWH->SetCaption(Utf8ToAnsi("添加到快捷查看(&W)"));
  Notebook1->SetPageIndex(static_cast<TComponent*>(Sender)->Tag());
  if (FWorkgroupsQueried) return;
  TStringList workgroups;
  if (ListWorkgroups(workgroups)) ComboBox1->Items()->Assign(&workgroups);
  // Tried once, whatever it gave: a failed listing stays empty until the next run.
  FWorkgroupsQueried = true;
}

// A failed listing leaves the computers of the workgroup chosen before.
void TfrmMain::ComboBox1Change(TObject* Sender) {
  TStringList computers;
  if (ListComputers(ComboBox1->Text(), computers)) ListBox1->Items()->Assign(&computers);
}
