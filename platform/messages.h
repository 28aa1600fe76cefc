// Window messages: their numbers and the record a control's WndProc receives.
// Three ranges: the system's (WM_*, EM_*, LB_*), the class library's own notifications
// (CM_* from 0xB000) and, from WM_USER / WM_APP, what a component keeps for itself.
#pragma once

#include <cstdint>

#include "windows.h"

class TControl;

using Word = std::uint16_t;

// One message on its way through WndProc -> Dispatch -> DefaultHandler. A handler
// answers through Result and may change the parameters for those after it (a key
// handler that zeroes CharCode stops the key).
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  Word WParamLo() const { return LOWORD(WParam); }
  Word WParamHi() const { return HIWORD(WParam); }
  Word LParamLo() const { return LOWORD(static_cast<std::uintptr_t>(LParam)); }
  Word LParamHi() const { return HIWORD(static_cast<std::uintptr_t>(LParam)); }

  // Key messages (WM_KEYDOWN, WM_CHAR, ...): the virtual-key code or the character
  // byte, and the key data (repeat count, scan code, KF_ALTDOWN bit 29, ...).
  Word CharCode() const { return WParamLo(); }
  void SetCharCode(Word Value) { WParam = Value; }
  LPARAM KeyData() const { return LParam; }

  // Mouse messages: the MK_* keys and the point, client coordinates as signed 16-bit
  // values (screen coordinates for WM_CONTEXTMENU; -1, -1 there when from the keyboard).
  WPARAM Keys() const { return WParam; }
  int XPos() const { return static_cast<std::int16_t>(LParamLo()); }
  int YPos() const { return static_cast<std::int16_t>(LParamHi()); }

  // CM_CANCELMODE: the control that was pressed (nullptr when none).
  TControl* Sender() const { return reinterpret_cast<TControl*>(LParam); }
};

// Builds a message record; Perform and SendMessage go through it.
inline TMessage MakeMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  return TMessage{Msg, WParam, LParam, 0};
}

// --- System messages ---------------------------------------------------------------

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;     // WParam: the window that lost the focus
constexpr UINT WM_KILLFOCUS = 0x0008;    // WParam: the window that gets the focus
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;      // LParam: const char*
constexpr UINT WM_GETTEXT = 0x000D;      // WParam: buffer size, LParam: char*
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;        // WParam: HDC, or 0 for the control's own paint
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;         // WParam: exit code
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_CONTEXTMENU = 0x007B;  // WParam: HWND, LParam: screen point
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_DEADCHAR = 0x0103;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;   // WParam high word: signed delta, 120 a notch
constexpr UINT WM_MOUSELAST = 0x020D;
constexpr UINT WM_CAPTURECHANGED = 0x0215;  // LParam: the window that gets the capture
constexpr UINT WM_IME_CHAR = 0x0286;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// Mouse key flags in WParam of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// Key data bits in LParam of key messages.
constexpr LPARAM KF_EXTENDED_BIT = LPARAM(1) << 24;
constexpr LPARAM KF_ALTDOWN_BIT = LPARAM(1) << 29;   // context code: Alt was held
constexpr LPARAM KF_REPEAT_BIT = LPARAM(1) << 30;    // the key was down before
constexpr LPARAM KF_UP_BIT = LPARAM(1) << 31;        // key released

// WM_GETDLGCODE answers.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;

// --- Edit-control messages -----------------------------------------------------------

constexpr UINT EM_GETSEL = 0x00B0;       // Result: start in the low word, end in the high
constexpr UINT EM_SETSEL = 0x00B1;       // WParam: start, LParam: end (-1: to the end)
constexpr UINT EM_GETRECT = 0x00B2;      // LParam: TRect*
constexpr UINT EM_SETRECT = 0x00B3;      // LParam: const TRect*
constexpr UINT EM_SETRECTNP = 0x00B4;    // as EM_SETRECT, without repainting
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETREADONLY = 0x00CF;

// --- List-box messages ---------------------------------------------------------------

constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;     // WParam: start index (0xFFFF or -1: all), LParam: const char*
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;  // WParam: start index, LParam: const char*
constexpr LRESULT LB_ERR = -1;

// --- The class library's notifications -----------------------------------------------

constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0;
constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr UINT CM_CANCELMODE = CM_BASE + 4;          // LParam: the pressed control
constexpr UINT CM_DIALOGKEY = CM_BASE + 5;
constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;        // LParam: the focused control
constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;
constexpr UINT CM_BUTTONPRESSED = CM_BASE + 24;      // WParam: group index, LParam: the button
constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr UINT CM_ENTER = CM_BASE + 26;
constexpr UINT CM_EXIT = CM_BASE + 27;
constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 30;
constexpr UINT CM_RELEASE = CM_BASE + 33;
constexpr UINT CM_TABSTOPCHANGED = CM_BASE + 40;
constexpr UINT CM_CONTROLLISTCHANGE = CM_BASE + 44;  // WParam: the control, LParam: inserted
constexpr UINT CM_CHILDKEY = CM_BASE + 46;
constexpr UINT CM_INVALIDATE = CM_BASE + 52;
constexpr UINT CM_CONTROLCHANGE = CM_BASE + 54;      // WParam: the control, LParam: inserted
