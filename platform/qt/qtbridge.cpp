// Qt events become window messages here, and nowhere else.
#include "qtbridge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWheelEvent>

#include "forms.h"
#include "msgqueue.h"
#include "qtbridge_context.h"

namespace {

// Each Qt event of a control's widget enters through HostEvent or HostClientEvent, is sorted by
// type, and is sent to the control's WndProc as a window message. Translate puts the event in a
// context beside its message, so that the native default can still hand it to the widget. Key
// characters take a second path: they are queued while the key is handled and sent by
// DispatchQueuedMessage once the outermost event ends. This counter holds the nesting of events in
// progress, shared by both entry points.
int gHostDepth = 0;

// The focus may be on an inner widget of a control, so ControlOf climbs to the host; null when no
// widget has the focus or it belongs to no control.
TControl* FocusedControl() {
  QWidget* w = QApplication::focusWidget();
  return w ? ControlOf(w) : nullptr;
}

// Qt reports the buttons held after the event, so the release of the left button gives a
// WM_LBUTTONUP without MK_LBUTTON.
WPARAM MouseKeys(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Mods) {
  WPARAM k = 0;
  if (Buttons & Qt::LeftButton) k |= MK_LBUTTON;
  if (Buttons & Qt::RightButton) k |= MK_RBUTTON;
  if (Buttons & Qt::MiddleButton) k |= MK_MBUTTON;
  if (Mods & Qt::ShiftModifier) k |= MK_SHIFT;
  if (Mods & Qt::ControlModifier) k |= MK_CONTROL;
  return k;
}

// The down, up and double-click messages of the left, right and middle buttons lie in successive
// groups of three: a right release is WM_LBUTTONUP (0x202) + 3 * 1 = 0x205, WM_RBUTTONUP.
UINT MouseMessage(QEvent::Type Type, Qt::MouseButton Button) {
  int b = Button == Qt::RightButton ? 1 : Button == Qt::MiddleButton ? 2 : 0;
  switch (Type) {
    case QEvent::MouseButtonPress: return WM_LBUTTONDOWN + 3 * b;
    case QEvent::MouseButtonRelease: return WM_LBUTTONUP + 3 * b;
    case QEvent::MouseButtonDblClick: return WM_LBUTTONDBLCLK + 3 * b;
    default: return WM_MOUSEMOVE;
  }
}

// Sends a translated message down the control's path with the event it came from at
// hand for the native default. True when the native default took the event.
bool Translate(TControl* C, QtHostBase* Host, TMessage& M, QEvent* E, bool Client,
               bool HoldsBack = false) {
  TEventContext ctx;
  ctx.Control = C;
  ctx.Host = Host;
  ctx.Message = &M;
  ctx.Event = E;
  ctx.Client = Client;
  ctx.HoldsBack = HoldsBack;
  // Declared after ctx, so it ends before ctx does and the registered context never outlives its
  // stack frame.
  TContextScope scope(ctx);
  Guarded([&] { C->WndProc(M); });
  return ctx.Delivered;
}

// Tab, the arrows, Enter and Esc that the control does not want go to its form first
// (the next control, the default or cancel button); the form's answer takes the key.
bool DialogKeyTaken(TWinControl* W, int Vk, LPARAM KeyData) {
  // Stays false if a handler throws, and the key then goes on as an ordinary one.
  bool taken = false;
  Guarded([&] {
    // Asked for every key, before the switch narrows the rest down to the dialog keys.
    if (W->Perform(CM_CHILDKEY, static_cast<WPARAM>(Vk), reinterpret_cast<LPARAM>(W)) != 0) {
      taken = true;
      return;
    }
    LRESULT mask = 0;
    switch (Vk) {
      case VK_TAB: mask = DLGC_WANTTAB; break;
      case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: mask = DLGC_WANTARROWS; break;
      case VK_RETURN: case VK_ESCAPE: mask = DLGC_WANTALLKEYS; break;
      default: return;
    }
    if (W->Perform(CM_WANTSPECIALKEY, static_cast<WPARAM>(Vk), KeyData) != 0) return;
    // A control keeps only the kind of key it claims: one that answers just DLGC_WANTARROWS (1) to
    // Enter gives 1 & 4 = 0, and Enter goes on to the form.
    if (W->Perform(WM_GETDLGCODE, 0, 0) & mask) return;
    TCustomForm* form = GetParentForm(W);
    taken = form && form->Perform(CM_DIALOGKEY, static_cast<WPARAM>(Vk), KeyData) != 0;
  });
  return taken;
}

// Queues one WM_CHAR (WM_SYSCHAR with Alt) per byte; the last holds the event back.
void QueueChars(TWinControl* W, const AnsiString& Bytes, UINT Msg, LPARAM KeyData,
                QEvent* Original) {
  auto seq = std::make_shared<TCharSequence>();
  // Qt destroys its event after delivery, while the characters arrive later, so they need a copy.
  // All parts share the sequence, and the copy lives as long as the last of them.
  seq->Original.reset(Original->clone());
  seq->Bytes = Bytes;
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    TQueuedMessage q;
    q.Msg.hwnd = reinterpret_cast<HWND>(W);
    q.Msg.message = Msg;
    // Through unsigned char, so that a byte such as 0xE9 does not become a huge value by sign
    // extension.
    q.Msg.wParam = static_cast<unsigned char>(Bytes[i]);
    q.Msg.lParam = KeyData;
    q.Msg.pt = LastCursorPos();
    q.Native = std::make_shared<TCharPart>(TCharPart{seq, static_cast<int>(i)});
    QueueMessage(std::move(q));
  }
}

