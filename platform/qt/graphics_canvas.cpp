// The canvas: fonts, brushes and pens applied to the painter it is bound to.
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>

#include "bridge.h"
#include "graphics.h"
#include "qtbridge_graphics.h"
#include "windows.h"

namespace {

// Picks the raster operation for CopyRect and for Draw with an opaque bitmap. A mode without a
// case of its own falls through to plain replacement of the destination.
QPainter::CompositionMode CopyComposition(TCopyMode mode) {
  switch (mode) {
    case cmBlackness: return QPainter::RasterOp_ClearDestination;
    case cmWhiteness: return QPainter::RasterOp_SetDestination;
    case cmDstInvert: return QPainter::RasterOp_NotDestination;
    case cmNotSrcCopy: return QPainter::RasterOp_NotSource;
    case cmNotSrcErase: return QPainter::RasterOp_NotSourceAndNotDestination;
    case cmMergePaint: return QPainter::RasterOp_NotSourceOrDestination;
    case cmSrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case cmSrcErase: return QPainter::RasterOp_SourceAndNotDestination;
    case cmSrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case cmSrcPaint: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_Source;  // cmSrcCopy and the rest
  }
}

// Indexed by TPenMode; pmNop is never drawn.
constexpr QPainter::CompositionMode kPenCompositions[] = {
    QPainter::RasterOp_ClearDestination,            // pmBlack
    QPainter::RasterOp_SetDestination,              // pmWhite
    QPainter::CompositionMode_Destination,          // pmNop
    QPainter::RasterOp_NotDestination,              // pmNot
    QPainter::CompositionMode_SourceOver,           // pmCopy
    QPainter::RasterOp_NotSource,                   // pmNotCopy
    QPainter::RasterOp_SourceOrNotDestination,      // pmMergePenNot
    QPainter::RasterOp_SourceAndNotDestination,     // pmMaskPenNot
    QPainter::RasterOp_NotSourceOrDestination,      // pmMergeNotPen
    QPainter::RasterOp_NotSourceAndDestination,     // pmMaskNotPen
    QPainter::RasterOp_SourceOrDestination,         // pmMerge
    QPainter::RasterOp_NotSourceAndNotDestination,  // pmNotMerge
    QPainter::RasterOp_SourceAndDestination,        // pmMask
    QPainter::RasterOp_NotSourceOrNotDestination,   // pmNotMask
    QPainter::RasterOp_SourceXorDestination,        // pmXor
    QPainter::RasterOp_NotSourceXorDestination,     // pmNotXor
};

// A pen that leaves the end point out, as lines here always have.
QPen ToQPen(const TPen& pen) {
  // Indexed by the pen style's value, so the entries must stay in the order of that enum.
  static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                             Qt::SolidLine};
  return QPen(ToQColor(pen.Color()), pen.Width(), kStyles[pen.Style()], Qt::FlatCap,
              Qt::MiterJoin);
}

// LineTo can skip a pen that leaves no mark. Rectangle tests the two conditions apart, because a
// clear pen still leaves it a fill to paint.
bool PenDraws(const TPen& pen) { return pen.Mode() != pmNop && pen.Style() != psClear; }

// Painter state for one drawing call, put back afterwards so that only clipping set
// through the device context lasts.
class PainterScope {
 public:
  // Saves and restores must pair up on the same painter, so a scope may nest in another but must
  // end before its painter does.
  explicit PainterScope(QPainter& p) : FPainter(p) { p.save(); }
  ~PainterScope() { FPainter.restore(); }

 private:
  QPainter& FPainter;
};

void DrawImage(QPainter& p, const QRect& target, const QImage& image,
               QPainter::CompositionMode mode) {
  // Without the scope the raster operation would stay on the painter and colour later calls such
  // as FillRect, which sets no mode of its own.
  PainterScope scope(p);
  p.setCompositionMode(mode);
  p.drawImage(target, image);
}

// The picture with its pixels of one colour see-through.
QImage WithoutColor(const QImage& image, QRgb clear) {
  // ARGB32 gives every pixel one 32-bit QRgb, which the row pointer below relies on, and an alpha
  // channel to clear. The comparison includes alpha: a colour from QColor::rgb() has alpha 255, so
  // only opaque pixels of that colour become 0, fully transparent.
  QImage masked = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x)
      if (line[x] == clear) line[x] = 0;
  }
  return masked;
}

}  // namespace

// Both flags are dropped so that the next RequiredState copies the colours of font and brush into
// FState again. With a null Painter, that call asks CreateHandle for one.
void TCanvasDevice::Bind(TCanvas& Canvas, QPainter* Painter) {
  Canvas.FPainter = Painter;
  Canvas.FFontValid = false;
  Canvas.FBrushValid = false;
}

