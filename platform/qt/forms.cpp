// TApplication and TScreen: the message loop, message boxes, the error display.
#include "forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <memory>

#include "msgqueue.h"
#include "qtbridge.h"

namespace {

// Made here when the program has no Qt application of its own.
std::unique_ptr<QApplication> OwnQtApplication;
// The screen outlives the application, whose forms leave the screen as they go.
TScreen TheScreen(nullptr);
TApplication TheApplication(nullptr);

// The texts of Qt's own widgets (the edit and memo context menus) in the language of
// the locale, like every other text of the windows; loaded again when it changes.
void LoadToolkitTranslations() {
  static QTranslator* translator = nullptr;
  static QString loadedFor;
  const QLocale locale;
  if (translator && loadedFor == locale.name()) return;
  if (!translator) translator = new QTranslator;
  QCoreApplication::removeTranslator(translator);
  loadedFor = locale.name();
  if (translator->load(locale, "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

TMessageBoxHandler& MessageBoxHandler() {
  static TMessageBoxHandler handler;
  return handler;
}

struct TBoxButton {
  QMessageBox::StandardButton Button;
  int Id;
};

std::vector<TBoxButton> ButtonsOf(UINT Flags) {
  switch (Flags & 0x0F) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY},
              {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon IconOf(UINT Flags) {
  switch (Flags & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

TApplication* Application = &TheApplication;
TScreen* Screen = &TheScreen;

void SetMessageBoxHandler(TMessageBoxHandler Handler) { MessageBoxHandler() = std::move(Handler); }

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
  SetQuitHandler([this](int ExitCode) { QuitMet(ExitCode); });
}

// Qt does not go down in the program's exit handlers, where its own statics are gone
// already; the forms went at the end of Run.
TApplication::~TApplication() { static_cast<void>(OwnQtApplication.release()); }

void TApplication::Initialize() {
  RegisterStandardClasses();
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static AnsiString exe = ParamStr(0);
    static char* argv[] = {exe.data(), nullptr};
    OwnQtApplication = std::make_unique<QApplication>(argc, argv);
  }
  LoadToolkitTranslations();
  // The program ends when the main form closes or WM_QUIT comes, not with a window.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    app->setQuitOnLastWindowClosed(false);
}

void TApplication::Run() {
  Initialize();
  FTerminated = false;
  if (FMainForm) Guarded([this] { FMainForm->Show(); });
  DispatchQueuedMessages();
  if (!FTerminated) {
    FInLoop = true;
    QApplication::exec();
    FInLoop = false;
  }
  FTerminated = false;
  // The program ends: its forms go while everything is still there.
  DestroyComponents();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::QuitMet(int ExitCode) {
  FTerminated = true;
  // Qt's exit outside its loop would end every loop to come; a modal run outside Run
  // ends by itself.
  if (FInLoop) {
    QCoreApplication::exit(ExitCode);
    return;
  }
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->Modal()) Screen->Forms(i)->SetModalResult(mrCancel);
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents();
  DispatchQueuedMessages();
}

void TApplication::FormGone(TCustomForm* Form) {
  if (FMainForm == Form) FMainForm = nullptr;
}

AnsiString TApplication::ExeName() const { return ParamStr(0); }

AnsiString TApplication::Title() const {
  if (FTitleSet) return FTitle;
  AnsiString name = ExtractFileName(ExeName());
  name = name.substr(0, name.find('.'));
  if (name.empty()) return name;
  std::size_t first = CharLength(name, 0);
  AnsiString head = name.substr(0, first);
  if (first == 1) head = UpperCase(head);
  return head + AnsiLowerCase(name.substr(first));
}

int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, UINT Flags) {
  if (MessageBoxHandler()) return MessageBoxHandler()(Text, Caption, Flags);
  Initialize();
  CancelModes();
  SetCaptureControl(nullptr);
  TCustomForm* owner = Screen->ActiveForm();
  QMessageBox box(IconOf(Flags), AnsiToQString(Caption), AnsiToQString(Text),
                  QMessageBox::NoButton, owner ? owner->Widget() : nullptr);
  std::vector<TBoxButton> buttons = ButtonsOf(Flags);
  for (const TBoxButton& b : buttons) box.addButton(b.Button);
  std::size_t def = (Flags >> 8) & 0x0F;
  if (def < buttons.size()) box.setDefaultButton(buttons[def].Button);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const TBoxButton& b : buttons)
    if (clicked && box.standardButton(clicked) == b.Button) return b.Id;
  return buttons.size() == 1 ? buttons[0].Id : IDCANCEL;
}

void TApplication::HandleException(Exception& E) {
  if (dynamic_cast<EAbort*>(&E)) return;
  if (OnException)
    OnException(this, E);
  else
    ShowException(E);
}

void TApplication::ShowException(Exception& E) {
  AnsiString text = E.Message();
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  MessageBox(text, Title(), MB_OK | MB_ICONSTOP);
}

// --- TScreen ---------------------------------------------------------------------------------

int TScreen::Width() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

int TScreen::Height() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

TWinControl* TScreen::ActiveControl() const {
  return FActiveForm ? FActiveForm->ActiveControl() : nullptr;
}

void TScreen::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  bool had = FCursor != crDefault;
  FCursor = Value;
  if (Value == crDefault)
    QGuiApplication::restoreOverrideCursor();
  else if (had)
    QGuiApplication::changeOverrideCursor(QtCursorOf(Value));
  else
    QGuiApplication::setOverrideCursor(QtCursorOf(Value));
}

void TScreen::RemoveForm(TCustomForm* Form) {
  std::erase(FForms, Form);
  if (FActiveForm == Form) FActiveForm = nullptr;
}