bool TranslateKey(TControl* C, QtHostBase* Host, QKeyEvent* E) {
  auto* w = dynamic_cast<TWinControl*>(C);
  bool down = E->type() == QEvent::KeyPress;
  // Before any message goes out, so that a handler asking for the key state sees this key; keys
  // that go untranslated are noted too.
  NoteKey(E, down);
  int vk = VirtualKeyOf(E);
  if (!w || vk == 0) return Host->NativeEvent(E);
  LPARAM keyData = KeyDataOf(E, down);
  bool alt = E->modifiers() & Qt::AltModifier;
  // An ignored key event would travel on to the parent widget and be translated again for the
  // parent's control.
  E->accept();
  if (!down) {
    TMessage m = MakeMessage(alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(vk), keyData);
    Translate(C, Host, m, E, false);
    return true;
  }
  // A key the dialog takes makes neither a WM_KEYDOWN nor characters.
  if (DialogKeyTaken(w, vk, keyData)) return true;
  AnsiString chars = CharsOf(E);
  // Queued ahead of the key-down but sent after it, since the queue is emptied when the outermost
  // THostDepth ends. A key with characters sets HoldsBack below, so that the native default leaves
  // the event to the last of them.
  if (!chars.empty()) QueueChars(w, chars, alt ? WM_SYSCHAR : WM_CHAR, keyData, E);
  TMessage m = MakeMessage(alt || vk == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN,
                           static_cast<WPARAM>(vk), keyData);
  Translate(C, Host, m, E, false, !chars.empty());
  return true;
}

// Text an input method commits arrives as character messages, as typed text does.
bool TranslateInputMethod(TControl* C, QtHostBase* Host, QInputMethodEvent* E) {
  auto* w = dynamic_cast<TWinControl*>(C);
  // An event without committed text, such as a change of the text still being composed, belongs to
  // the widget alone.
  if (!w || E->commitString().isEmpty()) return Host->NativeEvent(E);
  // The key data of 1 is a repeat count of one with no scan code, as no key stands behind the
  // text.
  QueueChars(w, QStringToAnsi(E->commitString()), WM_CHAR, 1, E);
  E->accept();
  return true;
}

