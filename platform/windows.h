// The operating-system calls the program makes, on this system's services.
#pragma once

#include "codepage.h"

// --- Starting programs (WinExec) ---------------------------------------------------

constexpr unsigned SW_HIDE = 0;
constexpr unsigned SW_SHOWNORMAL = 1;

// Starts a program and returns at once; nothing here opens a window, whatever cmdShow.
// A command line that names a .bat or .cmd file runs it as `cmd /c FILE` under the
// program's own interpreter beside the executable, detached, and returns once the
// interpreter has read the whole file (or after a few seconds), so that the file may be
// rewritten at once. Any other command line is split by the C run-time's argument
// rules (crtargs.h) and executed directly. Nothing goes through a shell.
// Returns 33 when started; on failure 2 (file not found), 3 (path not found),
// 5 (access denied), 11 (bad format) or 0 (out of resources).
unsigned WinExec(const char* cmdLine, unsigned cmdShow);

// For tests only: runs batch files with this interpreter instead of the `cmd` beside
// the executable; an empty path goes back to that one.
void SetCommandInterpreter(const AnsiString& path);

// --- Window handles, message parameters and virtual-key codes ----------------------

#include <cstdint>

using BOOL = int;
using UINT = unsigned;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A window is a windowed control of the class library; the handle is opaque outside
// platform/ (controls.h: TWinControl::Handle, FindControl).
struct HWND__;
using HWND = HWND__*;

