// Base of the end-to-end tests of the program's windows against the real peer: the
// application, the real command interpreter, code page 936, and a friend folder of the
// test's own that is the current folder too; the main window goes with the test.
#pragma once

#include "controls.h"
#include "samba_peer.h"
#include "test_util.h"

class WindowPeerTest : public SambaPeerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  CodePageScope CodePage{936};
  TempDir Folder;
  ChangeDir Into{Folder.Path()};
};

// A left click at a client point of Control, down the control's message path.
void ClickAt(TControl* Control, int X, int Y);
