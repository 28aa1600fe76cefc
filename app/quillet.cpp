// The program: the main window and the message loop, until the window closes.
#include "forms.h"
#include "main.h"

int main() {
  Application->Initialize();
  Application->CreateForm(frmMain);
  Application->Run();
  return 0;
}
