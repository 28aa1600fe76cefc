// The Qt side of graphics.h, for platform sources only: colours, fonts and text as Qt
// takes them, a canvas bound to a painter, and the image of a bitmap.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "graphics.h"

QColor ToQColor(TColor Color);  // system colours resolved by ColorToRGB
TColor FromQColor(const QColor& Color);
// The face, size and style of a font handle (needs a QGuiApplication).
const QFont& ToQFont(HFONT Font);
inline const QFont& ToQFont(const TFont& Font) { return ToQFont(Font.Handle()); }
// The text's width in the font, exactly as QFontMetrics::horizontalAdvance measures it,
// without its cost for plain ASCII.
int TextWidthOf(HFONT Font, const AnsiString& Text);
inline int TextWidthOf(const TFont& Font, const AnsiString& Text) {
  return TextWidthOf(Font.Handle(), Text);
}
// The brush's colour and pattern; Qt::NoBrush for a clear brush.
QBrush ToQBrush(const TBrush& Brush);
inline QString AnsiToQString(const AnsiString& S) {
  return QString::fromStdU16String(AnsiToUtf16(S));
}
inline QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

// A canvas's device: the painter it draws with and the device context's colours.
struct TCanvasDevice {
  // Binds a painter, or unbinds with nullptr; the painter outlives the binding.
  static void Bind(TCanvas& Canvas, QPainter* Painter);
  // The bound painter (bound first by a canvas that owns its device), with the device
  // context's colours brought in line with Font and Brush; nullptr when there is none.
  static QPainter* Painter(TCanvas& Canvas) { return Canvas.RequiredState(); }
  static TCanvas::TDeviceState& State(TCanvas& Canvas) { return Canvas.FState; }
  // The image a painter draws on, or nullptr when it draws on something else.
  static QImage* Image(QPainter& Painter);
};

// Binds a canvas to the painter of a paint event for the length of the paint.
class TCanvasPaintScope {
 public:
  TCanvasPaintScope(TCanvas& Canvas, QPainter& Painter) : FCanvas(Canvas) {
    TCanvasDevice::Bind(Canvas, &Painter);
  }
  ~TCanvasPaintScope() { TCanvasDevice::Bind(FCanvas, nullptr); }
  TCanvasPaintScope(const TCanvasPaintScope&) = delete;
  TCanvasPaintScope& operator=(const TCanvasPaintScope&) = delete;

 private:
  TCanvas& FCanvas;
};

// The bitmap's picture. The bitmap's canvas stops drawing on it first (its next
// drawing call starts again), so the image may be read, painted on or replaced by a
// picture of another size.
QImage& BitmapImage(TBitmap& Bitmap);
