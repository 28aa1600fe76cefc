// Forms and the application: TApplication with the global Application (the message
// loop, the main form, message boxes and the default error display), TCustomForm /
// TForm (top-level windows made from their embedded form resource, modal runs, the
// active control) and TScreen with the global Screen.
#pragma once

#include <functional>
#include <vector>

#include "controls.h"
#include "sysutils.h"
#include "typinfo.h"

enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
  poDesktopCenter, poMainFormCenter, poOwnerFormCenter,
};
QUILLET_ENUM_INFO(TPosition, "poDesigned", "poDefault", "poDefaultPosOnly",
                  "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter",
                  "poMainFormCenter", "poOwnerFormCenter")

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
QUILLET_ENUM_INFO(TBorderIcon, "biSystemMenu", "biMinimize", "biMaximize", "biHelp")
using TBorderIcons = unsigned;  // bit n: TBorderIcon n

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;

// Message box flags and answers.
constexpr UINT MB_OK = 0x00;
constexpr UINT MB_OKCANCEL = 0x01;
constexpr UINT MB_ABORTRETRYIGNORE = 0x02;
constexpr UINT MB_YESNOCANCEL = 0x03;
constexpr UINT MB_YESNO = 0x04;
constexpr UINT MB_RETRYCANCEL = 0x05;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONERROR = MB_ICONSTOP;
constexpr UINT MB_ICONHAND = MB_ICONSTOP;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TExceptionEvent = std::function<void(TObject* Sender, Exception& E)>;

// A top-level window. Make one with NewForm<TFormClass>(Owner) (or
// Application->CreateForm): its embedded form resource, found by class name, is
// applied once the object is whole, and then OnCreate fires.
class TCustomForm : public TWinControl {
  QUILLET_CLASS(TCustomForm)

 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  // Applies the form resource of the form's class (when there is one) and fires
  // OnCreate; NewForm calls it. Runs once.
  virtual void AfterConstruction();

  // The control that has (or, while the form is not active, will get) the focus.
  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* Control);
  // Makes Control the active control, focusing it when the form is active.
  void FocusControl(TWinControl* Control);
  // The form is the active window.
  bool Active() const;

  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  bool OldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
  // Held for the form resource; keys do not go to the form first.
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }
  // What the form was designed at; kept and stored, bounds are in pixels at 96 dpi.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
  int TextHeight() const { return FTextHeight; }
  void SetTextHeight(int Value) { FTextHeight = Value; }

  void Show();
  void Hide() { SetVisible(false); }
  // Asks OnCloseQuery, then OnClose decides: hidden (the main form: the program ends),
  // freed later, or left open. A modal form ends its modal run with mrCancel instead.
  void Close();
  virtual bool CloseQuery();
  // Shows the form with every other window disabled until ModalResult turns non-zero
  // (a button with a ModalResult, Close, or code) and returns that result.
  int ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value);
  bool Modal() const { return FModal; }
  // Frees the form once the message being handled is done.
  void Release();

  void Dispatch(TMessage& Message) override;
  std::vector<TComponent*> GetChildren(TComponent* Root) const override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // For the controls: the focus moved to Control (WM_SETFOCUS), or Control leaves.
  void SetFocusedControl(TWinControl* Control);
  void ControlRemoved(TControl* Control);

 protected:
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  void Loaded() override;

 private:
  void CloseModal();
  void PlaceOnShow();
  void ApplyBorder();
  void Activated(bool Active);
  void DialogKey(TMessage& Message);

  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusedControl = nullptr;
  TPosition FPosition = poDesigned;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
  bool FAutoSize = false;
  bool FOldCreateOrder = false;
  bool FKeyPreview = false;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
  bool FConstructed = false;
  bool FModal = false;
  bool FWindowSized = false;  // the first showing sized the window
  TModalResult FModalResult = mrNone;
  class QEventLoop* FModalLoop = nullptr;
};

class TForm : public TCustomForm {
  QUILLET_CLASS(TForm)

