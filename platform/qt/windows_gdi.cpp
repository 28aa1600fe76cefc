// The drawing calls of windows.h on canvases, and the system's metrics, tick count and
// beep.
#include <time.h>

#include <QApplication>
#include <QFontMetrics>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "qtbridge_graphics.h"
#include "windows.h"

namespace {

QApplication* WidgetApplication() {
  return qobject_cast<QApplication*>(QCoreApplication::instance());
}

QPainter* PainterOf(HDC DC) { return DC ? TCanvasDevice::Painter(*DC) : nullptr; }

// Rectangles given by a corner and a size that may be negative.
QRect Spanned(int x, int y, int w, int h) {
  return QRect(std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h));
}

}  // namespace

BOOL ExtTextOutA(HDC DC, int X, int Y, UINT Options, const TRect* Rect, const char* Str,
                 UINT Count, const int* Dx) {
  QPainter* p = PainterOf(DC);
  if (!p || Dx) return false;
  const auto& state = TCanvasDevice::State(*DC);
  const QFont& font = ToQFont(*DC->Font());
  const QFontMetrics metrics(font);
  const AnsiString ansi = Str ? AnsiString(Str, Count) : AnsiString();
  const QString text = AnsiToQString(ansi);
  const QColor background = ToQColor(state.BkColor);
  p->save();
  if (Rect && (Options & ETO_OPAQUE)) p->fillRect(ToQRect(*Rect), background);
  if (Rect && (Options & ETO_CLIPPED)) p->setClipRect(ToQRect(*Rect), Qt::IntersectClip);
  // Clipped to a rectangle just filled in the same colour, the text's own box adds
  // nothing (and would cost a second measure of the text).
  const bool filled = Rect && (Options & ETO_OPAQUE) && (Options & ETO_CLIPPED);
  if (state.BkMode == OPAQUE && !filled)
    p->fillRect(X, Y, TextWidthOf(*DC->Font(), ansi), metrics.height(), background);
  p->setFont(font);
  p->setPen(ToQColor(state.TextColor));
  p->drawText(X, Y + metrics.ascent(), text);
  p->restore();
  return true;
}

COLORREF SetTextColor(HDC DC, COLORREF Color) {
  if (!DC) return 0xFFFFFFFF;
  PainterOf(DC);
  TColor& text = TCanvasDevice::State(*DC).TextColor;
  return static_cast<COLORREF>(std::exchange(text, static_cast<TColor>(Color)));
}

COLORREF SetBkColor(HDC DC, COLORREF Color) {
  if (!DC) return 0xFFFFFFFF;
  PainterOf(DC);
  TColor& background = TCanvasDevice::State(*DC).BkColor;
  return static_cast<COLORREF>(std::exchange(background, static_cast<TColor>(Color)));
}

int SetBkMode(HDC DC, int Mode) {
  if (!DC || (Mode != TRANSPARENT && Mode != OPAQUE)) return 0;
  PainterOf(DC);
  return std::exchange(TCanvasDevice::State(*DC).BkMode, Mode);
}

COLORREF GetNearestColor(HDC DC, COLORREF Color) { return Color; }

BOOL PatBlt(HDC DC, int X, int Y, int Width, int Height, DWORD Rop) {
  QPainter* p = PainterOf(DC);
  if (!p) return false;
  const QRect area = Spanned(X, Y, Width, Height);
  p->save();
  switch (Rop) {
    case BLACKNESS: p->fillRect(area, Qt::black); break;
    case WHITENESS: p->fillRect(area, Qt::white); break;
    case PATCOPY: p->fillRect(area, ToQBrush(*DC->Brush())); break;
    case PATINVERT:
      p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      p->fillRect(area, ToQBrush(*DC->Brush()));
      break;
    case DSTINVERT:
      p->setCompositionMode(QPainter::RasterOp_NotDestination);
      p->fillRect(area, Qt::black);
      break;
    default: p->restore(); return false;
  }
  p->restore();
  return true;
}

