// The keyboard side of the translation: Qt keys as virtual-key codes, the characters
// a key makes, and the key state GetKeyState answers from.
#include <QCursor>
#include <array>

#include "qtbridge_context.h"

namespace {

// Turns Qt key events into virtual-key codes, key data and character bytes, and keeps the key and
// mouse state that programs ask for. NoteKey and NoteMouse write that state from each event before
// its message is sent, and KeyState, ModifiersFromKeyState and LastCursorPos read it back. The
// conversions themselves keep nothing. One instance of this struct serves all controls, and it
// also remembers the last focused one for the focus messages.
struct TKeyboardState {
  std::array<unsigned char, 256> Keys{};  // bit 7: down, bit 0: toggled
  TPoint CursorPos;
  bool CursorKnown = false;
  TControl* LastFocused = nullptr;
};

TKeyboardState& State() {
  // Made on first use, so it does not depend on the order in which globals are set up.
  static TKeyboardState s;
  return s;
}

void SetDown(int Vk, bool Down) {
  // Code 0, which VirtualKeyOf gives for an unknown key, is dropped here, so callers need not test
  // for it.
  if (Vk <= 0 || Vk > 255) return;
  unsigned char& k = State().Keys[static_cast<std::size_t>(Vk)];
  // Only the change from up to down flips the toggle bit, so auto-repeat leaves it alone. Caps
  // Lock goes from 0x00 to 0x81 when pressed, 0x01 when released, and 0x80 when pressed again.
  if (Down && !(k & 0x80)) k ^= 1;
  k = static_cast<unsigned char>(Down ? (k | 0x80) : (k & ~0x80));
}

// Each event brings the modifiers in line again, also when their press or release went to another
// program.
void NoteModifiers(Qt::KeyboardModifiers Mods) {
  SetDown(VK_SHIFT, Mods & Qt::ShiftModifier);
  SetDown(VK_CONTROL, Mods & Qt::ControlModifier);
  SetDown(VK_MENU, Mods & Qt::AltModifier);
}

// The US layout's shifted symbols stand on the keys of their unshifted ones.
int ShiftedSymbolKey(int Key) {
  switch (Key) {
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal: case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma: case Qt::Key_Less: return 0xBC;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Period: case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Slash: case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 0xDE;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyOf(const QKeyEvent* E) {
  int key = E->key();
  bool keypad = E->modifiers() & Qt::KeypadModifier;
  // Qt's digits and letters have the values of the virtual-key codes and pass unchanged; only
  // keypad digits move, so keypad 5 gives VK_NUMPAD0 + 5.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as a key of its own; here it is Tab, and the Shift shows in the key
    // state.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: break;
  }
  // Must come before ShiftedSymbolKey, which would turn the keypad's asterisk into the 8 key.
  if (keypad) {
    switch (key) {
      case Qt::Key_Asterisk: return VK_MULTIPLY;
      case Qt::Key_Plus: return VK_ADD;
      case Qt::Key_Minus: return VK_SUBTRACT;
      case Qt::Key_Period: return VK_DECIMAL;
      case Qt::Key_Slash: return VK_DIVIDE;
      default: break;
    }
  }
  // Zero when nothing matches; TranslateKey then leaves the event to the widget.
  return ShiftedSymbolKey(key);
}

// The way back from VirtualKeyOf for the common keys, 0 for the rest. The keypad is lost on the
// way: VK_NUMPAD5 gives plain Key_5, so a caller that needs it must add the keypad modifier.
int QtKeyOf(int VirtKey) {
  if ((VirtKey >= '0' && VirtKey <= '9') || (VirtKey >= 'A' && VirtKey <= 'Z')) return VirtKey;
  if (VirtKey >= VK_F1 && VirtKey <= VK_F1 + 23) return Qt::Key_F1 + (VirtKey - VK_F1);
  if (VirtKey >= VK_NUMPAD0 && VirtKey <= VK_NUMPAD0 + 9) return Qt::Key_0 + (VirtKey - VK_NUMPAD0);
  switch (VirtKey) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_APPS: return Qt::Key_Menu;
    default: return 0;
  }
}

LPARAM KeyDataOf(const QKeyEvent* E, bool Down) {
  // A repeat count of 1 in the low word and the scan code in bits 16 to 23: scan code 0x1E gives
  // 0x001E0001.
  LPARAM data = 1 | (static_cast<LPARAM>(E->nativeScanCode() & 0xFF) << 16);
  if (E->modifiers() & Qt::AltModifier) data |= KF_ALTDOWN_BIT;
  if (Down && E->isAutoRepeat()) data |= KF_REPEAT_BIT;
  // The repeat bit means that the key was down before, which holds for every release as well as
  // for auto-repeat.
  if (!Down) data |= KF_REPEAT_BIT | KF_UP_BIT;
  return data;
}

// Enter, Backspace, Tab and Esc make their control characters, Ctrl with a letter its
// control code (Ctrl+Enter a line feed); other keys the bytes of their text.
AnsiString CharsOf(const QKeyEvent* E) {
  Qt::KeyboardModifiers mods = E->modifiers();
  bool ctrl = mods & Qt::ControlModifier;
  bool alt = mods & Qt::AltModifier;
  int key = E->key();
  switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return AnsiString(1, ctrl ? '\n' : '\r');
    case Qt::Key_Backspace: return AnsiString(1, ctrl ? '\x7F' : '\b');
    case Qt::Key_Tab: return ctrl ? AnsiString() : AnsiString(1, '\t');
    case Qt::Key_Backtab: return ctrl ? AnsiString() : AnsiString(1, '\t');
    case Qt::Key_Escape: return AnsiString(1, '\x1B');
    default: break;
  }
  // Ctrl with Alt goes on to the text, because AltGr arrives as that pair on some systems and
  // types real characters.
  if (ctrl && !alt) {
    // Ctrl+C gives 'C' - 'A' + 1 = 3. Ctrl with other keys makes no character.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return AnsiString(1, static_cast<char>(key - Qt::Key_A + 1));
    return AnsiString();
  }
  QString text = E->text();
  if (text.isEmpty()) return AnsiString();
  // One control character rejects the whole text; the keys meant to make such characters were
  // answered above.
  for (QChar c : text)
    if (c.unicode() < 32 || c.unicode() == 127) return AnsiString();
  // A character may take several bytes in a multibyte code page, and QueueChars then sends one
  // message for each.
  return QStringToAnsi(text);
}