bool TranslateMouse(TControl* C, QtHostBase* Host, QMouseEvent* E, bool Client) {
  NoteMouse(E);
  QPoint p = E->position().toPoint();
  UINT msg = MouseMessage(E->type(), E->button());
  WPARAM keys = MouseKeys(E->buttons(), E->modifiers());
  // The cursor is settled only while the mouse hovers: a held button or a capture keeps the cursor
  // it started with.
  if (msg == WM_MOUSEMOVE && E->buttons() == Qt::NoButton && !CaptureControl()) {
    TMessage sc = MakeMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(HandleOf(C)),
                              MAKELPARAM(1 /* HTCLIENT */, WM_MOUSEMOVE));
    // SetCursor names no widget, so the target is set for as long as the handler runs.
    TCursorTargetScope target(Host->ClientWidget());
    Guarded([&] { C->WndProc(sc); });
  }
  // The position is relative to the widget that got the event, x in the low word: (10, 20) gives
  // 0x0014000A.
  TMessage m = MakeMessage(msg, keys, MAKELPARAM(p.x(), p.y()));
  Translate(C, Host, m, E, Client);
  E->accept();
  return true;
}

bool TranslateWheel(TControl* C, QtHostBase* Host, QWheelEvent* E, bool Client) {
  QPoint g = E->globalPosition().toPoint();
  WPARAM keys = MouseKeys(E->buttons(), E->modifiers());
  int delta = E->angleDelta().y();
  // The wheel's turn goes in the high word as a signed 16-bit number: -120 becomes 0xFF88. The
  // position is in screen coordinates, unlike that of the other mouse messages.
  TMessage m = MakeMessage(WM_MOUSEWHEEL, (keys & 0xFFFF) | (static_cast<WPARAM>(delta & 0xFFFF) << 16),
                           MAKELPARAM(g.x(), g.y()));
  Translate(C, Host, m, E, Client);
  E->accept();
  return true;
}

// The system asks for a context menu after the right button's release (the native
// default of WM_RBUTTONUP) and for the menu key; Qt's own request on the press goes.
bool TranslateContextMenu(TControl* C, QtHostBase* Host, QContextMenuEvent* E, bool Client) {
  E->accept();
  if (E->reason() == QContextMenuEvent::Mouse) return true;
  // The position (-1, -1) is the convention for a menu not asked for with the mouse; the handler
  // chooses the place.
  TMessage m = MakeMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(HandleOf(C)),
                           MAKELPARAM(-1, -1));
  Translate(C, Host, m, E, Client);
  return true;
}

bool TranslateFocus(TControl* C, QtHostBase* Host, QFocusEvent* E) {
  auto* w = dynamic_cast<TWinControl*>(C);
  if (!w) return Host->NativeEvent(E);
  bool in = E->type() == QEvent::FocusIn;
  // The other window is the one losing the focus on the way in and the one Qt now reports on the
  // way out. It must be read before SetLastFocused, which would replace it with C itself.
  TControl* other = in ? LastFocused() : FocusedControl();
  if (in) SetLastFocused(C);
  // The handle is null when there is no other control, or when the focus only moved between
  // widgets of the same one.
  TMessage m = MakeMessage(in ? WM_SETFOCUS : WM_KILLFOCUS,
                           reinterpret_cast<WPARAM>(other && other != C ? HandleOf(other) : nullptr), 0);
  Translate(C, Host, m, E, false);
  return true;
}

bool TranslatePaint(TControl* C, QtHostBase* Host, QPaintEvent* E) {
  // Has to exist before WM_PAINT is sent, as handlers reach the canvas through it. Finish runs
  // even after a handler threw, because Translate catches the exception.
  TPaintContext paint(C, Host, E);
  TMessage m = MakeMessage(WM_PAINT, 0, 0);
  Translate(C, Host, m, E, true);
  paint.Finish();
  return true;
}

