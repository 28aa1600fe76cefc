// Colours, and the brush and pen a canvas draws with.
#include "graphics.h"

#include <iterator>

#include <QGuiApplication>
#include <QPalette>

#include "qtbridge_graphics.h"

namespace {

// Packs red into the low byte, then green, then blue: Classic(10, 36, 106) is 0x6A240A.
constexpr TColor Classic(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Where each system colour comes from: a palette role, or a classic value where the
// palette has nothing alike (captions, borders, the desktop).
struct SystemColor {
  // Even with this set, ClassicValue is used as long as there is no GUI application to ask for a
  // palette.
  bool FromPalette;
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
  TColor ClassicValue;
};

constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr QPalette::ColorRole kNoRole = QPalette::NoRole;

// ColorToRGB finds a row by the low byte of the system colour, so the order is part of the
// meaning: row 0 is clScrollBar, row 15 clBtnFace, row 24 clInfoBk. A row put in the middle would
// shift all colours after it.
const SystemColor kSystemColors[] = {
    {false, kActive, kNoRole, Classic(200, 200, 200)},                  // clScrollBar
    {false, kActive, kNoRole, Classic(0, 128, 128)},                    // clBackground
    {false, kActive, kNoRole, Classic(10, 36, 106)},                    // clActiveCaption
    {false, kActive, kNoRole, Classic(128, 128, 128)},                  // clInactiveCaption
    {true, kActive, QPalette::Window, Classic(212, 208, 200)},          // clMenu
    {true, kActive, QPalette::Base, Classic(255, 255, 255)},            // clWindow
    {false, kActive, kNoRole, Classic(0, 0, 0)},                        // clWindowFrame
    {true, kActive, QPalette::WindowText, Classic(0, 0, 0)},            // clMenuText
    {true, kActive, QPalette::Text, Classic(0, 0, 0)},                  // clWindowText
    {false, kActive, kNoRole, Classic(255, 255, 255)},                  // clCaptionText
    {false, kActive, kNoRole, Classic(212, 208, 200)},                  // clActiveBorder
    {false, kActive, kNoRole, Classic(212, 208, 200)},                  // clInactiveBorder
    {false, kActive, kNoRole, Classic(128, 128, 128)},                  // clAppWorkSpace
    {true, kActive, QPalette::Highlight, Classic(10, 36, 106)},         // clHighlight
    {true, kActive, QPalette::HighlightedText, Classic(255, 255, 255)}, // clHighlightText
    {true, kActive, QPalette::Button, Classic(212, 208, 200)},          // clBtnFace
    {true, kActive, QPalette::Dark, Classic(128, 128, 128)},            // clBtnShadow
    {true, QPalette::Disabled, QPalette::Text, Classic(128, 128, 128)}, // clGrayText
    {true, kActive, QPalette::ButtonText, Classic(0, 0, 0)},            // clBtnText
    {false, kActive, kNoRole, Classic(212, 208, 200)},                  // clInactiveCaptionText
    {true, kActive, QPalette::Light, Classic(255, 255, 255)},           // clBtnHighlight
    {true, kActive, QPalette::Shadow, Classic(64, 64, 64)},             // cl3DDkShadow
    {true, kActive, QPalette::Midlight, Classic(212, 208, 200)},        // cl3DLight
    {true, kActive, QPalette::ToolTipText, Classic(0, 0, 0)},           // clInfoText
    {true, kActive, QPalette::ToolTipBase, Classic(255, 255, 225)},     // clInfoBk
};

}  // namespace

// Values from zero up are plain colours and come back unchanged; negative ones name a system
// colour in their low byte. The palette is read at each call, so a change of theme shows at the
// next drawing.
TColor ColorToRGB(TColor Color) {
  if (Color >= 0) return Color;
  const unsigned index = static_cast<unsigned>(Color) & 0xFF;
  // The table has 25 rows, so an index of 25 or more gives black instead of reading past its end.
  if (index >= std::size(kSystemColors)) return clBlack;
  const SystemColor& c = kSystemColors[index];
  // A program with only a QCoreApplication has no palette, hence the cast rather than a test for
  // null.
  if (c.FromPalette && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return FromQColor(QGuiApplication::palette().color(c.Group, c.Role));
  return c.ClassicValue;
}

// Resolves system colours first, then unpacks the bytes: 0x6A240A gives red 10, green 36, blue
// 106. Bits above the lowest 24 are dropped.
QColor ToQColor(TColor Color) {
  const TColor rgb = ColorToRGB(Color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The alpha of the colour is lost, as the packed form has no place for it.
TColor FromQColor(const QColor& Color) {
  return Classic(Color.red(), Color.green(), Color.blue());
}

QBrush ToQBrush(const TBrush& Brush) {
  // Indexed directly by the brush style without a range check, so the order here must match that
  // of the style's values.
  static constexpr Qt::BrushStyle kStyles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  const Qt::BrushStyle style = kStyles[Brush.Style()];
  // An empty brush needs no colour, so none is looked up for it.
  return style == Qt::NoBrush ? QBrush() : QBrush(ToQColor(Brush.Color()), style);
}

// --- Graphics objects --------------------------------------------------------------------

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

// Giving a clear brush a colour makes it solid, even if the colour is the one it already had;
// otherwise the new colour would not be seen. Other styles, such as hatching, stay.
void TBrush::SetColor(TColor Value) {
  if (FColor == Value && FStyle != bsClear) return;
  FColor = Value;
  if (FStyle == bsClear) FStyle = bsSolid;
  Changed();
}

// A source that is null or not a brush goes to the base class. OnChange is not copied, and it is
// raised once, after both fields are set, so its handler never sees half of the new brush.
void TBrush::Assign(TPersistent* Source) {
  auto* brush = dynamic_cast<TBrush*>(Source);
  if (!brush) return TPersistent::Assign(Source);
  if (FColor == brush->FColor && FStyle == brush->FStyle) return;
  FColor = brush->FColor;
  FStyle = brush->FStyle;
  Changed();
}

void TPen::Assign(TPersistent* Source) {
  auto* pen = dynamic_cast<TPen*>(Source);
  if (!pen) return TPersistent::Assign(Source);
  // A pen equal in all four fields raises no OnChange, which spares the listener needless work.
  if (FColor == pen->FColor && FWidth == pen->FWidth && FStyle == pen->FStyle &&
      FMode == pen->FMode)
    return;
  FColor = pen->FColor;
  FWidth = pen->FWidth;
  FStyle = pen->FStyle;
  FMode = pen->FMode;
  Changed();
}
