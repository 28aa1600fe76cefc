// The window, message, mouse and keyboard calls of windows.h, on the controls and the
// platform's message queue.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QWidget>
#include <vector>

#include "controls.h"
#include "msgqueue.h"
#include "qtbridge.h"

struct HRGN__ {
  std::vector<TRect> Rects;
};

namespace {

DWORD MessageTime() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<DWORD>(clock.elapsed());
}

}  // namespace

BOOL PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Wnd && !FindControl(Wnd)) return 0;
  TQueuedMessage q;
  q.Msg = TMsg{Wnd, Msg, WParam, LParam, MessageTime(), LastCursorPos()};
  QueueMessage(std::move(q));
  return 1;
}

LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TWinControl* c = FindControl(Wnd);
  return c ? c->Perform(Msg, WParam, LParam) : 0;
}

BOOL PeekMessageA(TMsg* Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveMsg) {
  TQueuedMessage q;
  if (!TakeQueuedMessage(q, Wnd, Min, Max, RemoveMsg & PM_REMOVE)) return 0;
  if (Msg) *Msg = q.Msg;
  return 1;
}

void PostQuitMessage(int ExitCode) { QueueQuit(ExitCode); }

LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return Proc ? Proc(Wnd, Msg, WParam, LParam) : 0;
}

HWND SetCapture(HWND Wnd) {
  HWND old = GetCapture();
  SetCaptureControl(FindControl(Wnd));
  return old;
}

HWND GetCapture() {
  TControl* c = CaptureControl();
  // A control without a window of its own captures through its parent's.
  while (c && !HandleOf(c)) c = c->Parent();
  return c ? HandleOf(c) : nullptr;
}

BOOL ReleaseCapture() {
  SetCaptureControl(nullptr);
  return 1;
}

HWND GetFocus() {
  QWidget* w = QApplication::focusWidget();
  return w ? HandleOf(ControlOf(w)) : nullptr;
}

HWND SetFocus(HWND Wnd) {
  HWND old = GetFocus();
  if (TWinControl* c = FindControl(Wnd)) {
    c->HandleNeeded();
    c->Widget()->setFocus(Qt::OtherFocusReason);
  }
  return old;
}

BOOL GetCursorPos(TPoint* Point) {
  if (!Point) return 0;
  *Point = LastCursorPos();
  return 1;
}

// A cursor handle is the system cursor's number.
HCURSOR LoadCursor(HINSTANCE, int CursorName) {
  switch (CursorName) {
    case IDC_ARROW: case IDC_IBEAM: case IDC_WAIT: case IDC_CROSS: case IDC_UPARROW:
    case IDC_SIZENWSE: case IDC_SIZENESW: case IDC_SIZEWE: case IDC_SIZENS:
    case IDC_SIZEALL: case IDC_NO: case IDC_HAND: case IDC_APPSTARTING: case IDC_HELP:
      return reinterpret_cast<HCURSOR>(static_cast<std::intptr_t>(CursorName));
    default:
      return nullptr;
  }
}

HCURSOR SetCursor(HCURSOR Cursor) {
  static HCURSOR current = nullptr;
  HCURSOR old = current;
  current = Cursor;
  QWidget* target = CursorTarget();
  if (!target) return old;
  TCursor shape = crArrow;
  switch (static_cast<int>(reinterpret_cast<std::intptr_t>(Cursor))) {
    case IDC_IBEAM: shape = crIBeam; break;
    case IDC_WAIT: shape = crHourGlass; break;
    case IDC_CROSS: shape = crCross; break;
    case IDC_UPARROW: shape = crUpArrow; break;
    case IDC_SIZENWSE: shape = crSizeNWSE; break;
    case IDC_SIZENESW: shape = crSizeNESW; break;
    case IDC_SIZEWE: shape = crSizeWE; break;
    case IDC_SIZENS: shape = crSizeNS; break;
    case IDC_SIZEALL: shape = crSizeAll; break;
    case IDC_NO: shape = crNo; break;
    case IDC_HAND: shape = crHandPoint; break;
    case IDC_APPSTARTING: shape = crAppStart; break;
    case IDC_HELP: shape = crHelp; break;
    case 0: shape = crNone; break;
    default: break;
  }
  target->setCursor(QtCursorOf(shape));
  return old;
}

short GetKeyState(int VirtKey) { return KeyState(VirtKey); }

BOOL InvalidateRect(HWND Wnd, const TRect* Rect, BOOL) {
  TWinControl* c = FindControl(Wnd);
  if (!c) return 0;
  QWidget* w = ClientWidgetOf(c);
  if (Rect)
    w->update(Rect->Left, Rect->Top, Rect->Width(), Rect->Height());
  else
    w->update();
  return 1;
}

HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom) {
  return new HRGN__{{Rect(Left, Top, Right, Bottom)}};
}

HRGN CreateRectRgnIndirect(const TRect& R) { return CreateRectRgn(R.Left, R.Top, R.Right, R.Bottom); }

int CombineRgn(HRGN Dest, HRGN Src1, HRGN Src2, int Mode) {
  if (!Dest || !Src1 || !Src2 || Mode != RGN_OR) return 0;
  std::vector<TRect> rects = Src1->Rects;
  rects.insert(rects.end(), Src2->Rects.begin(), Src2->Rects.end());
  Dest->Rects = std::move(rects);
  return Dest->Rects.size() > 1 ? COMPLEXREGION : SIMPLEREGION;
}

BOOL DeleteObject(HRGN Region) {
  delete Region;
  return Region ? 1 : 0;
}

BOOL InvalidateRgn(HWND Wnd, HRGN Region, BOOL Erase) {
  if (!Region) return InvalidateRect(Wnd, nullptr, Erase);
  for (const TRect& r : Region->Rects) InvalidateRect(Wnd, &r, Erase);
  return 1;
}

HWND SetParent(HWND Child, HWND NewParent) {
  TWinControl* c = FindControl(Child);
  if (!c) return nullptr;
  HWND old = c->Parent() ? reinterpret_cast<HWND>(c->Parent()) : nullptr;
  if (NewParent) {
    if (TWinControl* p = FindControl(NewParent)) c->SetParent(p);
  } else {
    MakeTopLevel(c, true, false);
  }
  return old;
}

BOOL SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int CX, int CY, UINT Flags) {
  TWinControl* c = FindControl(Wnd);
  if (!c) return 0;
  QWidget* w = c->Widget();
  if (InsertAfter == HWND_TOPMOST || InsertAfter == HWND_NOTOPMOST) {
    bool top = InsertAfter == HWND_TOPMOST;
    if (w->isWindow() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != top) {
      w->setWindowFlag(Qt::WindowStaysOnTopHint, top);
    }
  }
  int x = Flags & SWP_NOMOVE ? c->Left() : X;
  int y = Flags & SWP_NOMOVE ? c->Top() : Y;
  int cx = Flags & SWP_NOSIZE ? c->Width() : CX;
  int cy = Flags & SWP_NOSIZE ? c->Height() : CY;
  c->SetBounds(x, y, cx, cy);
  if (Flags & SWP_SHOWWINDOW) {
    bool keep = Flags & SWP_NOACTIVATE;
    bool had = w->testAttribute(Qt::WA_ShowWithoutActivating);
    if (keep) w->setAttribute(Qt::WA_ShowWithoutActivating);
    c->SetVisible(true);
    if (keep && !had) w->setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  if (Flags & SWP_HIDEWINDOW) c->SetVisible(false);
  if (!(Flags & SWP_NOZORDER)) {
    if (InsertAfter == HWND_BOTTOM)
      w->lower();
    else
      w->raise();
  }
  return 1;
}