bool TranslateResize(TControl* C, QtHostBase* Host, QEvent* E) {
  bool r = Host->NativeEvent(E);
  TPoint outer = WidgetOuterSize(C);
  // Sizes that already agree send nothing, so a resize that the control's own bounds caused does
  // not come back to it as a message.
  if (outer.X != C->Width() || outer.Y != C->Height()) {
    TMessage m = MakeMessage(WM_SIZE, 0, MAKELPARAM(outer.X, outer.Y));
    Guarded([&] { C->WndProc(m); });
  }
  return r;
}

bool TranslateMove(TControl* C, QtHostBase* Host, QEvent* E) {
  bool r = Host->NativeEvent(E);
  // Only a top-level window is moved by the user or the window system; a child's move sends no
  // message.
  if (Host->AsWidget()->isWindow()) {
    TPoint pos = WidgetPosition(C);
    if (pos.X != C->Left() || pos.Y != C->Top()) {
      TMessage m = MakeMessage(WM_MOVE, 0, MAKELPARAM(pos.X, pos.Y));
      Guarded([&] { C->WndProc(m); });
    }
  }
  return r;
}

bool TranslateHostEvent(TControl* C, QtHostBase* Host, QEvent* E) {
  // A scroll area has a viewport as its client widget. Its mouse and paint events come through
  // HostClientEvent, and those of the frame fall to NativeEvent below.
  bool scroll = Host->ClientWidget() != Host->AsWidget();
  switch (E->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return TranslateKey(C, Host, static_cast<QKeyEvent*>(E));
    case QEvent::InputMethod:
      return TranslateInputMethod(C, Host, static_cast<QInputMethodEvent*>(E));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (scroll) break;  // on the frame of a scroll area, not in its client area
      return TranslateMouse(C, Host, static_cast<QMouseEvent*>(E), false);
    case QEvent::Wheel:
      if (scroll) break;
      return TranslateWheel(C, Host, static_cast<QWheelEvent*>(E), false);
    case QEvent::ContextMenu:
      return TranslateContextMenu(C, Host, static_cast<QContextMenuEvent*>(E), false);
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      return TranslateFocus(C, Host, static_cast<QFocusEvent*>(E));
    case QEvent::Paint:
      if (scroll) break;
      return TranslatePaint(C, Host, static_cast<QPaintEvent*>(E));
    case QEvent::Resize:
      return TranslateResize(C, Host, E);
    case QEvent::Move:
      return TranslateMove(C, Host, E);
    case QEvent::Close: {
      // The window's close button asks the form; the form closes itself or stays.
      E->ignore();
      TMessage m = MakeMessage(WM_CLOSE, 0, 0);
      Guarded([&] { C->WndProc(m); });
      return true;
    }
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
      // Qt's own handling comes first, so the control gets the message with the widget already up
      // to date; the result is Qt's.
      bool r = Host->NativeEvent(E);
      TMessage m = MakeMessage(WM_ACTIVATE, E->type() == QEvent::WindowActivate ? 1 : 0, 0);
      Guarded([&] { C->WndProc(m); });
      return r;
    }
    case QEvent::Enter:
    case QEvent::Leave: {
      bool r = Host->NativeEvent(E);
      TMessage m = MakeMessage(E->type() == QEvent::Enter ? CM_MOUSEENTER : CM_MOUSELEAVE, 0,
                               reinterpret_cast<LPARAM>(C));
      Guarded([&] { C->WndProc(m); });
      return r;
    }
    case QEvent::Show: {
      bool r = Host->NativeEvent(E);
      // After the native handling, a window control makes sure it has its handle once it is shown.
      if (auto* w = dynamic_cast<TWinControl*>(C)) Guarded([w] { w->HandleNeeded(); });
      return r;
    }
    default:
      break;
  }
  return Host->NativeEvent(E);
}

bool TranslateClientEvent(TControl* C, QtHostBase* Host, QEvent* E) {
  switch (E->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return TranslateMouse(C, Host, static_cast<QMouseEvent*>(E), true);
    case QEvent::Wheel:
      return TranslateWheel(C, Host, static_cast<QWheelEvent*>(E), true);
    case QEvent::ContextMenu:
      return TranslateContextMenu(C, Host, static_cast<QContextMenuEvent*>(E), true);
    case QEvent::Paint:
      return TranslatePaint(C, Host, static_cast<QPaintEvent*>(E));
    default:
      // Focus, keys and size belong to the outer widget, so they are not translated for the
      // viewport.
      return Host->NativeClientEvent(E);
  }
}

