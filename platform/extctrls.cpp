// TCustomPanel/TPanel, TBevel, Frame3D.
#include "extctrls.h"

#include "bridge.h"

// Each edge is a one-pixel bar, so that every corner comes out as the system draws it:
// the top left in TopColor, the other three in BottomColor.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
  TBrush* brush = Canvas->Brush();
  // The brush belongs to the canvas, so its colour and style are kept here and put back at the
  // end.
  const TColor color = brush->Color();
  const TBrushStyle style = brush->Style();
  // Each round takes one pixel off every side and stops early when nothing is left: 10 by 4 with
  // Width 5 becomes 8 by 2, then 6 by 0, and ends after two rounds.
  for (int i = 0; i < Width && Rect.Width() > 0 && Rect.Height() > 0; ++i) {
    const TRect& r = Rect;
    brush->SetColor(TopColor);
    // For a 10 by 10 Rect the top bar covers x 0 to 8, and the right bar then covers x 9 from y 0
    // to 9.
    Canvas->FillRect(::Rect(r.Left, r.Top, r.Right - 1, r.Top + 1));
    Canvas->FillRect(::Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1));
    brush->SetColor(BottomColor);
    Canvas->FillRect(::Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
    Canvas->FillRect(::Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
    // r refers to Rect itself, so this comes after the four bars; the new rectangle is complete
    // before it is assigned.
    Rect = ::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  }
  // The style goes back after the colour, so that it stands whatever SetColor does to it.
  brush->SetColor(color);
  brush->SetStyle(style);
}

// --- Panels ------------------------------------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque |
                  csDoubleClicks);
  SetBounds(Left(), Top(), 185, 41);
  SetColor(clBtnFace);
}

void TCustomPanel::BordersChanged() {
  // Both steps read the new setting, through AdjustClientRect and Paint, so a setter stores its
  // field before calling this.
  Realign();
  Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment Value) {
  // Only the caption moves, so the children need no new layout.
  FAlignment = Value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel Value) {
  FBevelInner = Value;
  BordersChanged();
}

void TCustomPanel::SetBevelOuter(TPanelBevel Value) {
  FBevelOuter = Value;
  BordersChanged();
}

void TCustomPanel::SetBevelWidth(int Value) {
  // 0 and negative widths become 1; a panel without a bevel is had with bvNone instead.
  FBevelWidth = Value < 1 ? 1 : Value;
  BordersChanged();
}

void TCustomPanel::SetBorderWidth(int Value) {
  FBorderWidth = Value < 0 ? 0 : Value;
  BordersChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value;
  BordersChanged();
}

namespace {

// Has to equal the two one-pixel frames that Paint draws for bsSingle.
constexpr int kEdge = 2;  // the sunken edge of bsSingle

int BevelSize(TPanelBevel Bevel, int Width) { return Bevel == bvNone ? 0 : Width; }

void DrawBevel(TCanvas* Canvas, TRect& Rect, TPanelBevel Bevel, int Width, TColor Face) {
  switch (Bevel) {
    case bvNone: return;
    case bvLowered: Frame3D(Canvas, Rect, clBtnShadow, clBtnHighlight, Width); return;
    case bvRaised: Frame3D(Canvas, Rect, clBtnHighlight, clBtnShadow, Width); return;
    // Drawn in the face colour on all sides: nothing is seen, but the bevel still takes its room.
    case bvSpace: Frame3D(Canvas, Rect, Face, Face, Width); return;
  }
}

}  // namespace

void TCustomPanel::AdjustClientRect(TRect& Rect) const {
  // This sum has to match what Paint takes off, or aligned children would cover the bevels. The
  // defaults give 0 + 0 + 1 + 0 = 1; bsSingle with a border of 3 and two bevels of width 2 gives 2
  // + 3 + 2 + 2 = 9.
  const int inset = (FBorderStyle == bsSingle ? kEdge : 0) + FBorderWidth +
                    BevelSize(FBevelOuter, FBevelWidth) + BevelSize(FBevelInner, FBevelWidth);
  Rect = ::Rect(Rect.Left + inset, Rect.Top + inset, Rect.Right - inset, Rect.Bottom - inset);
}

void TCustomPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) {
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, r, cl3DDkShadow, cl3DLight, 1);
  }
  DrawBevel(canvas, r, FBevelOuter, FBevelWidth, Color());
  // The border is a plain band in the panel's colour; Frame3D also shrinks r by it, so the inner
  // bevel starts in the right place.
  Frame3D(canvas, r, Color(), Color(), FBorderWidth);
  DrawBevel(canvas, r, FBevelInner, FBevelWidth, Color());
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  DrawCaption(r);
}

void TCustomPanel::Dispatch(TMessage& Message) {
  // The base class handles the message first; the caption is part of what Paint draws, so a new
  // text needs a repaint.
  TCustomControl::Dispatch(Message);
  if (Message.Msg == CM_TEXTCHANGED) Invalidate();
}

// --- Bevels ------------------------------------------------------------------------------------

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(Left(), Top(), 50, 50);
  ShowParentBackground(this);
}

void TBevel::SetShape(TBevelShape Value) {
  FShape = Value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value) {
  FStyle = Value;
  Invalidate();
}

// The top and left lines of a lowered bevel are in shadow, of a raised one in light.
void TBevel::Paint() {
  TCanvas* canvas = Canvas();
  // Despite the names, light is the colour of the top and left lines and dark that of the others,
  // so for a lowered bevel light holds the shadow.
  const TColor light = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor dark = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = Width();
  const int h = Height();
  // The end point is one past the last pixel, as GDI's LineTo leaves it out: with w = 50 a line
  // from 0 to w covers 0 to 49.
  auto line = [canvas](TColor Color, int X1, int Y1, int X2, int Y2) {
    canvas->Pen()->SetColor(Color);
    canvas->MoveTo(X1, Y1);
    canvas->LineTo(X2, Y2);
  };
  TRect r = Rect(0, 0, w, h);
  switch (FShape) {
    case bsBox: Frame3D(canvas, r, light, dark, 1); break;
    case bsFrame: {
      // An etched groove: the outer box in the first colour, the inner in the second.
      TRect inner = Rect(1, 1, w, h);
      // At 50 by 50 the inner box spans 1 to 49 and the outer 0 to 48. They cross at (48, 1) and
      // (1, 48), where the outer one, drawn last, wins.
      Frame3D(canvas, inner, dark, dark, 1);
      TRect outer = Rect(0, 0, w - 1, h - 1);
      Frame3D(canvas, outer, light, light, 1);
      break;
    }
    case bsTopLine:
      line(light, 0, 0, w, 0);
      line(dark, 0, 1, w, 1);
      break;
    case bsBottomLine:
      // With h = 50 the pair lies on rows 48 and 49, the last two inside the control.
      line(light, 0, h - 2, w, h - 2);
      line(dark, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(light, 0, 0, 0, h);
      line(dark, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(light, w - 2, 0, w - 2, h);
      line(dark, w - 1, 0, w - 1, h);
      break;
    case bsSpacer: break;
  }
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TCustomPanel::StaticClassInfo() {
  // The panel properties are listed by TPanel, so another descendant can publish a choice of its
  // own.
  static const TClassInfo info = MakeClassInfo<TCustomPanel, TCustomControl>({});
  return info;
}

const TClassInfo& TPanel::StaticClassInfo() {
  using P = TCustomPanel;
  // The defaults repeat the field initialisers in the class; change the two together.
  static const TClassInfo info = MakeClassInfo<TPanel, TCustomPanel>({
      Prop<P>("Alignment", &P::Alignment, &P::SetAlignment, taCenter),
      Prop<P>("BevelInner", &P::BevelInner, &P::SetBevelInner, bvNone),
      Prop<P>("BevelOuter", &P::BevelOuter, &P::SetBevelOuter, bvRaised),
      Prop<P>("BevelWidth", &P::BevelWidth, &P::SetBevelWidth, 1),
      Prop<P>("BorderWidth", &P::BorderWidth, &P::SetBorderWidth, 0),
      Prop<P>("BorderStyle", &P::BorderStyle, &P::SetBorderStyle, bsNone),
  });
  return info;
}

const TClassInfo& TBevel::StaticClassInfo() {
  // These defaults, too, have to agree with the initial FShape and FStyle.
  static const TClassInfo info = MakeClassInfo<TBevel, TGraphicControl>({
      Prop("Shape", &TBevel::Shape, &TBevel::SetShape, bsBox),
      Prop("Style", &TBevel::Style, &TBevel::SetStyle, bsLowered),
  });
  return info;
}
