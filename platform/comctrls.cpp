// TStatusBar with its panels, drawn on its canvas.
#include "comctrls.h"

#include "extctrls.h"

TStatusPanel::TStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}

void TStatusPanel::SetText(const AnsiString& Value) {
  FText = Value;
  Changed(false);
}

void TStatusPanel::SetWidth(int Value) {
  FWidth = Value;
  Changed(true);
}

void TStatusPanel::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel Value) {
  FBevel = Value;
  Changed(false);
}

void TStatusPanel::Assign(TPersistent* Source) {
  if (auto* panel = dynamic_cast<TStatusPanel*>(Source)) {
    FText = panel->FText;
    FWidth = panel->FWidth;
    FAlignment = panel->FAlignment;
    FBevel = panel->FBevel;
    Changed(true);
    return;
  }
  TCollectionItem::Assign(Source);
}

TStatusPanels::TStatusPanels(TStatusBar* StatusBar)
    : TCollection(&TStatusPanel::StaticClassInfo()), FStatusBar(StatusBar) {}

TPersistent* TStatusPanels::GetOwner() const { return FStatusBar; }

void TStatusPanels::Update(TCollectionItem*) { FStatusBar->Invalidate(); }

TStatusBar::TStatusBar(TComponent* AOwner)
    : TCustomControl(AOwner), FPanels(std::make_unique<TStatusPanels>(this)) {
  SetControlStyle(csCaptureMouse | csClickEvents | csDoubleClicks | csOpaque);
  SetColor(clBtnFace);
  SetBounds(Left(), Top(), 200, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimplePanel(bool Value) {
  FSimplePanel = Value;
  Invalidate();
}

void TStatusBar::SetSimpleText(const AnsiString& Value) {
  FSimpleText = Value;
  Invalidate();
}

namespace {

constexpr int kTopBorder = 2;  // above the panels
constexpr int kGap = 2;        // between two panels
constexpr int kTextMargin = 2;

}  // namespace

void TStatusBar::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(ClientRect());
  const int width = ClientWidth();
  const int height = ClientHeight();
  if (FSimplePanel) {
    DrawPanel(Rect(0, kTopBorder, width, height), FSimpleText, taLeftJustify, pbLowered);
    return;
  }
  int x = 0;
  for (int i = 0; i < FPanels->Count(); ++i) {
    const TStatusPanel* panel = FPanels->Items(i);
    const bool last = i == FPanels->Count() - 1;
    const int right = last ? width : x + panel->Width() - kGap;
    DrawPanel(Rect(x, kTopBorder, right, height), panel->Text(), panel->Alignment(), panel->Bevel());
    x += panel->Width();
  }
}

void TStatusBar::DrawPanel(const TRect& Rect, const AnsiString& Text, TAlignment Alignment,
                           TStatusPanelBevel Bevel) {
  TCanvas* canvas = Canvas();
  TRect r = Rect;
  if (Bevel == pbLowered) Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
  else if (Bevel == pbRaised) Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
  if (Text.empty()) return;
  canvas->Font()->Assign(Font());
  canvas->Brush()->SetStyle(bsClear);
  const int textWidth = canvas->TextWidth(Text);
  const int y = r.Top + (r.Height() - canvas->TextHeight(Text)) / 2;
  int x = r.Left + kTextMargin;
  if (Alignment == taRightJustify) x = r.Right - kTextMargin - textWidth;
  else if (Alignment == taCenter) x = r.Left + (r.Width() - textWidth) / 2;
  canvas->TextRect(r, x, y, Text);
  canvas->Brush()->SetStyle(bsSolid);
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TStatusPanel::StaticClassInfo() {
  using P = TStatusPanel;
  static const TClassInfo info = MakeClassInfo<TStatusPanel, TCollectionItem>({
      Prop("Alignment", &P::Alignment, &P::SetAlignment, taLeftJustify),
      Prop("Bevel", &P::Bevel, &P::SetBevel, pbLowered),
      Prop("Text", &P::Text, &P::SetText),
      Prop("Width", &P::Width, &P::SetWidth, 50),
  });
  return info;
}

const TClassInfo& TStatusPanels::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TStatusPanels, TCollection>({});
  return info;
}

const TClassInfo& TStatusBar::StaticClassInfo() {
  using S = TStatusBar;
  static const TClassInfo info = MakeClassInfo<TStatusBar, TCustomControl>({
      Prop("Panels", &S::Panels),
      Prop("SimplePanel", &S::SimplePanel, &S::SetSimplePanel, false),
      Prop("SimpleText", &S::SimpleText, &S::SetSimpleText),
  });
  return info;
}
