// The real friend dialog for the tests: the main window first (the dialog loads and
// saves through it), then the dialog made from its form resource, shown and active.
// Keys go to the widget that has the focus in the dialog's grid, the cell editor
// while it is open, as the user's keys do.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mainwindow_fixture.h"
#include "update.h"

class FriendDialogTest : public MainWindowTest {
 protected:
  void TearDown() override;

  // A friend file holding Friends (computer, user) below the title row's blanks.
  void WriteFriends(const std::vector<std::pair<std::string, std::string>>& Friends);
  // The main window (when it is not open yet) and the dialog beside it, not modal.
  void OpenDialog();
  void CloseDialog();

  TPowerStringGrid* Grid() const { return D->GrdComputerList; }
  // Column Col of the dialog's grid over all its rows.
  std::vector<AnsiString> DialogColumn(int Col) const;
  // Puts the current cell on (Col, Row) and the focus on the grid, the editor closed.
  void Start(int Col, int Row);
  // A key as the user presses it, then the characters it queued.
  void PressKey(Qt::Key K, Qt::KeyboardModifiers Modifiers = {});
  // Text typed into the focused widget of the grid.
  void Type(const std::string& Utf8);
  bool EditorOpen() const;
  AnsiString EditorText() const;
  bool EditorTextSelected() const;

  TfrmUpdate* D = nullptr;
};
