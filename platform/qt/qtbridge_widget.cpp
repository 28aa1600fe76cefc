// The widget side of a control's state: parent, geometry, visibility, colours, font,
// cursor, top-level windows, and the mouse capture.
#include <QApplication>
#include <QFrame>
#include <QPalette>

#include "forms.h"
#include "qtbridge_context.h"

namespace {

// Carries a control's properties over to its Qt widget and reads sizes and positions back. Most
// functions take the control, find its widget and the host behind it, and act on either the outer
// widget or the client widget, which can differ. AttachWidget puts a new widget in place and
// applies the control's whole state to it. Changing a widget's parent or window flags hides it in
// Qt, so geometry and visibility are applied again after that. The control with the mouse capture
// is kept here for the whole program, apart from Qt's own grab, which it may not have.
TControl* gCapture = nullptr;

bool IsTopLevelControl(const TControl* C, const QtHostBase* Host) {
  return Host->DesktopChild || dynamic_cast<const TCustomForm*>(C) != nullptr;
}

QtHostBase* Host(const TControl* C) { return C->Widget() ? HostOf(C->Widget()) : nullptr; }

// The frame a window manager puts round a top-level window, once it is shown.
QSize FrameExtra(const QWidget* W) {
  // Before the window is shown its frame is not known, so it counts as zero.
  if (!W->isWindow() || !W->isVisible()) return {0, 0};
  return W->frameGeometry().size() - W->size();
}

}  // namespace

// Runs when a widget is attached, and needs its host. The widget's own cursor and input method
// setting are saved before the control's values replace them, because crDefault and ApplyImeMode
// go back to the saved ones.
void PrepareWidget(TControl* C) {
  QtHostBase* host = Host(C);
  QWidget* w = C->Widget();
  QWidget* cw = host->ClientWidget();
  // Without tracking, Qt reports mouse moves only while a button is held.
  w->setMouseTracking(true);
  cw->setMouseTracking(true);
  host->ClassCursor = cw->cursor();
  host->ImeByDefault = w->testAttribute(Qt::WA_InputMethodEnabled);
  if (!dynamic_cast<TWinControl*>(C)) w->setFocusPolicy(Qt::NoFocus);
  // A widget that does not paint itself gets its background from Qt, in the palette colour that
  // ApplyColor sets.
  if (!host->PaintsNatively()) w->setAutoFillBackground(true);
  if (C->Cursor() != crDefault) cw->setCursor(QtCursorOf(C->Cursor()));
  if (auto* win = dynamic_cast<TWinControl*>(C)) ApplyImeMode(C, win->ImeMode() != imDisable);
}

void ReparentWidget(TControl* C, TWinControl* Parent) {
  QtHostBase* host = Host(C);
  if (!host || host->DesktopChild) return;
  QWidget* w = C->Widget();
  // Qt hides a widget when its parent changes, so geometry and visibility follow. With no parent
  // the widget becomes a window to Qt, and ApplyWidgetVisibility keeps it hidden unless the
  // control is a form.
  w->setParent(Parent ? ClientWidgetOf(Parent) : nullptr);
  ApplyWidgetGeometry(C, C->Left(), C->Top(), C->Width(), C->Height());
  ApplyWidgetVisibility(C, C->Visible());
}

void ApplyWidgetGeometry(TControl* C, int Left, int Top, int Width, int Height) {
  QWidget* w = C->Widget();
  if (!w) return;
  // A form's Width and Height include the frame, while Qt's resize leaves it out. With a frame 16
  // wide, a Width of 400 resizes the widget to 384. The max keeps a size smaller than the frame
  // from going negative.
  if (w->isWindow() && !Host(C)->DesktopChild) {
    QSize extra = FrameExtra(w);
    w->resize(std::max(0, Width - extra.width()), std::max(0, Height - extra.height()));
    w->move(Left, Top);
    return;
  }
  w->setGeometry(Left, Top, Width, Height);
}

void ApplyWidgetVisibility(TControl* C, bool Visible) {
  QWidget* w = C->Widget();
  QtHostBase* host = Host(C);
  if (!w || !host) return;
  // A control without a parent is no window of its own: it shows with a parent only.
  if (w->isWindow() && !IsTopLevelControl(C, host)) Visible = false;
  w->setVisible(Visible);
}

void ApplyColor(TControl* C) {
  QWidget* w = C->Widget();
  QPalette p = w->palette();
  // Widgets take their background from different palette roles: plain ones from Window, edits and
  // lists from Base, buttons from Button. All three are set so that the colour shows on each kind.
  QColor color = ToQColor(C->Color());
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::Base, color);
  p.setColor(QPalette::Button, color);
  w->setPalette(p);
}

