// The native default: what the widget itself does with a message that no handler
// kept, from the event it was translated from or from a synthesised one.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>
#include <vector>

#include "qtbridge_context.h"

namespace {

// Carries out a message's default action on the Qt widget once the control's handlers have let it
// through. NativeDefault is the way in: a paint in progress goes to its TPaintContext, a message
// that matches an entry on the context stack goes back to the Qt event it came from, and anything
// else becomes a new Qt event. The stacks of event contexts and paints and the cursor target are
// function-local statics shared by the whole program. Scope objects fill and empty them, so nested
// events must unwind in reverse order.
std::vector<TEventContext*>& Contexts() {
  static std::vector<TEventContext*> stack;
  return stack;
}

std::vector<TPaintContext*>& Paints() {
  static std::vector<TPaintContext*> stack;
  return stack;
}

QWidget*& CursorTargetRef() {
  static QWidget* target = nullptr;
  return target;
}

// Bytes a character takes that starts with Lead, in the code page in force.
std::size_t ExpectedCharBytes(unsigned char Lead) {
  // Under UTF-8 the lead byte gives the length: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. In other
  // code pages a character has one byte, or two after a DBCS lead byte.
  if (GetACP() == CP_UTF8) {
    if (Lead >= 0xF0) return 4;
    if (Lead >= 0xE0) return 3;
    if (Lead >= 0xC0) return 2;
    return 1;
  }
  return IsDBCSLeadByte(Lead) ? 2 : 1;
}

// A multi-line edit, which takes a line feed for a line break.
bool IsTextEdit(QWidget* W) {
  return qobject_cast<QPlainTextEdit*>(W) || qobject_cast<QTextEdit*>(W);
}

// The widget's own handling of typed text that no key event stands for (a character
// a handler changed, or one sent by Perform).
void DeliverText(QtHostBase* Host, const AnsiString& Bytes) {
  if (Bytes.empty()) return;
  QString text = AnsiToQString(Bytes);
  int key = Qt::Key_unknown;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  // Only a single UTF-16 unit can stand for a key. Longer text goes out with Key_unknown, and the
  // widget inserts it from the event's text.
  if (text.size() == 1) {
    char16_t u = text[0].unicode();
    switch (u) {
      case 8: key = Qt::Key_Backspace; break;
      case 9: key = Qt::Key_Tab; break;
      case 13: key = Qt::Key_Return; break;
      case 27: key = Qt::Key_Escape; break;
      case 10:
        // A multi-line edit takes a line feed for a line break, as Enter; Qt's text
        // edits ignore Ctrl+Enter.
        key = Qt::Key_Return;
        if (!IsTextEdit(Host->AsWidget())) mods = Qt::ControlModifier;
        break;
      default:
        // The remaining control characters are Ctrl with a letter: 3 gives Key_A + 2, which is
        // Ctrl+C. Codes 8, 9, 10 and 13 never get here, as the cases above take them for keys of
        // their own.
        if (u >= 1 && u <= 26) {
          key = Qt::Key_A + (u - 1);
          mods = Qt::ControlModifier;
        }
    }
  }
  QKeyEvent e(QEvent::KeyPress, key, mods, text);
  Host->NativeEvent(&e);
}

// Runs once for each byte of a character that came from a Qt event and collects the bytes in
// Reached, as handlers may have changed them. The widget gets the character as a whole, on the
// message of the last byte. For the two bytes C3 A9, index 0 returns early and index 1 delivers.
void CharNative(TEventContext& Ctx, TMessage& M) {
  TCharSequence& seq = *Ctx.Chars->Sequence;
  seq.Reached.push_back(static_cast<char>(M.CharCode() & 0xFF));
  if (static_cast<std::size_t>(Ctx.Chars->Index) + 1 < seq.Bytes.size()) return;
  // Ctrl+Enter, whose line feed a multi-line edit ignores, reaches it as Enter.
  const bool lineFeedToEdit = seq.Bytes == "\n" && IsTextEdit(Ctx.Host->AsWidget());
  // If no byte was changed, the original event goes on, with all that Qt put into it. A changed
  // character needs a new event, because the original still holds the old text.
  if (seq.Reached == seq.Bytes && seq.Original && !lineFeedToEdit) {
    Ctx.Host->NativeEvent(seq.Original.get());
    return;
  }
  // Text from an input method goes back as a commit string, so that the widget takes it the same
  // way as the original and not as a key press.
  if (seq.Original && seq.Original->type() == QEvent::InputMethod) {
    QInputMethodEvent e;
    e.setCommitString(AnsiToQString(seq.Reached));
    Ctx.Host->NativeEvent(&e);
    return;
  }
  DeliverText(Ctx.Host, seq.Reached);
}

// Gathers the bytes of a character that arrive as separate messages with no event behind them.
// They wait in the host's PendingChars until the lead byte's count is reached: under UTF-8, C3 is
// held and A9 completes it.
void SynthesizedChar(QtHostBase* Host, TMessage& M) {
  AnsiString& pending = Host->PendingChars;
  pending.push_back(static_cast<char>(M.CharCode() & 0xFF));
  if (pending.size() < ExpectedCharBytes(static_cast<unsigned char>(pending[0]))) return;
  AnsiString bytes;
  // Empties the pending bytes before delivery, so that a character message sent while the widget
  // handles this one starts afresh.
  bytes.swap(pending);
  DeliverText(Host, bytes);
}

void SynthesizedKey(QtHostBase* Host, TMessage& M) {
  int key = QtKeyOf(M.CharCode());
  // A key without a Qt counterpart is dropped.
  if (!key) return;
  bool down = M.Msg == WM_KEYDOWN || M.Msg == WM_SYSKEYDOWN;
  Qt::KeyboardModifiers mods = ModifiersFromKeyState();
  // The message's own Alt bit counts as well as the keyboard state, since a sent message can claim
  // Alt while the key is up. The event carries no text, so it types nothing; characters come by
  // WM_CHAR.
  if (M.KeyData() & KF_ALTDOWN_BIT) mods |= Qt::AltModifier;
  QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, key, mods);
  Host->NativeEvent(&e);
}

