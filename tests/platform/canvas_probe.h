// Reading back what a drawing test drew on a bitmap.
#pragma once

#include <functional>

#include "graphics.h"
#include "qt_app.h"

// A white bitmap of the given size, with the application that text needs.
inline void MakeWhite(TBitmap& Bitmap, int Width, int Height) {
  EnsureGuiApp();
  Bitmap.SetSize(Width, Height);
  Bitmap.Canvas()->Brush()->SetColor(clWhite);
  Bitmap.Canvas()->FillRect(Rect(0, 0, Width, Height));
}

inline int CountPixels(TCanvas* Canvas, const TRect& Area,
                       const std::function<bool(TColor)>& Matches) {
  int n = 0;
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x)
      if (Matches(Canvas->Pixels(x, y))) ++n;
  return n;
}

// Pixels of Area that are not Color.
inline int CountOther(TCanvas* Canvas, const TRect& Area, TColor Color) {
  return CountPixels(Canvas, Area, [Color](TColor c) { return c != Color; });
}

// Pixels outside Inner (within Outer) that are not Color.
inline int CountOtherOutside(TCanvas* Canvas, const TRect& Outer, const TRect& Inner,
                             TColor Color) {
  return CountOther(Canvas, Outer, Color) -
         CountOther(Canvas, Inner, Color);
}

// Mostly of the given primary colour, as the inner pixels of a smoothed glyph are.
inline bool NearlyBlue(TColor c) {
  return ((c >> 16) & 0xFF) >= 160 && (c & 0xFF) <= 90 && ((c >> 8) & 0xFF) <= 90;
}
