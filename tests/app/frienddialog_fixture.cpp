#include "frienddialog_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>

#include "forms.h"
#include "grids.h"

void FriendDialogTest::TearDown() {
  CloseDialog();
  MainWindowTest::TearDown();
}

void FriendDialogTest::WriteFriends(
    const std::vector<std::pair<std::string, std::string>>& Friends) {
  AnsiString computers = "\" \"", users = "\" \"";
  for (const auto& [computer, user] : Friends) {
    computers += "," + CommaTextItem(A(computer.c_str()));
    users += "," + CommaTextItem(A(user.c_str()));
  }
  WriteFriendFile("[frindinfo]\r\ncount=" + IntToStr(static_cast<int>(Friends.size()) + 1) +
                  "\r\ncomputerlist=" + computers + "\r\nuserlist=" + users + "\r\n");
}

void FriendDialogTest::OpenDialog() {
  if (!W) Open();
  D = NewForm<TfrmUpdate>(nullptr);
  frmUpdate = D;
  D->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(D->Widget()));
  D->Widget()->activateWindow();
  (void)QTest::qWaitForWindowActive(D->Widget(), 500);
}

void FriendDialogTest::CloseDialog() {
  delete D;
  D = nullptr;
  frmUpdate = nullptr;
}

std::vector<AnsiString> FriendDialogTest::DialogColumn(int Col) const {
  std::vector<AnsiString> cells;
  for (int r = 0; r < Grid()->RowCount(); ++r) cells.push_back(Grid()->Cells(Col, r));
  return cells;
}

void FriendDialogTest::Start(int Col, int Row) {
  Grid()->SetEditorMode(false);
  Grid()->SetCol(Col);
  Grid()->SetRow(Row);
  Grid()->SetFocus();
  QApplication::processEvents();
}

void FriendDialogTest::PressKey(Qt::Key K, Qt::KeyboardModifiers Modifiers) {
  QWidget* target = KeyTarget(Grid());
  if (EditorOpen()) target = Grid()->InplaceEditor()->Widget();
  QTest::keyClick(target, K, Modifiers);
  Application->ProcessMessages();
}

void FriendDialogTest::Type(const std::string& Utf8) {
  QWidget* target = EditorOpen() ? Grid()->InplaceEditor()->Widget() : KeyTarget(Grid());
  for (const QChar ch : QString::fromStdString(Utf8)) {
    if (ch.unicode() < 0x80) {
      QTest::keyClicks(target, QString(ch));
    } else {
      // What the input method hands over for a character no key makes.
      QInputMethodEvent commit;
      commit.setCommitString(QString(ch));
      QApplication::sendEvent(target, &commit);
    }
    Application->ProcessMessages();
  }
}

bool FriendDialogTest::EditorOpen() const {
  const TInplaceEdit* editor = Grid()->InplaceEditor();
  return Grid()->EditorMode() && editor && editor->Visible();
}

AnsiString FriendDialogTest::EditorText() const {
  return Grid()->InplaceEditor() ? Grid()->InplaceEditor()->Text() : AnsiString();
}

bool FriendDialogTest::EditorTextSelected() const {
  const TInplaceEdit* editor = Grid()->InplaceEditor();
  return editor && editor->SelStart() == 0 &&
         editor->SelLength() == static_cast<int>(editor->Text().size());
}