Qt::MouseButtons ButtonsOf(WPARAM Keys) {
  Qt::MouseButtons b;
  if (Keys & MK_LBUTTON) b |= Qt::LeftButton;
  if (Keys & MK_RBUTTON) b |= Qt::RightButton;
  if (Keys & MK_MBUTTON) b |= Qt::MiddleButton;
  return b;
}

// The MK_ flags of a mouse message have no bit for Alt, so only Shift and Ctrl can come from them.
Qt::KeyboardModifiers ModifiersOf(WPARAM Keys) {
  Qt::KeyboardModifiers m;
  if (Keys & MK_SHIFT) m |= Qt::ShiftModifier;
  if (Keys & MK_CONTROL) m |= Qt::ControlModifier;
  return m;
}

// WM_CONTEXTMENU: the widget's own menu, or else the request goes up to the parent.
void ContextMenuNative(TControl* C, QtHostBase* Host, TMessage& M) {
  QWidget* cw = Host->ClientWidget();
  // A position of (-1, -1) marks a request made from the keyboard. It has no pointer position, so
  // the menu is placed at the middle of the client area.
  bool keyboard = M.XPos() == -1 && M.YPos() == -1;
  QPoint global = keyboard ? cw->mapToGlobal(cw->rect().center()) : QPoint(M.XPos(), M.YPos());
  QContextMenuEvent e(keyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                      cw->mapFromGlobal(global), global, ModifiersFromKeyState());
  // A drop-down list has no menu of its own, yet Qt's combo box takes the request
  // without showing anything; the system's passes it on to the parent.
  auto* combo = qobject_cast<QComboBox*>(cw);
  // A new event counts as accepted, so it must be ignored explicitly here, or the parent would
  // never be asked.
  if (combo && !combo->isEditable())
    e.ignore();
  else
    Host->NativeClientEvent(&e);
  // A window placed on the desktop has no parent window to pass the request to.
  if (!e.isAccepted() && C->Parent() && !Host->DesktopChild)
    M.Result = C->Parent()->Perform(WM_CONTEXTMENU, M.WParam, M.LParam);
}

