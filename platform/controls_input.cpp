// The mouse and keyboard messages of controls: clicks, the context menu, key events.
#include "bridge.h"
#include "controls.h"
#include "forms.h"

namespace {

// The mouse message carries Shift, Ctrl and the buttons but not Alt, which is read from the key
// state. MK_SHIFT and MK_LBUTTON with Alt held give 1 + 8 + 2 = 11.
TShiftState KeysToShiftState(WPARAM Keys) {
  TShiftState s = 0;
  if (Keys & MK_SHIFT) s |= ssShift;
  if (Keys & MK_CONTROL) s |= ssCtrl;
  if (Keys & MK_LBUTTON) s |= ssLeft;
  if (Keys & MK_RBUTTON) s |= ssRight;
  if (Keys & MK_MBUTTON) s |= ssMiddle;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

}  // namespace

TShiftState KeyboardStateToShiftState() {
  TShiftState s = 0;
  // GetKeyState sets the high bit of its result while a key is down, so a negative value means
  // held; a toggle bit alone does not count.
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  if (GetKeyState(VK_LBUTTON) < 0) s |= ssLeft;
  if (GetKeyState(VK_RBUTTON) < 0) s |= ssRight;
  if (GetKeyState(VK_MBUTTON) < 0) s |= ssMiddle;
  return s;
}

TShiftState TWinControl::KeyDataToShiftState(LPARAM KeyData) {
  TShiftState s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  // Alt comes from the key message itself, Shift and Ctrl from the key state. Mouse buttons are
  // not reported for keys.
  if (KeyData & KF_ALTDOWN_BIT) s |= ssAlt;
  return s;
}

// --- Mouse ---------------------------------------------------------------------------------

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::ClickOnRelease(const TMessage& Message) {
  if (!(FControlState & csClicked)) return;
  // Cleared before Click runs, so a handler that processes further messages cannot get a second
  // click from the same press. A release outside the client area uses up the press without a
  // click.
  FControlState &= ~csClicked;
  if (ClientRect().Contains({Message.XPos(), Message.YPos()})) Click();
}

void TControl::WMMouse(TMessage& Message) {
  TShiftState shift = KeysToShiftState(Message.Keys());
  int x = Message.XPos();
  int y = Message.YPos();
  bool events = !(FControlStyle & csNoStdEvents);
  bool dbl = Message.Msg == WM_LBUTTONDBLCLK || Message.Msg == WM_RBUTTONDBLCLK ||
             Message.Msg == WM_MBUTTONDBLCLK;
  if (dbl) shift |= ssDouble;
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The form's active control hears of the press before this control acts on it, with this
      // control as the sender.
      SendCancelMode(this);
      DefaultHandler(Message);
      // The capture brings the release here even when the pointer has left the control, and
      // ClickOnRelease needs that release to settle the click.
      if (FControlStyle & csCaptureMouse) SetMouseCapture(true);
      FControlState |= csLButtonDown;
      if (FControlStyle & csClickEvents) {
        // The second press of a double click does not set csClicked, so press, release, second
        // press, release gives Click, DblClick and no second Click. OnDblClick comes before
        // OnMouseDown.
        if (dbl)
          DblClick();
        else
          FControlState |= csClicked;
      }
      if (events) MouseDown(mbLeft, shift, x, y);
      break;
    }
    // The right and middle buttons neither take the capture nor touch the click flags.
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      DefaultHandler(Message);
      if (events) MouseDown(mbRight, shift, x, y);
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      DefaultHandler(Message);
      if (events) MouseDown(mbMiddle, shift, x, y);
      break;
    case WM_LBUTTONUP:
      DefaultHandler(Message);
      // The capture is let go before Click, so an OnClick handler does not run with the mouse
      // still held by this press. OnClick comes before OnMouseUp, and csLButtonDown is still set
      // during it.
      if (FControlStyle & csCaptureMouse) SetMouseCapture(false);
      ClickOnRelease(Message);
      FControlState &= ~csLButtonDown;
      if (events) MouseUp(mbLeft, shift, x, y);
      break;
    case WM_RBUTTONUP:
      // The native default sends WM_CONTEXTMENU, so a popup menu comes before OnMouseUp.
      DefaultHandler(Message);
      if (events) MouseUp(mbRight, shift, x, y);
      break;
    case WM_MBUTTONUP:
      DefaultHandler(Message);
      if (events) MouseUp(mbMiddle, shift, x, y);
      break;
    case WM_MOUSEMOVE:
      DefaultHandler(Message);
      if (events) MouseMove(shift, x, y);
      break;
  }
}

// A context-menu request opens the control's popup menu; without one (or when it does
// not pop up by itself) the native default shows the widget's own menu or passes the
// request up to the parent.
void TControl::WMContextMenu(TMessage& Message) {
  // A nonzero Result means the request has already been answered, so no second menu opens.
  if (Message.Result) return;
  // Once, from the control the request is for (WParam); not again from the parents it
  // is passed up to.
  if (Message.WParam == reinterpret_cast<WPARAM>(HandleOf(this))) SendCancelMode(this);
  TPoint pt{Message.XPos(), Message.YPos()};
  // A request from the keyboard has no mouse position and arrives as (-1, -1); the menu then opens
  // at the client area's top left corner.
  if (pt.X == -1 && pt.Y == -1) pt = ClientToScreen({0, 0});
  if (TPopupMenu* menu = GetPopupMenu()) {
    if (PopupMenuAt(menu, this, pt.X, pt.Y)) {
      Message.Result = 1;
      return;
    }
  }
  DefaultHandler(Message);
}

// --- Keyboard --------------------------------------------------------------------------------

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::WMKeyDown(TMessage& Message) {
  // The handler gets a copy it may change, and the result is written back so that later handlers
  // see the replacement. A key of 0 ends the message here, native default included.
  Word key = Message.CharCode();
  if (!(ControlStyle() & csNoStdEvents)) {
    KeyDown(key, KeyDataToShiftState(Message.KeyData()));
    Message.SetCharCode(key);
  }
  if (key != 0) TControl::Dispatch(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
  Word key = Message.CharCode();
  if (!(ControlStyle() & csNoStdEvents)) {
    KeyUp(key, KeyDataToShiftState(Message.KeyData()));
    Message.SetCharCode(key);
  }
  // Judged apart from the key press: a key that OnKeyDown set to 0 still fires OnKeyUp when
  // released.
  if (key != 0) TControl::Dispatch(Message);
}

void TWinControl::WMChar(TMessage& Message) {
  // Only the low byte is kept, so KeyPress sees one byte of the code page at a time.
  char ch = static_cast<char>(Message.CharCode() & 0xFF);
  if (!(ControlStyle() & csNoStdEvents)) {
    KeyPress(ch);
    // The cast through unsigned char stops sign extension: byte 0xE9 goes back as 0xE9 even where
    // char is signed.
    Message.SetCharCode(static_cast<unsigned char>(ch));
  }
  if (ch != 0) TControl::Dispatch(Message);
}

void TWinControl::WMSetFocus(TMessage& Message) {
  // The inherited handling runs first; the form learns of its new focused control only afterwards.
  TControl::Dispatch(Message);
  if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
}

// Losing the focus is not reported to the form here, and OnExit is not fired from here: DoExit
// runs from CMExit.
void TWinControl::WMKillFocus(TMessage& Message) { TControl::Dispatch(Message); }
