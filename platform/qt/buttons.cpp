// TSpeedButton on a QToolButton, which draws it.
#include "buttons.h"

#include <QToolButton>

#include "qtbridge.h"
#include "stdctrls_qt.h"

namespace {

QToolButton* ToolButtonOf(const TSpeedButton* Button) {
  return static_cast<QToolButton*>(Button->Widget());
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  // The tool button takes the mouse and reports the click itself.
  SetControlStyle(csDoubleClicks);
  auto* button = BindWidget<TAccelButton<QToolButton>>(this);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button, &QToolButton::clicked, button, [this] { Guarded([this] { Clicked(); }); });
  SetBounds(Left(), Top(), 23, 22);
  SetParentColor(true);
  ApplyLook();
}

TSpeedButton::~TSpeedButton() { DisconnectControlSignals(Widget()); }

AnsiString TSpeedButton::GetText() const { return QStringToAnsi(ToolButtonOf(this)->text()); }

void TSpeedButton::RealSetText(const AnsiString& Value) {
  ToolButtonOf(this)->setText(AnsiToQString(Value));
}

void TSpeedButton::ApplyLook() {
  QToolButton* button = ToolButtonOf(this);
  button->setAutoRaise(DrawsFlat());
  button->setCheckable(FGroupIndex != 0);
  button->setChecked(FDown);
}

void TSpeedButton::SetAllowAllUp(bool Value) {
  FAllowAllUp = Value;
  UpdateExclusive();
}

void TSpeedButton::SetDown(bool Value) {
  if (ComponentState() & csLoading) {  // the group may not be known yet
    FDown = Value;
    return;
  }
  if (FGroupIndex == 0) Value = false;
  if (Value == FDown) return;
  if (FDown && !FAllowAllUp) return;
  FDown = Value;
  ApplyLook();
  if (Value) UpdateExclusive();
}

void TSpeedButton::SetFlat(bool Value) {
  FFlat = Value;
  ApplyLook();
}

void TSpeedButton::SetGroupIndex(int Value) {
  FGroupIndex = Value;
  if (Value == 0) FDown = false;
  ApplyLook();
  UpdateExclusive();
}

void TSpeedButton::Loaded() {
  TGraphicControl::Loaded();
  if (FGroupIndex == 0) FDown = false;
  ApplyLook();
  if (FDown) UpdateExclusive();
}

// A click on a group button puts it down (or up, when all may be up); the tool button's
// own checked state follows the button's.
void TSpeedButton::Clicked() {
  if (FGroupIndex != 0) SetDown(!FDown);
  ApplyLook();
  Click();
}

// The other buttons of the group under the same parent learn of this one.
void TSpeedButton::UpdateExclusive() {
  if (FGroupIndex == 0 || !Parent() || (ComponentState() & csLoading)) return;
  TMessage m = MakeMessage(CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex),
                           reinterpret_cast<LPARAM>(this));
  Parent()->Broadcast(m);
}

void TSpeedButton::CMButtonPressed(TMessage& Message) {
  auto* sender = reinterpret_cast<TSpeedButton*>(Message.LParam);
  if (static_cast<int>(Message.WParam) != FGroupIndex || sender == this) return;
  if (sender->Down() && FDown) {
    FDown = false;
    ApplyLook();
  }
  FAllowAllUp = sender->AllowAllUp();
}

void TSpeedButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // The tool button draws itself: the native default.
    case WM_PAINT: TControl::Dispatch(Message); return;
    case CM_BUTTONPRESSED: CMButtonPressed(Message); return;
    default: TGraphicControl::Dispatch(Message);
  }
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TSpeedButton::StaticClassInfo() {
  using S = TSpeedButton;
  static const TClassInfo info = MakeClassInfo<TSpeedButton, TGraphicControl>({
      Prop("AllowAllUp", &S::AllowAllUp, &S::SetAllowAllUp, false),
      Prop("GroupIndex", &S::GroupIndex, &S::SetGroupIndex, 0),
      Prop("Down", &S::Down, &S::SetDown, false),
      Prop("Flat", &S::Flat, &S::SetFlat, false),
  });
  return info;
}