// The system's request for a context menu that follows a right-button release.
void ContextMenuAfterRelease(TControl* C, QtHostBase* Host, const TMessage& M) {
  // Mouse messages carry client coordinates and WM_CONTEXTMENU screen coordinates, hence the
  // conversion. The request goes through Perform, so the control's handlers see it before the
  // native default does.
  QPoint g = Host->ClientWidget()->mapToGlobal(QPoint(M.XPos(), M.YPos()));
  C->Perform(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(HandleOf(C)), MAKELPARAM(g.x(), g.y()));
}

// Builds the Qt event from the message alone: its number gives the event type and the button that
// changed, its key flags give the buttons held and the modifiers. Messages not listed in the
// switch count as a move.
void SynthesizedMouse(TControl* C, QtHostBase* Host, TMessage& M) {
  QEvent::Type type;
  Qt::MouseButton button = Qt::NoButton;
  switch (M.Msg) {
    case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::LeftButton; break;
    case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::RightButton; break;
    case WM_MBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::MiddleButton; break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; break;
    case WM_RBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::RightButton; break;
    case WM_MBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::MiddleButton; break;
    case WM_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::LeftButton; break;
    case WM_RBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::RightButton; break;
    case WM_MBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::MiddleButton; break;
    default: type = QEvent::MouseMove;
  }
  QWidget* cw = Host->ClientWidget();
  QPointF local(M.XPos(), M.YPos());
  QPointF global = cw->mapToGlobal(local);
  QMouseEvent e(type, local, global, button, ButtonsOf(M.Keys()), ModifiersOf(M.Keys()));
  Host->NativeClientEvent(&e);
  if (M.Msg == WM_RBUTTONUP) ContextMenuAfterRelease(C, Host, M);
}

// Tells which keys a widget wants for itself. Multi-line edits also ask for all keys, single-line
// edits, lists, combo boxes and spin boxes for arrows and characters, and other widgets for none.
LRESULT DialogCodeOf(QWidget* W) {
  if (qobject_cast<QPlainTextEdit*>(W) || qobject_cast<QTextEdit*>(W))
    return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS;
  if (qobject_cast<QLineEdit*>(W) || qobject_cast<QAbstractItemView*>(W) ||
      qobject_cast<QComboBox*>(W) || qobject_cast<QAbstractSpinBox*>(W))
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
  return 0;
}