// Queued messages (the characters of a key) follow each input event and each event of
// the window system at once; an event that the program's own code causes (a Show)
// leaves them to the loop.
class THostDepth {
 public:
  // Key and input-method events count even when the program sends them itself, since they are what
  // queues characters.
  explicit THostDepth(const QEvent* E)
      : FSpontaneous(E->spontaneous() || E->type() == QEvent::KeyPress ||
                     E->type() == QEvent::KeyRelease || E->type() == QEvent::InputMethod) {
    ++gHostDepth;
  }
  ~THostDepth() {
    // Only the outermost event empties the queue: a Show inside a key handler goes from depth 2 to
    // 1 and sends nothing, and the key's own end does. The depth is already 0 here, so an event
    // raised by a queued message counts as outermost again.
    if (--gHostDepth == 0 && FSpontaneous) DispatchQueuedMessages();
  }
  THostDepth(const THostDepth&) = delete;
  THostDepth& operator=(const THostDepth&) = delete;

 private:
  bool FSpontaneous;
};

}  // namespace

bool QtHostBase::HostEvent(QEvent* E) {
  // Null after Detach: the widget then behaves as a plain Qt one.
  TControl* c = FControl;
  if (!c) return NativeEvent(E);
  THostDepth depth(E);
  return TranslateHostEvent(c, this, E);
}

bool QtHostBase::HostClientEvent(QEvent* E) {
  TControl* c = FControl;
  if (!c) return NativeClientEvent(E);
  THostDepth depth(E);
  return TranslateClientEvent(c, this, E);
}

// A cast across to the second base class of QtHost; it gives null for other widgets and for null.
QtHostBase* HostOf(QWidget* Widget) { return dynamic_cast<QtHostBase*>(Widget); }

TControl* ControlOf(QWidget* Widget) {
  for (QWidget* w = Widget; w; w = w->parentWidget()) {
    // The nearest host decides, even a detached one, whose control is null; the climb does not go
    // on to the parent's control.
    if (QtHostBase* host = HostOf(w)) return host->Control();
  }
  return nullptr;
}

// Keeps exceptions of handlers from unwinding through Qt's event delivery. The caller goes on
// after the call as if Fn had returned, so results must be set up beforehand.
void Guarded(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (Exception& e) {
    Application->HandleException(e);
  } catch (std::exception& e) {
    Exception wrapped(e.what());
    Application->HandleException(wrapped);
  }
}

void RunFromEventLoop(std::function<void()> Fn) {
  // A zero timer fires on a later turn of the event loop. With the application as its context, the
  // call is dropped if the application object is gone by then.
  QTimer::singleShot(0, QCoreApplication::instance(), [Fn = std::move(Fn)] { Guarded(Fn); });
}

AnsiString QStringToAnsi(const QString& S) { return Utf16ToAnsi(S.toStdU16String()); }

void DispatchQueuedMessage(const TQueuedMessage& Q) {
  // Looked up by handle on delivery, as the control may have gone since the message was queued;
  // its message is then dropped.
  TWinControl* c = FindControl(Q.Msg.hwnd);
  if (!c) return;
  TMessage m = MakeMessage(Q.Msg.message, Q.Msg.wParam, Q.Msg.lParam);
  TEventContext ctx;
  ctx.Control = c;
  ctx.Host = HostOf(c->Widget());
  ctx.Message = &m;
  // The cast is unchecked: Native has to hold a TCharPart or be empty. Event stays null here, and
  // the native default works from Chars instead.
  ctx.Chars = std::static_pointer_cast<TCharPart>(Q.Native);
  TContextScope scope(ctx);
  Guarded([&] { c->WndProc(m); });
}