 public:
  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

// The form Control sits on, or nullptr.
TCustomForm* GetParentForm(const TControl* Control);

// A form of class F with its resource applied and OnCreate fired.
template <class F>
F* NewForm(TComponent* AOwner) {
  F* form = new F(AOwner);
  form->AfterConstruction();
  return form;
}

// Registers the platform's control classes so form resources can name them;
// TApplication::Initialize calls it.
void RegisterStandardClasses();

// The program: its message loop, its main form, message boxes and error display.
class TApplication : public TComponent {
  QUILLET_CLASS(TApplication)

 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  // Makes the Qt application when there is none yet (with the program's arguments).
  void Initialize();
  // A form of class F owned by the application; the first becomes the main form.
  template <class F>
  void CreateForm(F*& Reference) {
    Initialize();
    Reference = new F(this);
    if (!FMainForm) FMainForm = Reference;
    Reference->AfterConstruction();
  }
  // Shows the main form and runs the message loop until the program is terminated
  // (the main form closed, or WM_QUIT met). Then the forms the application owns are
  // freed, as at the end of the program, and Run returns.
  void Run();
  // Ends the message loop: posts WM_QUIT.
  void Terminate();
  // WM_QUIT was met and the loop is ending (modal runs end with it).
  bool Terminated() const { return FTerminated; }
  // Handles every waiting event and queued message, then returns.
  void ProcessMessages();

  TCustomForm* MainForm() const { return FMainForm; }
  // The executable's file name up to its first dot, first letter upper case, the rest
  // lower case ("quillet" -> "Quillet"), until set.
  AnsiString Title() const;
  void SetTitle(const AnsiString& Value) { FTitle = Value; FTitleSet = true; }
  AnsiString ExeName() const;

  // A message box; Flags: one MB_OK.. button set, an icon, a default button. Returns
  // the ID.. of the button chosen (IDCANCEL when closed).
  int MessageBox(const AnsiString& Text, const AnsiString& Caption, UINT Flags = MB_OK);
  // What the platform does with an exception that escaped an event handler:
  // OnException when set, else ShowException; EAbort is silent.
  void HandleException(Exception& E);
  // The default error display: the text (with a full stop appended when its last
  // character sorts after '.') in a box with the stop icon, OK, and Title as caption.
  void ShowException(Exception& E);

  TExceptionEvent OnException;

  // The loop met WM_QUIT (the queue's quit handler).
  void QuitMet(int ExitCode);
  void FormGone(TCustomForm* Form);

 private:
  TCustomForm* FMainForm = nullptr;
  AnsiString FTitle;
  bool FTitleSet = false;
  bool FTerminated = false;
  bool FInLoop = false;  // in Qt's loop (Run)
};

extern TApplication* Application;

// For tests: what message boxes answer instead of showing (nullptr: show them).
using TMessageBoxHandler =
    std::function<int(const AnsiString& Text, const AnsiString& Caption, UINT Flags)>;
void SetMessageBoxHandler(TMessageBoxHandler Handler);

// The screen: its size, the forms and which of them is active.
class TScreen : public TComponent {
  QUILLET_CLASS(TScreen)

 public:
  explicit TScreen(TComponent* AOwner) : TComponent(AOwner) {}
  int Width() const;
  int Height() const;
  int PixelsPerInch() const { return 96; }
  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCustomForm* Forms(int Index) const { return FForms.at(static_cast<std::size_t>(Index)); }
  TCustomForm* ActiveForm() const { return FActiveForm; }
  TWinControl* ActiveControl() const;
  // crDefault, or a cursor shown over every window (crHourGlass while busy).
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);

  void AddForm(TCustomForm* Form) { FForms.push_back(Form); }
  void RemoveForm(TCustomForm* Form);
  void SetActiveForm(TCustomForm* Form) { FActiveForm = Form; }

 private:
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
  TCursor FCursor = crDefault;
};

extern TScreen* Screen;