// A control painted into a device context of someone else's (WM_PAINT with a DC).
void RenderInto(QtHostBase* Host, HDC DC) {
  QPainter* painter = TCanvasDevice::Painter(*DC);
  // Only DrawChildren is passed, without DrawWindowBackground, so what the device context already
  // shows stays visible behind the widget.
  if (painter) Host->AsWidget()->render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void Synthesized(TControl* C, QtHostBase* Host, TMessage& M) {
  switch (M.Msg) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_KEYUP: case WM_SYSKEYUP:
      SynthesizedKey(Host, M);
      return;
    case WM_CHAR: case WM_SYSCHAR:
      SynthesizedChar(Host, M);
      return;
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
    case WM_MOUSEMOVE:
      SynthesizedMouse(C, Host, M);
      return;
    case WM_MOUSEWHEEL: {
      QWidget* cw = Host->ClientWidget();
      QPointF global(M.XPos(), M.YPos());
      // The wheel delta is signed: a high word of 0xFF88 must become -120, not 65416, or scrolling
      // down would turn into a huge scroll up.
      int delta = static_cast<std::int16_t>(M.WParamHi());
      QWheelEvent e(cw->mapFromGlobal(global.toPoint()), global, QPoint(), QPoint(0, delta),
                    ButtonsOf(M.WParamLo()), ModifiersOf(M.WParamLo()), Qt::NoScrollPhase, false);
      Host->NativeClientEvent(&e);
      return;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      QFocusEvent e(M.Msg == WM_SETFOCUS ? QEvent::FocusIn : QEvent::FocusOut,
                    Qt::OtherFocusReason);
      Host->NativeEvent(&e);
      return;
    }
    case WM_PAINT:
      // With no device context there is nothing to draw on, since Qt paints a widget within its
      // own paint event. The request then becomes an ordinary invalidation.
      if (M.WParam)
        RenderInto(Host, reinterpret_cast<HDC>(M.WParam));
      else
        C->Invalidate();
      return;
    case WM_CONTEXTMENU:
      ContextMenuNative(C, Host, M);
      return;
    case WM_GETDLGCODE:
      M.Result = DialogCodeOf(Host->AsWidget());
      return;
    case WM_CANCELMODE:
      // Only the control that holds the capture may end it; another control's message leaves it
      // alone.
      if (CaptureControl() == C) SetCaptureControl(nullptr);
      return;
    case WM_SETCURSOR:
      Host->ClientWidget()->setCursor(Host->ClassCursor);
      return;
    default:
      return;
  }
}

// Chooses how a message that came from a Qt event reaches the widget. Characters are put together
// from their bytes, and context menus and contexts without an event take the synthesised way.
// Otherwise the event itself is delivered, unless a handler has changed the key.
void NativeOfEvent(TEventContext& Ctx, TMessage& M) {
  if ((M.Msg == WM_CHAR || M.Msg == WM_SYSCHAR) && Ctx.Chars) {
    CharNative(Ctx, M);
    return;
  }
  if (M.Msg == WM_CONTEXTMENU || !Ctx.Event) {
    Synthesized(Ctx.Control, Ctx.Host, M);
    return;
  }
  if (Ctx.Delivered) return;
  // Set before delivery, so the event reaches the widget at most once, even if a handler passes
  // the message on twice or the widget's handling leads back here.
  Ctx.Delivered = true;
  if (M.Msg == WM_KEYDOWN || M.Msg == WM_SYSKEYDOWN) {
    if (Ctx.HoldsBack) return;  // the widget gets the key with its character
    // A handler has put another key into the message. The Qt event still names the old one, so a
    // new event is built from the message.
    if (M.CharCode() != VirtualKeyOf(static_cast<QKeyEvent*>(Ctx.Event))) {
      SynthesizedKey(Ctx.Host, M);
      return;
    }
  }
  if (Ctx.Client)
    Ctx.Host->NativeClientEvent(Ctx.Event);
  else
    Ctx.Host->NativeEvent(Ctx.Event);
  if (M.Msg == WM_RBUTTONUP) ContextMenuAfterRelease(Ctx.Control, Ctx.Host, M);
}

}  // namespace

// Holds a bare pointer, so the context must outlive the scope. The destructor removes whatever is
// on top, which is right only while scopes end in reverse order.
TContextScope::TContextScope(TEventContext& Context) { Contexts().push_back(&Context); }
TContextScope::~TContextScope() { Contexts().pop_back(); }

// Searches from the newest context, so a nested event is found before an outer one of the same
// control. A message matches by address, even after a handler has changed it in place, while a
// copy matches only if number and both parameters are equal. A copy with other parameters is thus
// synthesised.
TEventContext* FindContext(const TControl* Control, const TMessage& Message) {
  auto& stack = Contexts();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    TEventContext* c = *it;
    if (c->Control != Control) continue;
    if (c->Message == &Message) return c;
    // A handler that passes a copy of the message on.
    const TMessage& m = *c->Message;
    if (m.Msg == Message.Msg && m.WParam == Message.WParam && m.LParam == Message.LParam)
      return c;
  }
  return nullptr;
}