constexpr std::uint16_t LOWORD(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
constexpr std::uint16_t HIWORD(std::uintptr_t v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>(static_cast<std::uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}

constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_CLEAR = 0x0C;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;  // Alt
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
// '0'..'9' and 'A'..'Z' are their own codes.
constexpr int VK_APPS = 0x5D;
constexpr int VK_NUMPAD0 = 0x60;  // .. VK_NUMPAD9 = 0x69
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;  // .. VK_F12 = 0x7B
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F10 = 0x79;
constexpr int VK_F12 = 0x7B;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;

// --- Drawing: device contexts, rectangles and system metrics -------------------------
// A device context (HDC, types.h) is a canvas. Text calls draw in the canvas's font
// with the device context's colours, which TCanvas::Handle brings in line with the
// canvas's Font and Brush.

#include "types.h"

using COLORREF = DWORD;  // 0x00BBGGRR
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;
// Count bytes of Str (in the code page in force) with their top left at (X, Y), in the
// text colour, on boxes of the background colour unless the background mode is
// TRANSPARENT. ETO_OPAQUE first fills Rect with the background colour; ETO_CLIPPED
// keeps the text inside Rect. Spacing arrays are not supported: Dx must be null.
BOOL ExtTextOutA(HDC DC, int X, int Y, UINT Options, const TRect* Rect, const char* Str,
                 UINT Count, const int* Dx);

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
// Each returns the value it replaces.
COLORREF SetTextColor(HDC DC, COLORREF Color);
COLORREF SetBkColor(HDC DC, COLORREF Color);
int SetBkMode(HDC DC, int Mode);
// Every colour shows as it is on this system's devices: the colour itself.
COLORREF GetNearestColor(HDC DC, COLORREF Color);

constexpr DWORD PATCOPY = 0x00F00021;    // the brush
constexpr DWORD PATINVERT = 0x005A0049;  // the brush XOR the destination
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;
// Fills the rectangle by the raster operation; FALSE for any other operation.
BOOL PatBlt(HDC DC, int X, int Y, int Width, int Height, DWORD Rop);

constexpr UINT DFC_SCROLL = 3;
constexpr UINT DFC_BUTTON = 4;
constexpr UINT DFCS_SCROLLUP = 0x0000;
constexpr UINT DFCS_SCROLLDOWN = 0x0001;
constexpr UINT DFCS_SCROLLLEFT = 0x0002;
constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr UINT DFCS_BUTTONPUSH = 0x0010;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_FLAT = 0x4000;
// A scroll-bar arrow button (the combo-box one points down) or a push button, drawn by
// the application's style; FALSE for other kinds or without an application.
BOOL DrawFrameControl(HDC DC, TRect* Rect, UINT Type, UINT State);

constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// Takes the rectangle out of where the device context draws; returns what is left
// (NULLREGION, SIMPLEREGION, COMPLEXREGION), 0 without a device.
int ExcludeClipRect(HDC DC, int Left, int Top, int Right, int Bottom);

// Dst := the common part of both, or all zero and FALSE when they do not meet.
BOOL IntersectRect(TRect& Dst, const TRect& Src1, const TRect& Src2);

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CXDRAG = 68;
constexpr int SM_CYDRAG = 69;
// With an application: scroll-bar sizes from its style, the drag distance from its
// style hints, the screen size from the primary screen. The others, and all of them
// without an application, are the system's classic values (the screen size then 0).
int GetSystemMetrics(int Index);

// Milliseconds since the system started, wrapping at 2^32.
DWORD GetTickCount();
// Sounds the application's beep; the kind of sound plays no part.
BOOL MessageBeep(UINT Type);
// The longest time in milliseconds between the clicks of a double click: the
// application's style hint (the system's 500 without an application).
UINT GetDoubleClickTime();
// SPI_GETWHEELSCROLLLINES puts the lines a notch of the mouse wheel scrolls (the
// application's style hint, 3 without one) into the UINT that PvParam points to; other
// actions are not supported and return FALSE.
constexpr UINT SPI_GETWHEELSCROLLLINES = 0x0068;
BOOL SystemParametersInfoA(UINT Action, UINT Param, void* PvParam, UINT WinIni);
// For tests only: how many beeps MessageBeep has sounded so far.
unsigned MessageBeepCount();

// --- Windows, the message queue, the mouse and the keyboard ---------------------------
// Window handles are windowed controls (controls.h). The queue is the platform's own:
// what the Qt side translates and what PostMessage posts wait there in order.

struct TMsg {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  TPoint pt;
};
using MSG = TMsg;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Queues a message for Wnd; FALSE when Wnd is no window. A null Wnd posts a message
// for no window, which PeekMessage hands out and the loop drops.
BOOL PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// Sends the message down the window's path at once and returns its result (0 for no
// window).
LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// The first queued message for Wnd (any window when null) whose number lies in
// Min..Max (all when both are 0). WM_QUIT is handed out whatever the filter, after
// the messages that pass it; taking it with PM_REMOVE takes it away, so a caller that
// is not the message loop posts it again (PostQuitMessage).
BOOL PeekMessageA(TMsg* Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveMsg);
inline BOOL PeekMessage(TMsg* Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveMsg) {
  return PeekMessageA(Msg, Wnd, Min, Max, RemoveMsg);
}
// Posts WM_QUIT with the exit code in wParam: the message loop ends when it meets it.
void PostQuitMessage(int ExitCode);

// The window procedure a window ends in (TWinControl::DefWndProc: the native side).
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

// The mouse capture: the window that gets every mouse message wherever the mouse is.
// Taking or releasing it sends WM_CAPTURECHANGED to the window that loses it.
HWND SetCapture(HWND Wnd);  // returns the window that held it
HWND GetCapture();
BOOL ReleaseCapture();
HWND GetFocus();
HWND SetFocus(HWND Wnd);  // returns the window that had the focus

// The pointer's screen position: where the last mouse input put it.
BOOL GetCursorPos(TPoint* Point);

struct HCURSOR__;
using HCURSOR = HCURSOR__*;
using HINSTANCE = void*;
constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_UPARROW = 32516;
constexpr int IDC_SIZENWSE = 32642;
constexpr int IDC_SIZENESW = 32643;
constexpr int IDC_SIZEWE = 32644;
constexpr int IDC_SIZENS = 32645;
constexpr int IDC_SIZEALL = 32646;
constexpr int IDC_NO = 32648;
constexpr int IDC_HAND = 32649;
constexpr int IDC_APPSTARTING = 32650;
constexpr int IDC_HELP = 32651;
// A system cursor (module null); null for an unknown one.
HCURSOR LoadCursor(HINSTANCE Module, int CursorName);
// Shows Cursor over the window the mouse is on (while it handles WM_SETCURSOR, that
// window); returns the cursor it replaces.
HCURSOR SetCursor(HCURSOR Cursor);

// Bit 15 set while the key is down, bit 0 the toggle state, as the last translated
// input left them (VK_SHIFT, VK_CONTROL, VK_MENU, mouse buttons, any other key).
short GetKeyState(int VirtKey);

// Repaints part of a window later (the whole client area for a null Rect).
BOOL InvalidateRect(HWND Wnd, const TRect* Rect, BOOL Erase);
// A region: the union of rectangles.
struct HRGN__;
using HRGN = HRGN__*;
HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom);
HRGN CreateRectRgnIndirect(const TRect& Rect);
int CombineRgn(HRGN Dest, HRGN Src1, HRGN Src2, int Mode);  // RGN_OR only
constexpr int RGN_OR = 2;
BOOL DeleteObject(HRGN Region);
BOOL InvalidateRgn(HWND Wnd, HRGN Region, BOOL Erase);

constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD CS_DBLCLKS = 0x0008;
constexpr DWORD CS_SAVEBITS = 0x0800;

// A null parent makes the window a top-level one placed in screen coordinates, that
// never becomes the active window; returns the former parent.
HWND SetParent(HWND Child, HWND NewParent);

inline HWND const HWND_TOP = nullptr;
inline HWND const HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline HWND const HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline HWND const HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
// Moves, sizes, raises, shows or hides a window (in its parent's client coordinates,
// or the screen's for a top-level one); showing with SWP_NOACTIVATE keeps the focus
// where it is.
BOOL SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int CX, int CY, UINT Flags);
