// How the grid paints: each cell from its text in its column's settings (the title's in
// fixed rows), and the background picture tiled from the client origin behind the cells
// that are not fixed and over the client area beyond the cells. Everything is worked
// out anew for each cell on each paint; nothing is cached between paints.
#include "nimStringGrid1.h"
#include "windows.h"

namespace {

bool HasPicture(const TBitmap& Picture) { return Picture.Width() > 0 && Picture.Height() > 0; }

// The text as the column's display mask shows it, by the column's format; a text that
// does not convert, or a value the mask cannot format, stays as it is.
AnsiString DisplayText(TColumn* Column, const AnsiString& Text) {
  const AnsiString& mask = Column->DisplayMask();
  if (mask.empty()) return Text;
  try {
    double value = 0;
    switch (Column->Format()) {
      case cfNumber:
        if (TryStrToFloat(Text, value)) return FormatFloat(mask, value);
        break;
      case cfDate:
        if (TryStrToDateTime(Text, value)) return FormatDateTime(mask, value);
        break;
      case cfString: break;
    }
  } catch (const std::exception&) {
  }
  return Text;
}

// The extent of a run of lines (columns or rows) with one pixel after each, summed no
// further than Limit: past the client edge the exact sum changes nothing drawn, and a
// grid of many rows should not cost a walk over all of them on every paint.
template <class SizeOf>
int LinesExtent(int Fixed, int First, int Count, int Limit, SizeOf Size) {
  int extent = 0;
  for (int i = 0; i < Fixed && extent <= Limit; ++i) extent += Size(i) + 1;
  for (int i = First; i < Count && extent <= Limit; ++i) extent += Size(i) + 1;
  return extent;
}

}  // namespace

void WriteCellText(TCanvas* ACanvas, const TRect& ARect, int DX, int DY,
                   const AnsiString& Text, TAlignment Alignment, bool Transparent) {
  int x = ARect.Left + DX;
  if (Alignment != taLeftJustify) {
    const int width = ACanvas->TextWidth(Text);
    x = Alignment == taRightJustify ? ARect.Right - width - 3
                                    : ARect.Left + ARect.Width() / 2 - width / 2;
  }
  const UINT options = Transparent ? ETO_CLIPPED : ETO_CLIPPED | ETO_OPAQUE;
  ExtTextOutA(ACanvas->Handle(), x, ARect.Top + DY, options, &ARect, Text.data(),
              static_cast<UINT>(Text.size()), nullptr);
}

void TDataGrid1::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  TCanvas* canvas = Canvas();
  AnsiString text = Cells(ACol, ARow);
  TAlignment alignment = taLeftJustify;
  const bool picture = HasPicture(*FBGImage);
  const bool hasColumn = ACol < FColumns->Count();
  if (hasColumn) {
    TColumn* column = FColumns->Items(ACol);
    alignment = column->Alignment();
    // A focused (or row-selected) cell keeps the colours its state gave it.
    if ((AState & gdFocused) || ((Options() & goRowSelect) && (AState & gdSelected))) {
      const TColor color = canvas->Font()->Color();
      canvas->SetFont(column->Font());
      canvas->Font()->SetColor(color);
    } else {
      canvas->SetFont(column->Font());
      canvas->Brush()->SetColor(column->Color());
    }
    text = DisplayText(column, text);
    if (ARow < FixedRows()) {
      TColumnTitle* title = column->Title();
      if (!title->Caption().empty()) text = title->Caption();
      alignment = title->Alignment();
      canvas->SetFont(title->Font());
    }
  }
  if (ACol < FixedCols() || ARow < FixedRows()) canvas->Brush()->SetColor(FixedColor());
  if (!DefaultDrawing()) {
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    return;
  }
  if (picture && ACol >= FixedCols() && ARow >= FixedRows()) {
    DrawBackground(ARect, AState);
    canvas->Brush()->SetStyle(bsClear);
    if (AState & (gdFocused | gdSelected)) canvas->Font()->SetColor(clHighlightText);
  }
  WriteCellText(canvas, ARect, 2, 2, text, alignment, picture);
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TDataGrid1::DrawBackground(const TRect& ARect, TGridDrawState AState) {
  const int w = FBGImage->Width(), h = FBGImage->Height();
  if (w < 1 || h < 1) return;
  TCanvas* canvas = Canvas();
  const TCopyMode saved = canvas->CopyMode();
  if (AState & gdSelected) canvas->SetCopyMode(cmNotSrcCopy);
  const int cols = ClientWidth() / w, rows = ClientHeight() / h;
  TCanvas* picture = FBGImage->Canvas();
  for (int i = 0; i <= cols; ++i)
    for (int j = 0; j <= rows; ++j) {
      TRect part;
      if (!IntersectRect(part, Rect(i * w, j * h, i * w + w, j * h + h), ARect)) continue;
      // The same part of the picture: the tile's own offset taken away.
      const TRect source = Rect(part.Left - i * w, part.Top - j * h, part.Right - i * w,
                                part.Bottom - j * h);
      canvas->CopyRect(part, picture, source);
    }
  canvas->SetCopyMode(saved);
}

void TDataGrid1::Paint() {
  TStringGrid::Paint();
  if (!HasPicture(*FBGImage)) return;
  const int clientWidth = ClientWidth(), clientHeight = ClientHeight();
  const int width = LinesExtent(FixedCols(), LeftCol(), ColCount(), clientWidth,
                                [this](int I) { return ColWidths(I); });
  const int height = LinesExtent(FixedRows(), TopRow(), RowCount(), clientHeight,
                                 [this](int I) { return RowHeights(I); });
  // The column of pixels just right of the cells is left as the grid painted it.
  if (clientWidth > width) DrawBackground(Rect(width + 1, 0, clientWidth, height), 0);
  if (height < clientHeight) DrawBackground(Rect(0, height, clientWidth, clientHeight), 0);
}

void TDataGrid1::TopLeftChanged() {
  TStringGrid::TopLeftChanged();
  if (HasPicture(*FBGImage)) InvalidateRgn(Handle(), nullptr, false);
}