BOOL DrawFrameControl(HDC DC, TRect* Rect, UINT Type, UINT State) {
  QApplication* app = WidgetApplication();
  QPainter* p = PainterOf(DC);
  if (!app || !p || !Rect) return false;
  const UINT kind = State & 0xFF;
  QStyle::PrimitiveElement arrow = QStyle::PE_CustomBase;
  if (Type == DFC_SCROLL) {
    switch (kind) {
      case DFCS_SCROLLUP: arrow = QStyle::PE_IndicatorArrowUp; break;
      case DFCS_SCROLLDOWN:
      case DFCS_SCROLLCOMBOBOX: arrow = QStyle::PE_IndicatorArrowDown; break;
      case DFCS_SCROLLLEFT: arrow = QStyle::PE_IndicatorArrowLeft; break;
      case DFCS_SCROLLRIGHT: arrow = QStyle::PE_IndicatorArrowRight; break;
      default: return false;
    }
  } else if (Type != DFC_BUTTON || kind != DFCS_BUTTONPUSH) {
    return false;
  }

  QStyle* style = app->style();
  const bool pushed = State & DFCS_PUSHED;
  QStyleOptionButton button;
  button.rect = ToQRect(*Rect);
  button.palette = app->palette();
  button.state = pushed ? QStyle::State_Sunken : QStyle::State_Raised;
  if (!(State & DFCS_INACTIVE)) button.state |= QStyle::State_Enabled;
  if (State & DFCS_FLAT) button.features |= QStyleOptionButton::Flat;
  p->save();
  p->fillRect(button.rect, button.palette.button());
  style->drawControl(QStyle::CE_PushButtonBevel, &button, p);
  if (arrow != QStyle::PE_CustomBase) {
    QStyleOption glyph;
    glyph.rect = button.rect;
    glyph.palette = button.palette;
    glyph.state = button.state;
    // A pressed button's glyph moves, as on a pressed push button.
    if (pushed)
      glyph.rect.translate(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal),
                           style->pixelMetric(QStyle::PM_ButtonShiftVertical));
    style->drawPrimitive(arrow, &glyph, p);
  }
  p->restore();
  return true;
}

int ExcludeClipRect(HDC DC, int Left, int Top, int Right, int Bottom) {
  QPainter* p = PainterOf(DC);
  if (!p || !p->device()) return 0;
  QRegion region = p->hasClipping()
                       ? p->clipRegion()
                       : QRegion(0, 0, p->device()->width(), p->device()->height());
  if (Right > Left && Bottom > Top) region -= QRect(Left, Top, Right - Left, Bottom - Top);
  p->setClipRegion(region);
  if (region.isEmpty()) return NULLREGION;
  return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL IntersectRect(TRect& Dst, const TRect& Src1, const TRect& Src2) {
  const TRect common{std::max(Src1.Left, Src2.Left), std::max(Src1.Top, Src2.Top),
                     std::min(Src1.Right, Src2.Right), std::min(Src1.Bottom, Src2.Bottom)};
  const bool meet = common.Left < common.Right && common.Top < common.Bottom;
  Dst = meet ? common : TRect{};
  return meet;
}

int GetSystemMetrics(int Index) {
  QApplication* app = WidgetApplication();
  auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
  switch (Index) {
    case SM_CXVSCROLL:
    case SM_CYVSCROLL:
    case SM_CYHSCROLL:
    case SM_CXHSCROLL: return app ? app->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 16;
    case SM_CXSCREEN: return screen ? screen->geometry().width() : 0;
    case SM_CYSCREEN: return screen ? screen->geometry().height() : 0;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG:
    case SM_CYDRAG: return gui ? QGuiApplication::styleHints()->startDragDistance() : 4;
    default: return 0;
  }
}

DWORD GetTickCount() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<DWORD>(static_cast<unsigned long long>(now.tv_sec) * 1000u +
                            static_cast<unsigned long long>(now.tv_nsec) / 1000000u);
}

namespace {
unsigned gBeeps = 0;
}  // namespace

BOOL MessageBeep(UINT Type) {
  ++gBeeps;
  if (WidgetApplication()) QApplication::beep();
  return true;
}

UINT GetDoubleClickTime() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 500;
  return static_cast<UINT>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

BOOL SystemParametersInfoA(UINT Action, UINT Param, void* PvParam, UINT WinIni) {
  if (Action != SPI_GETWHEELSCROLLLINES || !PvParam) return false;
  const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  *static_cast<UINT*>(PvParam) =
      gui ? static_cast<UINT>(QGuiApplication::styleHints()->wheelScrollLines()) : 3;
  return true;
}

unsigned MessageBeepCount() { return gBeeps; }