// The device type is checked before the cast, since a painter may also be on a widget or a pixmap.
// Null then tells CopyRect and Pixels that there are no pixels to read.
QImage* TCanvasDevice::Image(QPainter& Painter) {
  QPaintDevice* device = Painter.device();
  return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device)
                                                          : nullptr;
}

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()),
      FBrush(std::make_unique<TBrush>()),
      FPen(std::make_unique<TPen>()) {
  // The handlers only mark the copied state as stale; RequiredState does the copying. The pen
  // needs no handler because its properties are read afresh at each drawing.
  FFont->OnChange = [this](TObject*) { FFontValid = false; };
  FBrush->OnChange = [this](TObject*) { FBrushValid = false; };
}

TCanvas::~TCanvas() = default;

// Every drawing method starts here. CreateHandle may leave FPainter null, so callers test the
// result. FState is refreshed only after a change of font or brush, so a value put there by other
// means lasts until the next such change.
QPainter* TCanvas::RequiredState() {
  if (!FPainter) CreateHandle();
  if (!FFontValid) {
    FState.TextColor = FFont->Color();
    FFontValid = true;
  }
  if (!FBrushValid) {
    FState.BkColor = FBrush->Color();
    FState.BkMode = FBrush->Style() == bsClear ? TRANSPARENT : OPAQUE;
    FBrushValid = true;
  }
  return FPainter;
}

// The canvas is its own device context. The state is brought up to date first, so that a function
// given the handle finds the current text and background colours.
HDC TCanvas::Handle() {
  RequiredState();
  return this;
}

void TCanvas::LineTo(int X, int Y) {
  QPainter* p = RequiredState();
  if (p && PenDraws(*FPen)) {
    PainterScope scope(*p);
    p->setCompositionMode(kPenCompositions[FPen->Mode()]);
    p->setPen(ToQPen(*FPen));
    p->drawLine(FPenPos.X, FPenPos.Y, X, Y);
  }
  // Outside the condition on purpose: the position moves even when nothing is drawn, so a chain of
  // lines goes on from the right point.
  FPenPos = {X, Y};
}

void TCanvas::Rectangle(const TRect& Rect) {
  QPainter* p = RequiredState();
  // pmNop suppresses the fill as well as the outline, since both are drawn in the pen's mode.
  if (!p || Rect.Width() <= 0 || Rect.Height() <= 0 || FPen->Mode() == pmNop) return;
  PainterScope scope(*p);
  p->setCompositionMode(kPenCompositions[FPen->Mode()]);
  p->fillRect(ToQRect(Rect), ToQBrush(*FBrush));
  if (FPen->Style() != psClear) {
    p->setPen(ToQPen(*FPen));
    // The interior is already filled. A brush left on the painter would fill it again, and under
    // pmXor the second pass could undo the first.
    p->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one column more than the width given to drawRect. With Left 10
    // and Right 20 the width passed is 9, and the last column is 19, just inside Right.
    p->drawRect(Rect.Left, Rect.Top, Rect.Width() - 1, Rect.Height() - 1);
  }
}

void TCanvas::FillRect(const TRect& Rect) {
  QPainter* p = RequiredState();
  if (!p || Rect.Width() <= 0 || Rect.Height() <= 0) return;
  p->fillRect(ToQRect(Rect), ToQBrush(*FBrush));
}

void TCanvas::FrameRect(const TRect& Rect) {
  QPainter* p = RequiredState();
  if (!p || Rect.Width() <= 0 || Rect.Height() <= 0) return;
  const QBrush brush = ToQBrush(*FBrush);
  const int w = Rect.Width(), h = Rect.Height();
  p->fillRect(Rect.Left, Rect.Top, w, 1, brush);
  // Right and Bottom lie just outside the rectangle, so the last row and column are one less. The
  // frame is one pixel thick and takes the brush, not the pen.
  p->fillRect(Rect.Left, Rect.Bottom - 1, w, 1, brush);
  p->fillRect(Rect.Left, Rect.Top, 1, h, brush);
  p->fillRect(Rect.Right - 1, Rect.Top, 1, h, brush);
}

void TCanvas::DrawFocusRect(const TRect& Rect) {
  QPainter* p = RequiredState();
  if (!p || Rect.Width() <= 0 || Rect.Height() <= 0) return;
  // Every other pixel of the border, each once, so that XOR takes it away again.
  QPolygon dots;
  auto dot = [&](int x, int y) {
    // The parity comes from the canvas coordinates, so a second call with the same rectangle hits
    // the same pixels.
    if ((x + y) % 2 == 0) dots << QPoint(x, y);
  };
  for (int x = Rect.Left; x < Rect.Right; ++x) {
    dot(x, Rect.Top);
    // In a rectangle one row high, top and bottom are the same row, and its dots would be listed
    // twice.
    if (Rect.Bottom - 1 > Rect.Top) dot(x, Rect.Bottom - 1);
  }
  // The corners belong to the loop above, so the sides leave out the first and last row. For a
  // rectangle from (0, 0) to (4, 3) the rows give (0, 0), (0, 2), (2, 0) and (2, 2), and the sides
  // add only (3, 1).
  for (int y = Rect.Top + 1; y < Rect.Bottom - 1; ++y) {
    dot(Rect.Left, y);
    if (Rect.Right - 1 > Rect.Left) dot(Rect.Right - 1, y);
  }
  PainterScope scope(*p);
  p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p->setPen(QPen(Qt::white, 1));
  p->drawPoints(dots);
}

