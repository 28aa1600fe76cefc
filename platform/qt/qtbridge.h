// The one place where Qt events become window messages (private to platform/).
// Each control sits on a QtHost<W>: the Qt widget class W with the translation on top.
// A translated event travels the control's message path; where a message reaches the
// native default, the host hands the event (or a synthesised one) to W's own handling,
// which is never translated again.
#pragma once

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

#include "bridge.h"
#include "controls.h"
#include "qtbridge_graphics.h"

// What the bridge needs of a control's widget whatever its Qt class.
class QtHostBase {
 public:
  explicit QtHostBase(TControl* Control) : FControl(Control) {}
  virtual ~QtHostBase() = default;
  QtHostBase(const QtHostBase&) = delete;
  QtHostBase& operator=(const QtHostBase&) = delete;

  TControl* Control() const { return FControl; }
  void Detach() { FControl = nullptr; }
  virtual QWidget* AsWidget() = 0;
  // The widget that receives the mouse and paints: the viewport of a scroll area.
  virtual QWidget* ClientWidget() { return AsWidget(); }
  // The widget's own handling of an event, bypassing the translation.
  virtual bool NativeEvent(QEvent* E) = 0;
  virtual bool NativeClientEvent(QEvent* E) { return NativeEvent(E); }
  // False for the plain widgets that custom-drawn controls sit on: their own painting
  // draws nothing that the control's painting must come after.
  virtual bool PaintsNatively() const = 0;

  // State the bridge keeps per widget.
  QCursor ClassCursor;          // the widget's own cursor (an edit's I-beam)
  bool ImeByDefault = false;    // the widget takes input-method text by itself
  bool DesktopChild = false;    // a top-level window placed in screen coordinates
  DWORD ExStyle = 0;            // the window's extended style (CreateParams)
  AnsiString PendingChars;      // a lead byte sent by WM_CHAR, waiting for its trail

 protected:
  bool HostEvent(QEvent* E);        // events of the widget itself
  bool HostClientEvent(QEvent* E);  // events of the viewport of a scroll area

 private:
  TControl* FControl;
};

template <class W>
class QtHost : public W, public QtHostBase {
 public:
  template <class... A>
  explicit QtHost(TControl* Control, A&&... Args)
      : W(std::forward<A>(Args)...), QtHostBase(Control) {}
  QWidget* AsWidget() override { return this; }
  bool NativeEvent(QEvent* E) override { return W::event(E); }
  bool PaintsNatively() const override {
    return !std::is_same_v<W, QWidget> && !std::is_same_v<W, QAbstractScrollArea>;
  }

 protected:
  bool event(QEvent* E) override { return HostEvent(E); }
  // A control that paints itself invalidates what a focus change alters in it (a grid
  // its selection); its widget is not painted whole again on every focus change.
  void focusInEvent(QFocusEvent* E) override {
    if (PaintsNatively()) W::focusInEvent(E);
  }
  void focusOutEvent(QFocusEvent* E) override {
    if (PaintsNatively()) W::focusOutEvent(E);
  }
  // Tab moves the focus through the form's dialog keys (SelectNext), never by Qt.
  bool focusNextPrevChild(bool) override { return false; }
};

template <class W>
class QtScrollHost : public QtHost<W> {
 public:
  using QtHost<W>::QtHost;
  QWidget* ClientWidget() override { return this->viewport(); }
  bool NativeClientEvent(QEvent* E) override { return W::viewportEvent(E); }

 protected:
  bool viewportEvent(QEvent* E) override { return this->HostClientEvent(E); }
};

// The host for a control of Qt class W (a scroll area's mouse and painting come
// through its viewport).
template <class W>
using QtHostFor =
    std::conditional_t<std::is_base_of_v<QAbstractScrollArea, W>, QtScrollHost<W>, QtHost<W>>;

// Puts Control on a new widget of class W (constructed with Args) and returns it. The
// control's bounds, visibility, parent, colour and font carry over to the new widget;
// the widget it sat on before goes away.
template <class W, class... A>
W* BindWidget(TControl* Control, A&&... Args) {
  auto* Host = new QtHostFor<W>(Control, std::forward<A>(Args)...);
  Control->AttachWidget(Host);
  return Host;
}

// The host of a widget, or nullptr when it is no control's.
QtHostBase* HostOf(QWidget* Widget);
// The control a widget (or one of its inner widgets) belongs to.
TControl* ControlOf(QWidget* Widget);

// Qt's text as an AnsiString in the code page in force (AnsiToQString goes the other way).
AnsiString QStringToAnsi(const QString& S);

// The widget that receives the mouse and paints for a control (a scroll area's viewport).
QWidget* ClientWidgetOf(const TControl* Control);
// The widget WM_SETCURSOR is being handled for (SetCursor shows the cursor there).
QWidget* CursorTarget();
QCursor QtCursorOf(TCursor Cursor);
