// TCustomLabel, the button controls TButton and TRadioButton.
#include "stdctrls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>

#include "qtbridge.h"
#include "stdctrls_qt.h"

// --- Labels ----------------------------------------------------------------------------------

namespace {

// Implements labels, which measure and draw their own text, and push and radio buttons, which
// leave the drawing to a Qt widget. A label's setters store the value, then fit the bounds or ask
// for a repaint, and measuring and drawing share the same text and flags. The buttons turn Qt's
// signals into Click through Guarded, and their destructor cuts those connections. Enter and Esc
// reach a push button as CM_DIALOGKEY and not through Qt. The functions at the end list the
// properties of each class with their accessors and defaults.
QString LabelText(const AnsiString& Caption) {
  return AnsiToQString(Caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() | csOpaque);
  SetBounds(Left(), Top(), 65, 17);
  SetParentColor(true);
}

void TCustomLabel::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout Value) {
  FLayout = Value;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool Value) {
  FAutoSize = Value;
  // Does nothing when the value is false, so a label whose automatic size is switched off keeps
  // the size it has.
  AdjustBounds();
}

void TCustomLabel::SetShowAccelChar(bool Value) {
  FShowAccelChar = Value;
  // With the accelerator on, the ampersand in "&File" is not shown and takes no width, so the text
  // has to be measured again.
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool Value) {
  FTransparent = Value;
  // The background is filled in two places, by Qt before the paint and by Paint itself. Both must
  // stop for the parent to show through.
  Widget()->setAutoFillBackground(!Value);
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool Value) {
  FWordWrap = Value;
  AdjustBounds();
  Invalidate();
}

namespace {

// Used for both measuring and drawing; if the two had different flags, the text would not fit the
// bounds worked out for it.
int LabelFlags(bool WordWrap, bool ShowAccelChar) {
  return (WordWrap ? Qt::TextWordWrap : 0) | (ShowAccelChar ? Qt::TextShowMnemonic : 0);
}

}  // namespace

// The caption's extent; an empty caption is measured as a blank, so the label keeps the
// height of a line.
void TCustomLabel::AdjustBounds() {
  // Nothing is measured while the properties are still being loaded; Loaded calls this again at
  // the end.
  if (!FAutoSize || (ComponentState() & csLoading)) return;
  QString text = LabelText(Caption());
  if (text.isEmpty()) text = QStringLiteral(" ");
  // With word wrap the present width is the limit and the height grows with the lines. Without it
  // the width of 0 sets no limit, and the text gets its natural size.
  const QRect r = QFontMetrics(ToQFont(*Font()))
                      .boundingRect(QRect(0, 0, FWordWrap ? Width() : 0, 0),
                                    LabelFlags(FWordWrap, FShowAccelChar), text);
  // A right-justified label keeps its right edge. With Left 10, Width 65 and a text 40 wide, the
  // new left is 10 + 65 - 40 = 35, and the edge stays at 75.
  const int left = FAlignment == taRightJustify ? Left() + Width() - r.width() : Left();
  SetBounds(left, Top(), r.width(), r.height());
}

void TCustomLabel::Paint() {
  TCanvas* canvas = Canvas();
  if (!FTransparent) {
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
  }
  QPainter* painter = TCanvasDevice::Painter(*canvas);
  if (!painter) return;
  const int align = (FAlignment == taCenter         ? Qt::AlignHCenter
                     : FAlignment == taRightJustify ? Qt::AlignRight
                                                    : Qt::AlignLeft) |
                    (FLayout == tlCenter ? Qt::AlignVCenter
                     : FLayout == tlBottom ? Qt::AlignBottom
                                           : Qt::AlignTop);
  // The painter belongs to the canvas, so its font and pen are put back for whoever draws on it
  // afterwards.
  painter->save();
  painter->setFont(ToQFont(*Font()));
  painter->setPen(ToQColor(Enabled() ? Font()->Color() : clGrayText));
  painter->drawText(QRect(0, 0, Width(), Height()), align | LabelFlags(FWordWrap, FShowAccelChar),
                    LabelText(Caption()));
  painter->restore();
}

void TCustomLabel::Dispatch(TMessage& Message) {
  // The inherited handling runs first, and the label then measures itself with the new text or
  // font.
  TGraphicControl::Dispatch(Message);
  if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_FONTCHANGED) {
    AdjustBounds();
    Invalidate();
  }
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  // Follows the inherited Loaded, because AdjustBounds returns at once while csLoading is set.
  AdjustBounds();
}

// --- Buttons ---------------------------------------------------------------------------------

namespace {

// An unchecked cast: it holds because the button classes here bind a QPushButton or a
// QRadioButton. A control derived from TButtonControl must bind a QAbstractButton too.
QAbstractButton* ButtonOf(const TControl* Control) {
  return static_cast<QAbstractButton*>(Control->Widget());
}

}  // namespace

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(csSetCaption | csDoubleClicks);
}

// The connected lambdas hold this control's pointer but live as long as the widget. They are cut
// here so that no signal calls into a destroyed control.
TButtonControl::~TButtonControl() { DisconnectControlSignals(Widget()); }

AnsiString TButtonControl::GetText() const { return QStringToAnsi(ButtonOf(this)->text()); }

void TButtonControl::RealSetText(const AnsiString& Value) {
  ButtonOf(this)->setText(AnsiToQString(Value));
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  BindWidget<TAccelButton<QPushButton>>(this);
  ButtonWidgetBound();
  SetBounds(Left(), Top(), 75, 25);
  SetColor(clBtnFace);
  SetTabStop(true);
}