void NativeDefault(TControl* Control, TMessage& Message) {
  QtHostBase* host = Control->Widget() ? HostOf(Control->Widget()) : nullptr;
  if (!host) return;
  // The paint in progress: PaintWindow passes its device context on in a new message.
  if (Message.Msg == WM_PAINT) {
    TPaintContext* paint = FindPaint(Control);
    // A WM_PAINT without a device context, or with that of the running paint, means this paint.
    // One with another device context draws the control elsewhere and goes on below.
    if (paint && (!Message.WParam || reinterpret_cast<HDC>(Message.WParam) == paint->DC())) {
      paint->Native();
      return;
    }
  }
  if (TEventContext* ctx = FindContext(Control, Message))
    NativeOfEvent(*ctx, Message);
  else
    Synthesized(Control, host, Message);
}

// --- Painting ---------------------------------------------------------------------------------

TPaintContext::TPaintContext(TControl* Control, QtHostBase* Host, QPaintEvent* Event)
    : FControl(Control), FHost(Host), FEvent(Event), FRecording(Host->PaintsNatively()) {
  // A widget that paints itself would cover what the control draws before the native paint. That
  // drawing is therefore recorded into a picture and replayed on top later; other widgets are
  // drawn on directly.
  if (FRecording)
    FPainter = std::make_unique<QPainter>(&FPicture);
  else
    FPainter = std::make_unique<QPainter>(Host->ClientWidget());
  TCanvasDevice::Bind(FCanvas, FPainter.get());
  Paints().push_back(this);
}

TPaintContext::~TPaintContext() {
  Finish();
  // Removes this paint by value, wherever it stands in the list.
  std::erase(Paints(), this);
}

// Lets the widget paint itself in the middle of the control's own painting, at most once per
// paint. The canvas is unbound and its painter ended first, because a widget can have only one
// active painter and a picture must be complete before it is played.
void TPaintContext::Native() {
  if (FNativeDone || FFinished) return;
  FNativeDone = true;
  TCanvasDevice::Bind(FCanvas, nullptr);
  FPainter->end();
  FPainter.reset();
  FHost->NativeClientEvent(FEvent);
  FPainter = std::make_unique<QPainter>(FHost->ClientWidget());
  // Puts what was drawn before the native paint back over it. Later drawing goes straight to the
  // widget, as the canvas is bound to the new painter.
  if (FRecording) FPainter->drawPicture(0, 0, FPicture);
  TCanvasDevice::Bind(FCanvas, FPainter.get());
}

void TPaintContext::Finish() {
  if (FFinished) return;
  FFinished = true;
  TCanvasDevice::Bind(FCanvas, nullptr);
  FPainter->end();
  FPainter.reset();
  // If the native paint was never asked for, the recording has not been shown yet and is played
  // here; without this the control's drawing would be lost.
  if (FRecording && !FNativeDone) {
    QPainter p(FHost->ClientWidget());
    p.drawPicture(0, 0, FPicture);
  }
}

TPaintContext* FindPaint(const TControl* Control) {
  auto& stack = Paints();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if ((*it)->Control() == Control) return *it;
  return nullptr;
}

// Gives null when the control is not being painted.
HDC PaintDC(TControl* Control) {
  TPaintContext* p = FindPaint(Control);
  return p ? p->DC() : nullptr;
}

// Keeps the former target and restores it at the end, so scopes can nest. While the target is
// null, CursorTarget falls back to the widget under the pointer.
TCursorTargetScope::TCursorTargetScope(QWidget* Target) : FPrevious(CursorTargetRef()) {
  CursorTargetRef() = Target;
}
TCursorTargetScope::~TCursorTargetScope() { CursorTargetRef() = FPrevious; }

QWidget* CursorTarget() {
  if (QWidget* w = CursorTargetRef()) return w;
  return QApplication::widgetAt(QCursor::pos());
}
