// The real main window for the tests, shown and active on the window system (xcb under
// Xvfb; Qt's offscreen platform without a display), with a friend file folder of the
// test's own, code page 936, the message boxes recorded instead of shown, and a
// scripted network in place of the real one (by default no network at all).
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main.h"
#include "scripted_network.h"
#include "test_util.h"

struct ShownBox {
  AnsiString Text, Caption;
  UINT Flags = 0;
};

// What the user saw in the add path's prompt.
struct Prompt {
  AnsiString Caption, Text;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string FriendFile() const { return Folder.File("friendinfo.ini"); }
  void WriteFriendFile(const std::string& Bytes) const { WriteFileBytes(FriendFile(), Bytes); }
  std::string FriendFileBytes() const { return ReadFileBytes(FriendFile()); }

  // Creates the window (its creation loads the friend file), shows it and waits until
  // it is the active window.
  void Open();

  // Input as the user gives it, at a client point of a control.
  static void Click(TControl* Control, TPoint At, Qt::MouseButton Button = Qt::LeftButton,
                    Qt::KeyboardModifiers Modifiers = {});
  static void DoubleClick(TControl* Control, TPoint At);
  // Keys to the control, which takes the focus first; the widget that has it.
  static void Key(TWinControl* Control, Qt::Key K, Qt::KeyboardModifiers Modifiers = {});
  static QWidget* KeyTarget(TWinControl* Control);
  // The middle of a cell of Grid, and of a friend grid cell, and a click there.
  static TPoint CellPoint(TCustomGrid* Grid, int Col, int Row);
  TPoint CellPoint(int Col, int Row) const { return CellPoint(W->GrdComputerList, Col, Row); }
  void ClickCell(int Col, int Row) { Click(W->GrdComputerList, CellPoint(Col, Row)); }
  // The middle of a network list item.
  TPoint ItemPoint(int Index) const;

  // Runs Fn once a modal window is up, from inside its modal loop.
  static void WhenModal(std::function<void(QWidget*)> Fn, int Tries = 200);
  // Answers the next InputQuery: types Answer and presses Enter, or presses Esc when
  // there is no answer. The dialog's caption and prompt are kept in Asked.
  void AnswerPrompt(std::optional<std::string> Answer);
  // Opens the popup menu of Control with a right click at At and gives its item
  // captions, then chooses the item at Choose (or closes the menu for -1).
  static std::vector<AnsiString> PopupAt(TControl* Control, TPoint At, int Choose = -1);
  // The same for the notebook's popup menu, on the page that shows.
  std::vector<AnsiString> PopupItems(int Choose = -1);

  // Column Col of the friend grid over all its rows.
  std::vector<AnsiString> Column(int Col) const;
  static AnsiString Mark() { return A("√"); }

  CodePageScope CodePage{936};
  TempDir Folder;
  TScriptedNetwork Net;
  TScriptedNetworkScope NetScope{Net};
  TfrmMain* W = nullptr;
  std::vector<ShownBox> Boxes;
  std::vector<Prompt> Asked;
};
