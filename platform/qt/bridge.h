// What the portable units of the class library ask of the Qt side (private to
// platform/): the widget side of a control's state, the native default of a message,
// the mouse capture and the input state. Free of Qt, so that the class logic that calls
// it stays free of Qt too; the Qt side implements it.
#pragma once

#include <functional>

#include "controls.h"

// Runs Fn at a boundary where the platform calls into event handlers: an exception
// that escapes is shown by the application's error display and goes no further.
void Guarded(const std::function<void()>& Fn);
// Runs Fn (guarded) from the event loop, once the events being handled now are over.
void RunFromEventLoop(std::function<void()> Fn);

struct TQueuedMessage;

// The native default of a message for Control: the widget's own handling of the event
// the message was translated from, or of a synthesised one.
void NativeDefault(TControl* Control, TMessage& Message);
// Dispatches a message taken from the queue to its window.
void DispatchQueuedMessage(const TQueuedMessage& Message);
// The device context of the paint in progress on Control's widget (null outside one).
HDC PaintDC(TControl* Control);

// The window handle of a windowed control as it stands (no window is made for it);
// null for a control without a window of its own.
HWND HandleOf(const TControl* Control);

// The widget side of a control's state.
// Puts the control on a plain widget, the one custom-drawn controls keep.
void BindPlainWidget(TControl* Control);
// The control goes away before its widget: nothing the widget does reaches it again.
void DetachWidget(TControl* Control);
// Detaches the control's widget and deletes it.
void ReleaseWidget(TControl* Control);
bool WidgetShowing(const TControl* Control);
// The widget fills no background of its own: what lies behind it shows through.
void ShowParentBackground(TControl* Control);
void ApplyEnabled(TControl* Control, bool Enabled);
// The caption of a top-level window; other widgets show none.
void ApplyWindowTitle(TControl* Control, const AnsiString& Title);
// Asks for a paint of the client area later (Now: at once).
void InvalidateWidget(TControl* Control, bool Now);
// Puts the widget in front of its siblings (Front) or behind them.
void RestackWidget(TControl* Control, bool Front);
bool WidgetFocused(const TControl* Control);
void FocusWidget(TControl* Control);
void PrepareWidget(TControl* Control);
void ReparentWidget(TControl* Control, TWinControl* Parent);
void ApplyWidgetGeometry(TControl* Control, int Left, int Top, int Width, int Height);
void ApplyWidgetVisibility(TControl* Control, bool Visible);
void ApplyColor(TControl* Control);
void ApplyFont(TControl* Control);
void ApplyCursor(TControl* Control, TCursor Cursor);
void ApplyImeMode(TControl* Control, bool Enabled);
void ApplyCreateParams(TWinControl* Control, DWORD Style, DWORD ExStyle);
// Makes the control's widget a top-level window: a form's, or (Desktop) a window that
// floats above the others in screen coordinates without ever being activated.
void MakeTopLevel(TControl* Control, bool Desktop, bool StaysOnTop);
TPoint WidgetClientSize(const TControl* Control);
TPoint WidgetClientOrigin(const TControl* Control);
TPoint WidgetOuterSize(const TControl* Control);
TPoint WidgetPosition(const TControl* Control);
// Forgets every reference the bridge holds to a control that goes away.
void ForgetControl(TControl* Control);

// The mouse capture.
TControl* CaptureControl();
void SetCaptureControl(TControl* Control);
// Sends WM_CANCELMODE to the capture holder, as the system does before a dialog.
void CancelModes();

// The keyboard and pointer state of the last translated input.
short KeyState(int VirtKey);
TPoint LastCursorPos();

// Runs Paint with Canvas drawing on DC's painter for its length; nothing when DC has
// no painter.
void PaintOnDC(TCanvas& Canvas, HDC DC, const std::function<void()>& Paint);

// The text on the clipboard, in the code page in force.
AnsiString ClipboardText();

// Edit widgets (a line edit; for the memo, its text widget).
class TEditWidget;
// Copies the edit's selection to the clipboard.
void CopySelection(TEditWidget* Edit);
// The caret (the moving end of the selection) and the selection of a line edit, in
// the widget's own units (UTF-16); all zero for a widget that is no line edit.
struct TEditCaret {
  int Pos = 0, Start = 0, End = 0, Length = 0;
};
TEditCaret EditCaretOf(const TControl* Control);
// Shows a line edit's text at the top of its widget rather than in the middle.
void AlignEditTextTop(TControl* Control);

// Popup menus through the menus unit's hooks.
TComponent* PopupMenuComponent(TPopupMenu* Menu);
TPopupMenu* PopupMenuFromComponent(TComponent* Component);
bool PopupMenuAt(TPopupMenu* Menu, TControl* Control, int ScreenX, int ScreenY);
