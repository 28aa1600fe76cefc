// TCustomForm: a top-level window made from its form resource, its active control,
// closing, and modal runs.
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "forms.h"
#include "msgqueue.h"
#include "qtbridge.h"
#include "streaming.h"

namespace {

// Forms alive, for the work a form leaves for later (Release) and for modal runs that
// must notice the form went away.
std::vector<const TCustomForm*>& LiveForms() {
  // Made on the first call, so a form built while other statics are still being set up finds the
  // list ready.
  static std::vector<const TCustomForm*> forms;
  return forms;
}

// Compares addresses and never looks into the form, so a pointer to a form already deleted may be
// passed.
bool IsLive(const TCustomForm* Form) {
  auto& forms = LiveForms();
  return std::find(forms.begin(), forms.end(), Form) != forms.end();
}

}  // namespace

// Climbs to the topmost parent and casts that one. A form without a parent is its own answer; null
// comes back for a null Control or when the chain ends in something other than a form.
TCustomForm* GetParentForm(const TControl* Control) {
  const TControl* c = Control;
  while (c && c->Parent()) c = c->Parent();
  return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(c));
}

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  LiveForms().push_back(this);
  SetControlStyle(ControlStyle() | csAcceptsControls);
  MakeTopLevel(this, false, false);
  SetVisible(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
  // The screen and LiveForms hold plain pointers, which the destructor has to take back.
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  // OnDestroy runs only for a form that AfterConstruction has reached, and first of all, while the
  // form is still listed and known to the screen.
  if (FConstructed) Guarded([this] { DoDestroy(); });
  std::erase(LiveForms(), this);
  // The loop is a local of a ShowModal still on the stack. Once it exits, ShowModal finds the form
  // missing from LiveForms and returns without touching a member.
  if (FModalLoop) FModalLoop->exit();
  Screen->RemoveForm(this);
  Application->FormGone(this);
}

// The flag goes up first, so a second call neither reads the resource nor raises OnCreate again.
// The resource comes before OnCreate, whose handler can then count on the controls and properties
// read from it.
void TCustomForm::AfterConstruction() {
  if (FConstructed) return;
  FConstructed = true;
  ReadFormResource(this);
  DoCreate();
}

void TCustomForm::DoCreate() {
  // An error in OnCreate is shown; the form is made all the same.
  Guarded([this] {
    if (OnCreate) OnCreate(this);
  });
}

void TCustomForm::DoDestroy() {
  if (OnDestroy) OnDestroy(this);
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  // SetAutoSize only notes the wish while csLoading is set, so the measuring is asked for again
  // here.
  if (FAutoSize) SetAutoSize(true);
}

// Joins the two lists without repeats: with components {A, B} and controls {B, C} the result is A,
// B, C.
std::vector<TComponent*> TCustomForm::GetChildren(TComponent* Root) const {
  std::vector<TComponent*> children = TComponent::GetChildren(Root);
  std::vector<TComponent*> controls = TWinControl::GetChildren(Root);
  for (TComponent* c : controls)
    if (std::find(children.begin(), children.end(), c) == children.end()) children.push_back(c);
  return children;
}

// --- Border and place ---------------------------------------------------------------------

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  FBorderStyle = Value;
  // A visible form only stores the value; the border follows at the next showing, since changed
  // flags would replace the window under the user.
  if (!Visible()) ApplyBorder();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
  FBorderIcons = Value;
  if (!Visible()) ApplyBorder();
}

// Builds the whole set of window flags from the style and the icons, where FBorderIcons has one
// bit for each icon. CustomizeWindowHint drops Qt's default decorations, so the title, menu and
// buttons must each be asked for by name.
void TCustomForm::ApplyBorder() {
  QWidget* w = Widget();
  Qt::WindowFlags f = Qt::Window;
  switch (FBorderStyle) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsDialog: f = Qt::Dialog; break;
    case bsToolWindow: case bsSizeToolWin: f = Qt::Tool; break;
    default: break;
  }
  if (FBorderStyle != bsNone) {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (FBorderIcons & (1u << biSystemMenu)) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (FBorderStyle != bsDialog && FBorderStyle != bsToolWindow && FBorderStyle != bsSizeToolWin) {
      if (FBorderIcons & (1u << biMinimize)) f |= Qt::WindowMinimizeButtonHint;
      if (FBorderIcons & (1u << biMaximize)) f |= Qt::WindowMaximizeButtonHint;
    }
  }
  // setWindowFlags hides the window even when nothing differs, so equal flags must stop here.
  if (w->windowFlags() == f) return;
  Qt::WindowModality modality = w->windowModality();  // new flags make a new window
  w->setWindowFlags(f);
  w->setWindowModality(modality);
}

