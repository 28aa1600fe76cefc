#include "window_fixture.h"

#include "main.h"
#include "qt_app.h"
#include "windows.h"

void WindowPeerTest::SetUp() {
  SambaPeerTest::SetUp();
  if (IsSkipped() || HasFatalFailure()) return;
  EnsureApplication();
  SetCommandInterpreter(QUILLET_BIN_DIR "/cmd");
  SetFriendFolderForTesting(Folder.Path());
}

void WindowPeerTest::TearDown() {
  delete frmMain;
  frmMain = nullptr;
  SetFriendFolderForTesting("");
  SetCommandInterpreter("");
}

void ClickAt(TControl* Control, int X, int Y) {
  Control->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(X, Y));
  Control->Perform(WM_LBUTTONUP, 0, MAKELPARAM(X, Y));
}
