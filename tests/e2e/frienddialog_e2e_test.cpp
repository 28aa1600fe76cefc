// The friend dialog against the real peer: the peer is added as a friend in the dialog,
// saved and the dialog closed; the main window shows the new friend, and a click on it
// and the send button deliver the memo to the peer. Keys reach the dialog as Qt's key
// events, clicks go down the controls' message path.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "e2e_text.h"
#include "forms.h"
#include "main.h"
#include "samba_peer.h"
#include "update.h"
#include "window_fixture.h"
#include "windows.h"

namespace {

using namespace std::chrono_literals;

void ClickCell(TStringGrid* Grid, int Col, int Row) {
  const TRect r = Grid->CellRect(Col, Row);
  ClickAt(Grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// A key press and release on the grid's editor while it is open, else on the grid;
// then the characters it queued.
void Key(TStringGrid* Grid, int QtKey, const QString& Text = {}) {
  const TInplaceEdit* editor = Grid->InplaceEditor();
  QWidget* target = Grid->EditorMode() && editor && editor->Visible() ? editor->Widget()
                                                                       : Grid->Widget();
  QKeyEvent press(QEvent::KeyPress, QtKey, Qt::NoModifier, Text);
  QKeyEvent release(QEvent::KeyRelease, QtKey, Qt::NoModifier, Text);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
  Application->ProcessMessages();
}

void Type(TStringGrid* Grid, const std::string& Ascii) {
  for (const char ch : Ascii) Key(Grid, QChar(ch).toUpper().unicode(), QString(QChar(ch)));
}

class FriendDialogE2ETest : public WindowPeerTest {
 protected:
  void SetUp() override {
    WindowPeerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    SetMessageBoxHandler([this](const AnsiString& Text, const AnsiString&, UINT) {
      Boxes.push_back(Text);
      return IDOK;
    });
  }
  void TearDown() override {
    WindowPeerTest::TearDown();  // the window goes while the boxes are still recorded
    SetMessageBoxHandler(nullptr);
  }

  std::vector<AnsiString> Boxes;
};

TEST_F(FriendDialogE2ETest, AFriendAddedInTheDialogGetsTheMessage) {
  frmMain = NewForm<TfrmMain>(nullptr);
  TfrmMain* w = frmMain;
  w->Show();

  // In the dialog's modal run: the peer's name and a user name typed into the empty
  // friend row, then save, which closes the dialog.
  bool ran = false;
  std::function<void(int)> whenUp = [&](int tries) {
    QTimer::singleShot(10, [&, tries] {
      if (!frmUpdate || !frmUpdate->Visible()) {
        if (tries > 0) whenUp(tries - 1);
        return;
      }
      ran = true;
      TPowerStringGrid* g = frmUpdate->GrdComputerList;
      g->SetFocus();
      Type(g, SambaPeer::NetbiosName);  // the first key opens the editor on (0, 1)
      Key(g, Qt::Key_Escape);
      Key(g, Qt::Key_Right);
      Type(g, "peer user");
      Key(g, Qt::Key_Return, "\r");      // appends an empty row and closes the editor
      ClickAt(frmUpdate->FlatButton1, 10, 10);
    });
  };
  whenUp(300);
  ClickAt(w->BtnWH, 10, 10);
  ASSERT_TRUE(ran);
  ASSERT_EQ(Boxes, std::vector<AnsiString>{Cp936("保存成功！")});
  EXPECT_EQ(frmUpdate, nullptr);

  TPowerStringGrid* grid = w->GrdComputerList;
  ASSERT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(1, 1), SambaPeer::NetbiosName);
  EXPECT_EQ(grid->Cells(2, 1), "peer user");

  ClickCell(grid, 1, 1);
  EXPECT_EQ(w->txtComputerList->Text(), SambaPeer::NetbiosName);
  const AnsiString message = Cp936(std::string("From a friend: ") + kChineseText);
  w->Memo1->SetText(message);
  ClickAt(w->BtnSend, 10, 10);

  const ArrivedMessages arrived =
      Peer().WaitForMessages([](const ArrivedMessages& m) { return !m.empty(); }, 30s);
  EXPECT_EQ(TextsInCp936(arrived), std::vector<std::string>{message});
}

}  // namespace
