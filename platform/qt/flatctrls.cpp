// The flat-look pack: thin subclasses of the panel, the buttons and the edit.
#include "flatctrls.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <utility>

#include "qtbridge.h"
#include "stdctrls_qt.h"

namespace {

// A face in the button colour inside a one-pixel border, light above and dark below,
// the other way round while pressed; the caption moves with the press.
class TFlatPushButton : public TAccelButton<QPushButton> {
 public:
  using TAccelButton<QPushButton>::TAccelButton;

 protected:
  // The base paintEvent is not called, so face, border, caption and focus mark all have to be
  // drawn here. The fill comes first because it would cover the rest.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    QColor light = ToQColor(clBtnHighlight);
    QColor dark = ToQColor(clBtnShadow);
    if (isDown()) std::swap(light, dark);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the light pair, these lines own the shared corners, bottom left and top right.
    // QRect's right and bottom are inclusive: a 75 by 25 button ends at 74, 24, so both lines stay
    // inside the widget.
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : ToQColor(clGrayText));
    p.drawText(isDown() ? r.translated(1, 1) : r, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = r.adjusted(3, 3, -3, -3);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
  }
};

// An edit line without the style's frame, in a one-pixel border of its own.
class TFlatLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* E) override {
    // The line edit paints first; its background would otherwise cover the border.
    QLineEdit::paintEvent(E);
    QPainter p(this);
    p.setPen(ToQColor(clBtnShadow));
    // A one-pixel outline reaches one pixel beyond the rectangle's size, hence the -1: at width
    // 100 the vertical lines fall at 0 and 99, not at 100, which would be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

// --- TFlatPanel ------------------------------------------------------------------------------

TFlatPanel::TFlatPanel(TComponent* AOwner) : TCustomPanel(AOwner) { SetBevelOuter(bvNone); }

void TFlatPanel::SetColorHighLight(TColor Value) {
  FColorHighLight = Value;
  Invalidate();
}

void TFlatPanel::SetColorShadow(TColor Value) {
  FColorShadow = Value;
  Invalidate();
}

// The fill covers the whole client area, so frame and caption must follow it. The frame width of 1
// has to agree with the inset in AdjustClientRect.
void TFlatPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  Frame3D(canvas, r, FColorHighLight, FColorShadow, 1);
  DrawCaption(r);
}

void TFlatPanel::AdjustClientRect(TRect& Rect) const {
  TCustomPanel::AdjustClientRect(Rect);
  // The parameter hides the function Rect, hence the ::. A rectangle 0, 0, 100, 50 becomes 1, 1,
  // 99, 49.
  Rect = ::Rect(Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1);
}

// --- TFlatButton, TFlatSpeedButton -------------------------------------------------------------

TFlatButton::TFlatButton(TComponent* AOwner) : TButton(AOwner) {
  BindWidget<TFlatPushButton>(this);
  ButtonWidgetBound();
}

// TSpeedButton's constructor already ran ApplyLook, but virtual calls made there cannot reach an
// override in this class; this second run can.
TFlatSpeedButton::TFlatSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) { ApplyLook(); }

// --- TFlatEdit ---------------------------------------------------------------------------------

TFlatEdit::TFlatEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
  // The widget is bound first because SetAlignment and ApplyFlatColor work on whatever widget is
  // current.
  BindWidget<TFlatLineEdit>(this);
  EditWidgetBound();
  Edit()->SetFrame(false);
  ApplyFlatColor();
}

void TFlatEdit::SetColorFocused(TColor Value) {
  FColorFocused = Value;
  ApplyFlatColor();
}

void TFlatEdit::SetColorFlat(TColor Value) {
  FColorFlat = Value;
  ApplyFlatColor();
}

void TFlatEdit::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  // setAlignment replaces every flag, so the vertical centring is passed again each time. The cast
  // relies on the constructor having bound a QLineEdit.
  static_cast<QLineEdit*>(Widget())->setAlignment(
      (Value == taCenter ? Qt::AlignHCenter : Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
      Qt::AlignVCenter);
}

void TFlatEdit::ApplyFlatColor() {
  QWidget* w = Widget();
  QPalette p = w->palette();
  // Only the Base role, the field's background, changes in the copied palette. Focus is read from
  // the widget at this moment, so callers need not say which colour applies.
  p.setColor(QPalette::Base, ToQColor(w->hasFocus() ? FColorFocused : FColorFlat));
  w->setPalette(p);
}

// The colour follows the focus, and stays the flat colours whatever Color becomes.
void TFlatEdit::Dispatch(TMessage& Message) {
  // The base goes first, so that a background it sets for CM_COLORCHANGED is overwritten by the
  // flat one.
  TCustomEdit::Dispatch(Message);
  switch (Message.Msg) {
    case WM_SETFOCUS: case WM_KILLFOCUS: case CM_COLORCHANGED: ApplyFlatColor(); break;
    default: break;
  }
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TFlatPanel::StaticClassInfo() {
  using P = TFlatPanel;
  static const TClassInfo info = MakeClassInfo<TFlatPanel, TCustomPanel>({
      Prop<P>("Alignment", &P::Alignment, &P::SetAlignment, taCenter),
      Prop("ColorHighLight", &P::ColorHighLight, &P::SetColorHighLight, clWhite).Idents(&ColorIdents),
      Prop("ColorShadow", &P::ColorShadow, &P::SetColorShadow, clBlack).Idents(&ColorIdents),
  });
  return info;
}

const TClassInfo& TFlatButton::StaticClassInfo() {
  // The empty list adds no properties to those of the parent class.
  static const TClassInfo info = MakeClassInfo<TFlatButton, TButton>({});
  return info;
}

const TClassInfo& TFlatSpeedButton::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TFlatSpeedButton, TSpeedButton>({});
  return info;
}

const TClassInfo& TFlatEdit::StaticClassInfo() {
  using E = TFlatEdit;
  // Built on the first call and kept, so the returned reference stays valid. The accessors
  // inherited from TCustomEdit are listed with that class named explicitly.
  static const TClassInfo info = MakeClassInfo<TFlatEdit, TCustomEdit>({
      Prop("Alignment", &E::Alignment, &E::SetAlignment, taLeftJustify),
      Prop("ColorFocused", &E::ColorFocused, &E::SetColorFocused, clWindow).Idents(&ColorIdents),
      Prop("ColorFlat", &E::ColorFlat, &E::SetColorFlat, clWindow).Idents(&ColorIdents),
      Prop<TCustomEdit>("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0),
      Prop<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false),
      Prop<TCustomEdit>("Text", &TCustomEdit::Text, &TCustomEdit::SetText),
      Prop<TCustomEdit>("OnChange", &TCustomEdit::OnChange),
  });
  return info;
}