// Even a key without a virtual-key code refreshes the modifiers.
void NoteKey(const QKeyEvent* E, bool Down) {
  NoteModifiers(E->modifiers());
  SetDown(VirtualKeyOf(E), Down);  // after the modifiers: a released Shift still carries them
}

void NoteMouse(const QMouseEvent* E) {
  NoteModifiers(E->modifiers());
  // The buttons are those held after the event, so a release clears its own button here.
  SetDown(VK_LBUTTON, E->buttons() & Qt::LeftButton);
  SetDown(VK_RBUTTON, E->buttons() & Qt::RightButton);
  SetDown(VK_MBUTTON, E->buttons() & Qt::MiddleButton);
  QPoint g = E->globalPosition().toPoint();
  State().CursorPos = {g.x(), g.y()};
  State().CursorKnown = true;
}

Qt::KeyboardModifiers ModifiersFromKeyState() {
  Qt::KeyboardModifiers m;
  // A negative value means that the key is down, as with GetKeyState.
  if (KeyState(VK_SHIFT) < 0) m |= Qt::ShiftModifier;
  if (KeyState(VK_CONTROL) < 0) m |= Qt::ControlModifier;
  if (KeyState(VK_MENU) < 0) m |= Qt::AltModifier;
  return m;
}

short KeyState(int VirtKey) {
  if (VirtKey <= 0 || VirtKey > 255) return 0;
  unsigned char k = State().Keys[static_cast<std::size_t>(VirtKey)];
  // A down and toggled key, 0x81, becomes 0x8001, negative as a short; a toggled key that is up
  // gives 1. Codes outside 1 to 255 read as up.
  return static_cast<short>(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

TPoint LastCursorPos() {
  // The position of the last mouse event, which matches the messages being handled; the live
  // cursor is asked only until the first one arrives.
  if (State().CursorKnown) return State().CursorPos;
  QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

TControl* LastFocused() { return State().LastFocused; }
// The pointer is not owned and stays until the next call.
void SetLastFocused(TControl* Control) { State().LastFocused = Control; }