void ApplyFont(TControl* C) {
  QWidget* w = C->Widget();
  w->setFont(ToQFont(*C->Font()));
  QPalette p = w->palette();
  QColor color = ToQColor(C->Font()->Color());
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  p.setColor(QPalette::ButtonText, color);
  w->setPalette(p);
}

QCursor QtCursorOf(TCursor Cursor) {
  switch (Cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

void ApplyCursor(TControl* C, TCursor Cursor) {
  QtHostBase* host = Host(C);
  if (!host) return;
  // The default cursor is the one the widget had when it was attached, such as the text cursor of
  // an edit, and not simply the arrow.
  host->ClientWidget()->setCursor(Cursor == crDefault ? host->ClassCursor : QtCursorOf(Cursor));
}

void ApplyImeMode(TControl* C, bool Enabled) {
  QtHostBase* host = Host(C);
  // Input methods can be switched off and on again, but never on for a widget that did not take
  // them at the start.
  if (host) C->Widget()->setAttribute(Qt::WA_InputMethodEnabled, Enabled && host->ImeByDefault);
}

void ApplyCreateParams(TWinControl* C, DWORD Style, DWORD ExStyle) {
  QtHostBase* host = Host(C);
  if (!host) return;
  // Kept for MakeTopLevel, which reads the topmost bit from it; so this has to run first for that
  // bit to count.
  host->ExStyle = ExStyle;
  if (auto* frame = qobject_cast<QFrame*>(C->Widget()); frame && (Style & WS_BORDER)) {
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
  }
}

void MakeTopLevel(TControl* C, bool Desktop, bool StaysOnTop) {
  QtHostBase* host = Host(C);
  QWidget* w = C->Widget();
  bool visible = C->Visible();
  w->setParent(nullptr);
  if (Desktop) {
    // Set before geometry and visibility are applied: both look at it, the one to set the size
    // without a frame, the other to let a control that is no form show as a window.
    host->DesktopChild = true;
    // Such a window has no frame and takes neither focus nor activation, so the window the user
    // works in stays active.
    Qt::WindowFlags f = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (StaysOnTop || (host->ExStyle & WS_EX_TOPMOST)) f |= Qt::WindowStaysOnTopHint;
    w->setWindowFlags(f);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
  } else {
    w->setWindowFlags(Qt::Window);
  }
  ApplyWidgetGeometry(C, C->Left(), C->Top(), C->Width(), C->Height());
  // Changing the window flags hides the widget, so it is shown again last.
  ApplyWidgetVisibility(C, visible);
}

// The handle is the address of the TWinControl itself, so it must be cast back to that type and no
// other. Controls that are not windowed have a null handle.
HWND HandleOf(const TControl* C) {
  auto* w = dynamic_cast<const TWinControl*>(C);
  return w ? reinterpret_cast<HWND>(const_cast<TWinControl*>(w)) : nullptr;
}

QWidget* ClientWidgetOf(const TControl* C) {
  QtHostBase* host = Host(C);
  return host ? host->ClientWidget() : C->Widget();
}

TPoint WidgetClientSize(const TControl* C) {
  QtHostBase* host = Host(C);
  QWidget* w = C->Widget();
  if (!host) return {C->Width(), C->Height()};
  if (host->ClientWidget() != w) {
    QWidget* cw = host->ClientWidget();
    // Until the widget is shown, its inner widget may not have been laid out, so the size is
    // worked out from the frame: a Width of 100 with a frame of 2 gives 96.
    if (w->isVisible()) return {cw->width(), cw->height()};
    int f = qobject_cast<QFrame*>(w) ? static_cast<QFrame*>(w)->frameWidth() : 0;
    return {std::max(0, C->Width() - 2 * f), std::max(0, C->Height() - 2 * f)};
  }
  // A window's client area is the widget itself, whatever frame a window manager adds.
  if (w->isWindow() && !host->DesktopChild) return {w->width(), w->height()};
  return {C->Width(), C->Height()};
}

TPoint WidgetClientOrigin(const TControl* C) {
  QPoint p = ClientWidgetOf(C)->mapToGlobal(QPoint(0, 0));
  return {p.x(), p.y()};
}

TPoint WidgetOuterSize(const TControl* C) {
  QWidget* w = C->Widget();
  // The reverse of ApplyWidgetGeometry: a widget 384 wide in a frame of 16 gives 400 again.
  QSize s = w->size() + FrameExtra(w);
  return {s.width(), s.height()};
}

TPoint WidgetPosition(const TControl* C) {
  QWidget* w = C->Widget();
  QPoint p = w->isWindow() ? w->frameGeometry().topLeft() : w->pos();
  return {p.x(), p.y()};
}

// Clears the capture and the last focus if they point to this control, so that neither outlives
// it. Unlike SetCaptureControl it sends no WM_CAPTURECHANGED.
void ForgetControl(TControl* C) {
  if (gCapture == C) {  // it hears of it no more
    gCapture = nullptr;
    QWidget* w = ClientWidgetOf(C);
    if (QWidget::mouseGrabber() == w) w->releaseMouse();
  }
  if (LastFocused() == C) SetLastFocused(nullptr);
}

// --- The mouse capture -------------------------------------------------------------------

TControl* CaptureControl() { return gCapture; }

void SetCaptureControl(TControl* C) {
  TControl* old = gCapture;
  if (old == C) return;
  // Changed before any message goes out, so a handler of WM_CAPTURECHANGED that asks for the
  // capture already sees the new holder.
  gCapture = C;
  if (old && old->Widget()) {
    QWidget* ow = ClientWidgetOf(old);
    // The capture can be held without a Qt grab, when the widget was hidden or a popup was open;
    // so the grab is released only if this widget has it.
    if (QWidget::mouseGrabber() == ow) ow->releaseMouse();
  }
  // An open popup (a menu, a combo box's list) keeps the pointer to itself.
  if (C && C->Widget() && !QApplication::activePopupWidget()) {
    QWidget* cw = ClientWidgetOf(C);
    if (cw->isVisible()) cw->grabMouse();
  }
  if (old) old->Perform(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(HandleOf(C)));
}

void CancelModes() {
  // The capture is not cleared here: the native handling of WM_CANCELMODE does that, after the
  // control's handlers have seen the message.
  if (TControl* c = gCapture) c->Perform(WM_CANCELMODE, 0, 0);
}

// --- The control's widget ------------------------------------------------------------

void BindPlainWidget(TControl* C) { BindWidget<QWidget>(C); }

void TControl::AttachWidget(QWidget* W) {
  QWidget* old = FWidget;
  // The new widget is in place before the old one is deleted, so code that runs during the
  // deletion does not find the old one through the control.
  FWidget = W;
  if (old) {
    if (QtHostBase* host = HostOf(old)) host->Detach();
    delete old;
  }
  PrepareWidget(this);
  if (FParent) W->setParent(FParent->Widget());
  ApplyGeometry();
  W->setEnabled(FEnabled);
  ApplyColor(this);
  ApplyFont(this);
  // Comes last, so that the widget appears only once its size, colours and font are set.
  ApplyVisibility();
}

void DetachWidget(TControl* C) {
  if (QtHostBase* host = Host(C)) host->Detach();
}

void ReleaseWidget(TControl* C) {
  DetachWidget(C);
  delete C->Widget();
}

// Qt counts a widget as visible only if its parents are shown too, so this can be false while the
// control's Visible is true.
bool WidgetShowing(const TControl* C) { return C->Widget() && C->Widget()->isVisible(); }

void ShowParentBackground(TControl* C) {
  if (C->Widget()) C->Widget()->setAutoFillBackground(false);
}

void ApplyEnabled(TControl* C, bool Enabled) {
  if (C->Widget()) C->Widget()->setEnabled(Enabled);
}

void ApplyWindowTitle(TControl* C, const AnsiString& Title) {
  if (C->Widget() && C->Widget()->isWindow()) C->Widget()->setWindowTitle(AnsiToQString(Title));
}

void InvalidateWidget(TControl* C, bool Now) {
  if (!C->Widget()) return;
  // repaint draws at once, before returning; update only asks for a paint later, and Qt merges
  // several such requests into one.
  if (Now)
    ClientWidgetOf(C)->repaint();
  else
    ClientWidgetOf(C)->update();
}

void RestackWidget(TControl* C, bool Front) {
  if (!C->Widget()) return;
  if (Front)
    C->Widget()->raise();
  else
    C->Widget()->lower();
}

bool WidgetFocused(const TControl* C) {
  return C->Widget() && QApplication::focusWidget() == C->Widget();
}

void FocusWidget(TControl* C) {
  if (C->Widget()) C->Widget()->setFocus(Qt::OtherFocusReason);
}