// Centres the form on another form or on the screen; other positions keep the bounds they have. A
// 320 by 240 form on a 1920 by 1080 screen lands at (1920 - 320) / 2 = 800 and (1080 - 240) / 2 =
// 420.
void TCustomForm::PlaceOnShow() {
  const TCustomForm* around = nullptr;
  switch (FPosition) {
    case poMainFormCenter: around = Application->MainForm(); break;
    case poOwnerFormCenter: around = dynamic_cast<const TCustomForm*>(Owner()); break;
    case poScreenCenter: case poDesktopCenter: break;
    default: return;
  }
  // A hidden form is no useful centre, nor is this form itself, as when the main form asks for
  // poMainFormCenter; both fall back to the screen, like an owner that is not a form.
  if (around == this || (around && !around->Visible())) around = nullptr;
  TRect r = around ? around->BoundsRect() : Rect(0, 0, Screen->Width(), Screen->Height());
  SetBounds(r.Left + (r.Width() - Width()) / 2, r.Top + (r.Height() - Height()) / 2, Width(),
            Height());
}

// Fits the client area to the right and bottom edges of the visible controls. With one at Left 10,
// Width 100 and another at Left 60, Width 80, the width becomes max(110, 140) = 140. It measures
// once per call and does not follow later moves.
void TCustomForm::SetAutoSize(bool Value) {
  FAutoSize = Value;
  if (!Value || (ComponentState() & csLoading)) return;
  int w = 0, h = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    w = std::max(w, c->Left() + c->Width());
    h = std::max(h, c->Top() + c->Height());
  }
  // Without visible controls the size stays, instead of shrinking to nothing.
  if (w > 0 && h > 0) SetClientSize(w, h);
}

// --- Showing, closing, modal runs --------------------------------------------------------------

void TCustomForm::Show() {
  SetVisible(true);
  Widget()->raise();
  Widget()->activateWindow();
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  // A modal form only gets its result here. CloseModal, called from ShowModal, puts the questions
  // of CloseQuery and OnClose, so asking here too would ask twice.
  if (FModal) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  // For the main form each action but caNone ends the program, so hiding or minimizing applies to
  // other forms only.
  if (Application->MainForm() == this)
    Application->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    Widget()->showMinimized();
  else
    Release();
}

// Deletes from the event loop rather than at once, so a form may call this in its own event
// handler. The form may be gone before the timer fires, through its owner or an earlier Release,
// hence the look at LiveForms.
void TCustomForm::Release() {
  const TCustomForm* self = this;
  QTimer::singleShot(0, [self] {
    if (IsLive(self)) delete self;
  });
}

// Setting mrNone, or a result outside a modal run, only stores the value.
void TCustomForm::SetModalResult(TModalResult Value) {
  FModalResult = Value;
  if (Value != mrNone && FModalLoop) {
    FModalLoop->exit();
    InterruptDispatch();
  }
}

// Asks whether the modal run may end with the result already set. A refusal by OnCloseQuery, or
// caNone from OnClose, puts the result back to mrNone, and ShowModal goes on waiting. With caFree
// the deletion is deferred, so ShowModal can still use its members to finish.
void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone)
    FModalResult = mrNone;
  else if (action == caFree)
    Release();
}

// Runs a nested event loop until a result is set and CloseModal lets it stand. Handlers run inside
// may delete this form, so LiveForms is asked after the dispatch and after the loop, before
// members are read again.
int TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || FModal)
    throw EInvalidOperation("Cannot make a visible window modal");
  CancelModes();
  SetCaptureControl(nullptr);
  TCustomForm* previous = Screen->ActiveForm();
  FModal = true;
  FModalResult = mrNone;
  Widget()->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  FModalLoop = &loop;
  Show();
  while (true) {
    DispatchQueuedMessages();
    if (!IsLive(this)) return mrCancel;
    // A result set during the dispatch above came before exec, and exit on a loop not yet running
    // is lost; so the result is tested here before waiting.
    if (FModalResult == mrNone && !Application->Terminated()) loop.exec();
    if (!IsLive(this)) return mrCancel;
    if (Application->Terminated()) FModalResult = mrCancel;
    if (FModalResult != mrNone) Guarded([this] { CloseModal(); });
    if (FModalResult != mrNone) break;
  }
  FModalLoop = nullptr;
  Hide();
  Widget()->setWindowModality(Qt::NonModal);
  FModal = false;
  // The earlier form may have been deleted during the run, so IsLive must come before the call to
  // Visible.
  if (previous && previous != this && IsLive(previous) && previous->Visible())
    previous->Widget()->activateWindow();
  return FModalResult;
}

bool TCustomForm::Active() const { return Widget() && Widget()->isActiveWindow(); }

