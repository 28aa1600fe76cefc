// The Qt half of the panel: its caption, drawn with the painter of the canvas.
#include "extctrls.h"
#include "qtbridge_graphics.h"

// Draws the panel's caption in the given rectangle with the canvas's current painter, aligned by
// FAlignment and centred vertically, and draws nothing when the caption is empty or no painter is
// there.
void TCustomPanel::DrawCaption(const TRect& Rect) {
  const AnsiString caption = Caption();
  QPainter* painter = TCanvasDevice::Painter(*Canvas());
  if (caption.empty() || !painter) return;
  const int align = (FAlignment == taCenter         ? Qt::AlignHCenter
                     : FAlignment == taRightJustify ? Qt::AlignRight
                                                    : Qt::AlignLeft) |
                    Qt::AlignVCenter | Qt::TextShowMnemonic;
  // The painter is the canvas's own, so the caption's font and pen must not leak into later
  // drawing.
  painter->save();
  painter->setFont(ToQFont(*Font()));
  painter->setPen(ToQColor(Enabled() ? Font()->Color() : clGrayText));
  painter->drawText(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), align,
                    AnsiToQString(caption));
  painter->restore();
}
