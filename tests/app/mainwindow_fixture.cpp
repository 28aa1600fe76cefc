#include "mainwindow_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "qt_app.h"
#include "forms.h"
#include "stdctrls.h"

namespace {

// The widget under a client point of a control, and the point in its coordinates.
QWidget* WidgetAt(TControl* Control, TPoint At, QPoint& Local) {
  const TPoint screen = Control->ClientToScreen(At);
  const QPoint global(screen.X, screen.Y);
  QWidget* top = Control->Widget()->window();
  QWidget* target = top->childAt(top->mapFromGlobal(global));
  if (!target) target = top;
  Local = target->mapFromGlobal(global);
  return target;
}

TCustomForm* FormOfWidget(QWidget* Widget) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->Widget() == Widget) return Screen->Forms(i);
  return nullptr;
}

}  // namespace

void MainWindowTest::WhenModal(std::function<void(QWidget*)> Fn, int Tries) {
  QTimer::singleShot(10, [Fn, Tries] {
    if (QWidget* modal = QApplication::activeModalWidget()) return Fn(modal);
    if (Tries > 0) WhenModal(Fn, Tries - 1);
  });
}

void MainWindowTest::SetUp() {
  EnsureApplication();
  SetFriendFolderForTesting(Folder.Path());
  Net.Containers[""].Open = ERROR_NO_NETWORK;
  SetMessageBoxHandler([this](const AnsiString& Text, const AnsiString& Caption, UINT Flags) {
    Boxes.push_back({Text, Caption, Flags});
    return IDOK;
  });
}

void MainWindowTest::TearDown() {
  delete W;
  frmMain = nullptr;
  SetMessageBoxHandler(nullptr);
  SetFriendFolderForTesting("");
}

void MainWindowTest::Open() {
  W = NewForm<TfrmMain>(nullptr);
  frmMain = W;
  W->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(W->Widget()));
  // Other test programs on the display may take its focus at any time: the input
  // below goes to the widgets themselves, so activation is not waited for long.
  W->Widget()->activateWindow();
  (void)QTest::qWaitForWindowActive(W->Widget(), 500);
}

void MainWindowTest::Click(TControl* Control, TPoint At, Qt::MouseButton Button,
                           Qt::KeyboardModifiers Modifiers) {
  QPoint local;
  QWidget* target = WidgetAt(Control, At, local);
  QTest::mouseClick(target, Button, Modifiers, local);
}

void MainWindowTest::DoubleClick(TControl* Control, TPoint At) {
  QPoint local;
  QWidget* target = WidgetAt(Control, At, local);
  // QTest's double click on a widget is its second press alone; the user's first
  // press and release come before it.
  QTest::mouseClick(target, Qt::LeftButton, {}, local);
  QTest::mouseDClick(target, Qt::LeftButton, {}, local);
}

QWidget* MainWindowTest::KeyTarget(TWinControl* Control) {
  Control->SetFocus();
  QWidget* own = Control->Widget();
  QWidget* focus = own->window()->focusWidget();
  return focus && (focus == own || own->isAncestorOf(focus)) ? focus : own;
}

void MainWindowTest::Key(TWinControl* Control, Qt::Key K, Qt::KeyboardModifiers Modifiers) {
  QTest::keyClick(KeyTarget(Control), K, Modifiers);
}

TPoint MainWindowTest::CellPoint(TCustomGrid* Grid, int Col, int Row) {
  const TRect r = Grid->CellRect(Col, Row);
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

TPoint MainWindowTest::ItemPoint(int Index) const {
  const TRect r = W->ListBox1->ItemRect(Index);
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

void MainWindowTest::AnswerPrompt(std::optional<std::string> Answer) {
  WhenModal([this, Answer](QWidget* modal) {
    TCustomForm* form = FormOfWidget(modal);
    TEdit* edit = nullptr;
    Prompt p;
    if (form) {
      p.Caption = form->Caption();
      for (int i = 0; i < form->ComponentCount(); ++i) {
        if (auto* label = dynamic_cast<TLabel*>(form->Components(i))) p.Text = label->Caption();
        if (auto* e = dynamic_cast<TEdit*>(form->Components(i))) edit = e;
      }
    }
    Asked.push_back(p);
    QWidget* target = edit ? edit->Widget() : modal;
    (void)QTest::qWaitFor([target] { return target->window()->focusWidget() == target; }, 1000);
    if (Answer) {
      QTest::keyClicks(target, QString::fromStdString(AnsiToUtf8(*Answer)));
      Application->ProcessMessages();  // the typed characters wait in the message queue
      QTest::keyClick(target, Qt::Key_Return);
    } else {
      QTest::keyClick(target, Qt::Key_Escape);
    }
  });
}

std::vector<AnsiString> MainWindowTest::PopupAt(TControl* Control, TPoint At, int Choose) {
  std::vector<AnsiString> captions;
  Click(Control, At, Qt::RightButton);
  QMenu* menu = nullptr;
  (void)QTest::qWaitFor([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr;
  });
  if (!menu) return captions;
  const QList<QAction*> actions = menu->actions();
  for (QAction* a : actions) captions.push_back(Utf8ToAnsi(a->text().toStdString()));
  if (Choose >= 0 && Choose < actions.size()) actions[Choose]->trigger();
  menu->close();
  return captions;
}

std::vector<AnsiString> MainWindowTest::PopupItems(int Choose) {
  TControl* target =
      W->Notebook1->PageIndex() == 0 ? static_cast<TControl*>(W->GrdComputerList) : W->ListBox1;
  return PopupAt(target, {20, target->Height() - 10}, Choose);
}

std::vector<AnsiString> MainWindowTest::Column(int Col) const {
  std::vector<AnsiString> cells;
  for (int r = 0; r < W->GrdComputerList->RowCount(); ++r)
    cells.push_back(W->GrdComputerList->Cells(Col, r));
  return cells;
}