// Sets up the push button just bound. The connections and the default mark belong to the widget
// and not to the control, so the mark is taken from FDefault again.
void TButton::ButtonWidgetBound() {
  auto* button = static_cast<QPushButton*>(Widget());
  // Enter and Esc come to the buttons through their form (CM_DIALOGKEY), never by Qt.
  button->setAutoDefault(false);
  button->setDefault(FDefault);
  QObject::connect(button, &QPushButton::clicked, button, [this] { Guarded([this] { Click(); }); });
}

void TButton::SetDefault(bool Value) {
  FDefault = Value;
  static_cast<QPushButton*>(Widget())->setDefault(Value);
}

void TButton::Click() {
  // The modal result is set before the inherited Click, so a click handler finds it there and can
  // still replace it. The form gets the value even when it is 0.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  TButtonControl::Click();
}

void TButton::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_DIALOGKEY) {
    CMDialogKey(Message);
    return;
  }
  TButtonControl::Dispatch(Message);
}

// Enter goes to the button that has the focus, and to the default button while the
// focus is on something that is no button; Esc to the cancel button.
void TButton::CMDialogKey(TMessage& Message) {
  const Word key = Message.CharCode();
  // A focused TButton decides alone: it is active even if it is not the default, and the default
  // button is not. With the focus on an edit or a radio button, which is no TButton, FDefault
  // counts.
  bool active = FDefault;
  if (QWidget* focus = QApplication::focusWidget())
    if (auto* focused = dynamic_cast<TButton*>(ControlOf(focus))) active = focused == this;
  // Enter or Esc together with Shift, Ctrl or Alt is not meant for the button. Alt is also read
  // from the message, as the keyboard state may not show it.
  const bool plain = (KeyboardStateToShiftState() & (ssShift | ssCtrl | ssAlt)) == 0 &&
                     !(Message.KeyData() & KF_ALTDOWN_BIT);
  if (((key == VK_RETURN && active) || (key == VK_ESCAPE && FCancel)) && plain && CanFocus()) {
    Click();
    // A nonzero result tells the sender that the key has been used.
    Message.Result = 1;
    return;
  }
  TButtonControl::Dispatch(Message);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
  auto* radio = BindWidget<TAccelButton<QRadioButton, true>>(this);
  // The signal comes for changes by code as well as by the user, so SetChecked(true) also leads to
  // Click, except during loading. Going off causes no click.
  QObject::connect(radio, &QRadioButton::toggled, radio, [this](bool On) {
    // Only the checked button of a group is a tab stop, so Tab enters the group at the current
    // choice.
    SetTabStop(On);
    if (On && !(ComponentState() & csLoading)) Guarded([this] { Click(); });
  });
  SetBounds(Left(), Top(), 113, 17);
  SetParentColor(true);
}

bool TRadioButton::Checked() const { return ButtonOf(this)->isChecked(); }

// On: Qt turns the other radio buttons of the same parent off. Off: Qt would keep the
// last one of a group on, so it looks away while this one goes off.
void TRadioButton::SetChecked(bool Value) {
  QAbstractButton* radio = ButtonOf(this);
  // Setting the present state again does nothing, so no second click follows.
  if (radio->isChecked() == Value) return;
  if (Value) {
    radio->setChecked(true);
    return;
  }
  // While the exclusive mode is off, Qt lets the button go off with no other one on. It is
  // restored at once, or the group would no longer switch its buttons off.
  radio->setAutoExclusive(false);
  radio->setChecked(false);
  radio->setAutoExclusive(true);
}

void TRadioButton::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  // The alignment tells on which side the caption stands. Qt puts the circle first in reading
  // direction, so right-to-left moves it to the right of a left-justified caption.
  ButtonOf(this)->setLayoutDirection(Value == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TCustomLabel::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCustomLabel, TGraphicControl>({});
  return info;
}

const TClassInfo& TLabel::StaticClassInfo() {
  using L = TCustomLabel;
  // Built on the first call and shared afterwards. The accessors are members of TCustomLabel,
  // which is why Prop names that class and not TLabel.
  static const TClassInfo info = MakeClassInfo<TLabel, TCustomLabel>({
      Prop<L>("Alignment", &L::Alignment, &L::SetAlignment, taLeftJustify),
      Prop<L>("AutoSize", &L::AutoSize, &L::SetAutoSize, true),
      Prop<L>("Layout", &L::Layout, &L::SetLayout, tlTop),
      Prop<L>("ShowAccelChar", &L::ShowAccelChar, &L::SetShowAccelChar, true),
      Prop<L>("Transparent", &L::Transparent, &L::SetTransparent, false),
      Prop<L>("WordWrap", &L::WordWrap, &L::SetWordWrap, false),
  });
  return info;
}

const TClassInfo& TButtonControl::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TButtonControl, TWinControl>({});
  return info;
}

const TClassInfo& TButton::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TButton, TButtonControl>({
      Prop("Cancel", &TButton::Cancel, &TButton::SetCancel, false),
      Prop("Default", &TButton::Default, &TButton::SetDefault, false),
      Prop("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0),
  });
  return info;
}

const TClassInfo& TRadioButton::StaticClassInfo() {
  using R = TRadioButton;
  static const TClassInfo info = MakeClassInfo<TRadioButton, TButtonControl>({
      Prop("Alignment", &R::Alignment, &R::SetAlignment, taRightJustify),
      Prop("Checked", &R::Checked, &R::SetChecked, false),
  });
  return info;
}