// --- The active control -------------------------------------------------------------------------

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (FActiveControl == Control) return;
  bool loading = ComponentState() & csLoading;
  // The control must lie on this form, not be the form itself, and be able to take the focus. That
  // last test waits while loading, when only the pointer is kept and Activated gives the focus
  // later.
  if (Control && (Control == this || GetParentForm(Control) != this ||
                  (!loading && !Control->CanFocus())))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  FActiveControl = Control;
  // Qt gives the focus to the window's focus widget when the window becomes active.
  if (Control && !loading) {
    Control->HandleNeeded();
    Control->Widget()->setFocus(Qt::OtherFocusReason);
  }
}

void TCustomForm::FocusControl(TWinControl* Control) {
  SetActiveControl(Control);
  // SetActiveControl returns early when Control is already the active one, though the focus may
  // have moved elsewhere, so it is asked for again.
  if (Control && Active() && !Control->Focused()) Control->Widget()->setFocus(Qt::OtherFocusReason);
}

void TCustomForm::SetFocusedControl(TWinControl* Control) {
  TWinControl* old = FFocusedControl;
  // Stored before the early return, so the active control follows even when the focused one has
  // not changed.
  FActiveControl = Control;
  if (old == Control) return;
  // Set before the messages go out, so exit and enter handlers already see the new state. Going
  // from edit E1 on panel A to E2 on panel B sends exit to E1 and A, then enter to B and E2; a
  // panel holding both edits hears neither.
  FFocusedControl = Control;
  // Exit from the controls that lose the focus, inner first; enter the ones that get
  // it, outer first.
  for (TWinControl* p = old; p && p != this; p = p->Parent()) {
    if (p->ContainsControl(Control)) break;
    p->Perform(CM_EXIT, 0, 0);
  }
  // The climb collects the inner control first, so the list is walked backwards to enter the outer
  // one first.
  std::vector<TWinControl*> entered;
  for (TWinControl* p = Control; p && p != this; p = p->Parent()) {
    if (old && p->ContainsControl(old)) break;
    entered.push_back(p);
  }
  for (auto it = entered.rbegin(); it != entered.rend(); ++it) (*it)->Perform(CM_ENTER, 0, 0);
  TMessage m = MakeMessage(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
  Broadcast(m);
}

// By the parent chain alone: a control removed by its own destructor is no longer a
// TWinControl to a dynamic_cast, yet it may be the active control.
void TCustomForm::ControlRemoved(TControl* Control) {
  // True when Control is C or one of its ancestors, so removing a panel also clears an active
  // control inside it.
  auto inside = [Control](const TControl* C) {
    for (; C; C = C->Parent())
      if (C == Control) return true;
    return false;
  };
  if (inside(FActiveControl)) FActiveControl = nullptr;
  if (inside(FFocusedControl)) FFocusedControl = nullptr;
}

void TCustomForm::Activated(bool IsActive) {
  // The screen keeps this form as its active one until another is activated or this one is
  // destroyed.
  if (!IsActive) {
    if (OnDeactivate) OnDeactivate(this);
    return;
  }
  Screen->SetActiveForm(this);
  TWinControl* target = FActiveControl;
  if (!target || !target->CanFocus()) target = FindNextControl(nullptr, true, true, false);
  if (target && !target->Focused()) target->Widget()->setFocus(Qt::ActiveWindowFocusReason);
  if (OnActivate) OnActivate(this);
}

// Tab and Shift+Tab go through the tab order, the arrows among the siblings of the
// active control; other dialog keys go to the controls (default and cancel buttons).
void TCustomForm::DialogKey(TMessage& Message) {
  Word key = Message.CharCode();
  switch (key) {
    case VK_TAB:
      // GetKeyState is negative while the key is down. Ctrl+Tab is therefore not a tab step but
      // goes on to the controls.
      if (GetKeyState(VK_CONTROL) < 0) break;
      SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
      Message.Result = 1;
      return;
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
      // With no active control the arrows have no siblings to move among, so the key is broadcast
      // too.
      if (!FActiveControl || !FActiveControl->Parent()) break;
      FActiveControl->Parent()->SelectNext(FActiveControl, key == VK_RIGHT || key == VK_DOWN, false);
      Message.Result = 1;
      return;
    default:
      break;
  }
  Broadcast(Message);
}

void TCustomForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CLOSE: Close(); return;
    case WM_ACTIVATE: Activated(Message.WParam != 0); return;
    case CM_DIALOGKEY: DialogKey(Message); return;
    case CM_SHOWINGCHANGED:
      if (Message.WParam) {
        // Takes up a border style or icons changed while the form was visible. It comes before
        // OnShow, so the handler meets the final window.
        ApplyBorder();
        PlaceOnShow();
        if (FAutoSize) SetAutoSize(true);
        // The window is sized when it is first made, and the form hears of it then,
        // before it shows.
        if (!FWindowSized) {
          FWindowSized = true;
          Resize();
        }
        DoShow();
      } else {
        DoHide();
      }
      return;
    default: TWinControl::Dispatch(Message);
  }
}
