// TWinControl: children, the window handle, its creation and painting.
#include <algorithm>
#include <unordered_set>

#include "bridge.h"
#include "controls.h"
#include "forms.h"
#include "msgqueue.h"

namespace {

// The constructor puts each TWinControl in this set and the destructor takes it out. Being a
// function-local static, the set is built on first use, however early a control is made.
std::unordered_set<const TWinControl*>& LiveWindows() {
  static std::unordered_set<const TWinControl*> live;
  return live;
}

}  // namespace

TWinControl* FindControl(HWND Handle) {
  // A handle is the control's own address in another type. It is only compared with the set here,
  // so a handle that is not in it gives null without its memory being read.
  auto* c = reinterpret_cast<TWinControl*>(Handle);
  return c && LiveWindows().count(c) ? c : nullptr;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  LiveWindows().insert(this);
}

TWinControl::~TWinControl() {
  // Set before the children go: RemoveControl then sends no CM_CONTROLCHANGE and lays nothing out
  // again.
  SetComponentStateFlag(csDestroying, true);
  // A control on its way out translates no more events (its children's going moves
  // the focus about).
  DetachWidget(this);
  // Children go first, whoever owns them, while this window is still whole.
  while (!FControls.empty()) {
    // RemoveControl shortens the list, which ends the loop, and clears the child's parent, so a
    // child's destructor such as TPage's finds no parent to report to.
    TControl* c = FControls.back();
    RemoveControl(c);
    delete c;
  }
  // Queued messages name this window by its address, so they are dropped before the object is
  // gone.
  ForgetQueuedMessages(reinterpret_cast<HWND>(this));
  LiveWindows().erase(this);
}

void TWinControl::InsertControl(TControl* AControl) {
  // Keeps a child from being listed twice. A former parent must have let go of the control
  // already, as nothing here takes it off another list.
  if (AControl->FParent == this) return;
  auto* win = dynamic_cast<TWinControl*>(AControl);
  // If A holds B, B.InsertControl(A) throws, because the walk up from B meets A. The test comes
  // before any list changes, so a throw leaves both controls as they were.
  if (win && win->ContainsControl(this))
    throw EInvalidOperation("A control cannot have itself as its parent");
  FControls.push_back(AControl);
  if (win) FTabList.push_back(win);
  AControl->FParent = this;
  ReparentWidget(AControl, this);
  // Sent after FParent is set, so that the new parent can be asked for its colour and font.
  if (AControl->ParentColor()) AControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
  if (AControl->ParentFont()) AControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
  Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
  Realign();
}

void TWinControl::RemoveControl(TControl* AControl) {
  auto it = std::find(FControls.begin(), FControls.end(), AControl);
  if (it == FControls.end()) return;
  // Sent while the control is still in the list. The last argument tells the two cases apart: 1
  // for insertion, 0 for removal.
  if (!(ComponentState() & csDestroying))
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
  FControls.erase(it);
  // A control without a window is not in the tab list, and then this erases nothing.
  std::erase(FTabList, AControl);
  if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(AControl);
  AControl->FParent = nullptr;
  ReparentWidget(AControl, nullptr);
  if (!(ComponentState() & csDestroying)) Realign();
}

bool TWinControl::ContainsControl(const TControl* Control) const {
  // The walk starts at Control itself, so a control contains itself; null gives false.
  for (const TControl* c = Control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled) const {
  // Searched from the back, so of two overlapping children the later one in the list wins. A
  // disabled child is passed over unless AllowDisabled, and one behind it can be found.
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (c->Visible() && (AllowDisabled || c->Enabled()) && c->BoundsRect().Contains(Pos))
      return c;
  }
  return nullptr;
}

std::vector<TComponent*> TWinControl::GetChildren(TComponent* Root) const {
  std::vector<TComponent*> children;
  for (TControl* c : FControls)
    if (c->Owner() == Root) children.push_back(c);
  return children;
}

void TWinControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: WMKeyDown(Message); return;
    case WM_KEYUP: case WM_SYSKEYUP: WMKeyUp(Message); return;
    case WM_CHAR: WMChar(Message); return;
    case WM_SETFOCUS: WMSetFocus(Message); return;
    case WM_KILLFOCUS: WMKillFocus(Message); return;
    case WM_PAINT: WMPaint(Message); return;
    case CM_ENTER: CMEnter(Message); return;
    case CM_EXIT: CMExit(Message); return;
    case CM_DIALOGKEY: CMDialogKey(Message); return;
    case CM_CHILDKEY: CMChildKey(Message); return;
    case CM_COLORCHANGED:
      CMColorChanged(Message);
      NotifyControls(CM_PARENTCOLORCHANGED);
      return;
    case CM_FONTCHANGED:
      CMFontChanged(Message);
      NotifyControls(CM_PARENTFONTCHANGED);
      return;
    default: TControl::Dispatch(Message);
  }
}

// A key pressed in a child goes up to the parents first; one that answers non-zero
// takes it.
void TWinControl::CMChildKey(TMessage& Message) {
  if (FParent) Message.Result = FParent->Perform(CM_CHILDKEY, Message.WParam, Message.LParam);
}

void TWinControl::Broadcast(TMessage& Message) {
  // Handlers may add or remove children, which would upset a loop over FControls itself, so it
  // runs over a copy.
  std::vector<TControl*> children = FControls;
  for (TControl* c : children) {
    c->WndProc(Message);
    if (Message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT Msg) {
  TMessage m = MakeMessage(Msg, 0, 0);
  Broadcast(m);
}

// --- Alignment -----------------------------------------------------------------------

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl) {
  if (FAligning) return;  // a child placed by this very layout
  // The request is only noted here; EnableAlign carries it out once the count is back at 0.
  if (FAlignLevel > 0 || (ComponentState() & (csLoading | csDestroying))) {
    SetControlState(ControlState() | csAlignmentNeeded);
    return;
  }
  SetControlState(ControlState() & ~csAlignmentNeeded);
  FAligning = true;
  try {
    TRect r = ClientRect();
    AdjustClientRect(r);
    AlignControls(AControl, r);
  } catch (...) {
    // Left set, the flag would make later calls return at once and end all layout in this control.
    FAligning = false;
    throw;
  }
  FAligning = false;
}

void TWinControl::EnableAlign() {
  // With two locks the first call only goes from 2 to 1; the second reaches 0 and lays out, if a
  // request was noted.
  if (FAlignLevel > 0) --FAlignLevel;
  if (FAlignLevel == 0 && (ControlState() & csAlignmentNeeded)) Realign();
}

// --- The window ---------------------------------------------------------------------------

HWND TWinControl::Handle() {
  HandleNeeded();
  return reinterpret_cast<HWND>(this);
}

void TWinControl::HandleNeeded() {
  if (FHandleAllocated) return;
  if (FParent) FParent->HandleNeeded();
  // Set before CreateWnd, so that a call to Handle from inside it returns at once instead of
  // creating again.
  FHandleAllocated = true;
  CreateWnd();
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (FTabStop) Params.Style |= WS_TABSTOP;
  if (Visible()) Params.Style |= WS_VISIBLE;
  Params.WindowClassStyle = CS_DBLCLKS;
  Params.WndParent = FParent ? reinterpret_cast<HWND>(FParent) : nullptr;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  ApplyCreateParams(this, params.Style, params.ExStyle);
}

LRESULT TWinControl::DefWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TWinControl* c = FindControl(Wnd);
  if (!c) return 0;
  TMessage m = MakeMessage(Msg, WParam, LParam);
  NativeDefault(c, m);
  return m.Result;
}

void TWinControl::SetImeMode(TImeMode Value) {
  FImeMode = Value;
  ApplyImeMode(this, Value != imDisable);
}

// --- Painting --------------------------------------------------------------------------------

void TWinControl::PaintHandler(TMessage& Message) {
  // A non-zero WParam is the device context to paint on; otherwise one is fetched for this
  // control.
  HDC dc = Message.WParam ? reinterpret_cast<HDC>(Message.WParam) : PaintDC(this);
  if (dc) PaintWindow(dc);
}

void TWinControl::PaintWindow(HDC DC) {
  // Goes to DefaultHandler and not through Dispatch, which would lead back to WMPaint.
  TMessage m = MakeMessage(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
  DefaultHandler(m);
}