void TCanvas::TextOut(int X, int Y, const AnsiString& Text) {
  ExtTextOutA(Handle(), X, Y, 0, nullptr, Text.data(), static_cast<UINT>(Text.size()), nullptr);
  MoveTo(X + TextWidth(Text), Y);
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text) {
  // A brush that is not clear also has the rectangle filled behind the text. Unlike TextOut, this
  // leaves the pen position where it was.
  const UINT options = ETO_CLIPPED | (FBrush->Style() != bsClear ? ETO_OPAQUE : 0);
  ExtTextOutA(Handle(), X, Y, options, &Rect, Text.data(), static_cast<UINT>(Text.size()),
              nullptr);
}

int TCanvas::TextWidth(const AnsiString& Text) const {
  return TextWidthOf(*FFont, Text);
}

// The height of a line in this font; Text plays no part, so an empty string is as tall as any
// other.
int TCanvas::TextHeight(const AnsiString& Text) const {
  return QFontMetrics(ToQFont(*FFont)).height();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  QPainter* p = RequiredState();
  QPainter* source = Canvas ? Canvas->RequiredState() : nullptr;
  const QImage* image = source ? TCanvasDevice::Image(*source) : nullptr;
  if (!p || !image) return;
  // From a picture of its own straight on; a copy first when source and destination are
  // the same picture.
  const QRect from = ToQRect(Source);
  if (image != TCanvasDevice::Image(*p)) {
    PainterScope scope(*p);
    p->setCompositionMode(CopyComposition(FCopyMode));
    p->drawImage(ToQRect(Dest), *image, from);
    return;
  }
  // The copy holds the source pixels as they were, so overlapping rectangles do not read what this
  // call has just written.
  DrawImage(*p, ToQRect(Dest), image->copy(from), CopyComposition(FCopyMode));
}

void TCanvas::Draw(int X, int Y, TBitmap* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  // Taken before this canvas starts drawing: it may be the bitmap's own, and the image
  // then parts from this copy as drawing begins.
  const QImage image = BitmapImage(*Graphic);
  QPainter* p = RequiredState();
  if (!p) return;
  const QRect target(X, Y, image.width(), image.height());
  // A transparent bitmap is laid over the canvas whatever FCopyMode says; only an opaque one
  // follows the copy mode.
  if (Graphic->Transparent())
    DrawImage(*p, target, WithoutColor(image, ToQColor(Graphic->TransparentColor()).rgb()),
              QPainter::CompositionMode_SourceOver);
  else
    DrawImage(*p, target, image, CopyComposition(FCopyMode));
}

TColor TCanvas::Pixels(int X, int Y) {
  QPainter* p = RequiredState();
  const QImage* image = p ? TCanvasDevice::Image(*p) : nullptr;
  // -1 stands for no colour: the canvas is not on an image, or the point is outside it.
  if (!image || !image->valid(X, Y)) return -1;
  return FromQColor(QColor(image->pixel(X, Y)));
}

void TCanvas::SetPixels(int X, int Y, TColor Value) {
  QPainter* p = RequiredState();
  // A fill of one pixel works on any paint device and keeps to the clipping, which writing into an
  // image would not.
  if (p) p->fillRect(X, Y, 1, 1, ToQColor(Value));
}

TRect TCanvas::ClipRect() {
  QPainter* p = RequiredState();
  if (!p || !p->device()) return {};
  QRect area(0, 0, p->device()->width(), p->device()->height());
  if (p->hasClipping()) area &= p->clipBoundingRect().toAlignedRect();
  // Right and Bottom are exclusive here, while QRect::right() is the last column inside. An area
  // at 10 with width 5 gives Right 15, where QRect::right() is 14.
  return Rect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

// Paint does not run at all when the context has no painter. DC itself must not be null, as it is
// dereferenced at once.
void PaintOnDC(TCanvas& Canvas, HDC DC, const std::function<void()>& Paint) {
  QPainter* painter = TCanvasDevice::Painter(*DC);
  if (!painter) return;
  TCanvasPaintScope scope(Canvas, *painter);
  Paint();
}
