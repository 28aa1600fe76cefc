// Painting the grid: each visible cell through DrawCell, the lines, the focus
// rectangle, and the client area outside the cells. Nothing is drawn that is not on
// screen, so a paint costs the same at any row count.
#include <algorithm>

#include "grids.h"
#include "grids_axis.h"
#include "windows.h"

namespace {

constexpr TColor FixedLineColor = clBlack;
constexpr TColor CellLineColor = clSilver;

}  // namespace

TGridDrawState TCustomGrid::DrawStateOf(int ACol, int ARow, bool Focused) const {
  if (ACol < FFixedCols || ARow < FFixedRows) return gdFixed;
  const TGridRect sel = Selection();
  TGridDrawState state = 0;
  if (ACol >= sel.Left && ACol <= sel.Right && ARow >= sel.Top && ARow <= sel.Bottom)
    state |= gdSelected;
  if (Focused && ACol == FCurrent.X && ARow == FCurrent.Y) state |= gdFocused;
  return state;
}

// The canvas as each cell finds it when the grid draws by default.
void TCustomGrid::PrepareCanvas(const TRect& Rect, TGridDrawState State) {
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  const bool highlight = (State & gdSelected) &&
                         (!(State & gdFocused) || (FOptions & (goDrawFocusSelected | goRowSelect)));
  if (highlight) {
    canvas->Brush()->SetColor(clHighlight);
    canvas->Font()->SetColor(clHighlightText);
  } else {
    canvas->Brush()->SetColor((State & gdFixed) ? FFixedColor : Color());
  }
  canvas->FillRect(Rect);
}

void TCustomGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

// Fixed cells stand out with a raised edge.
void TCustomGrid::DrawFixedEdges(const TRect& R) {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(clBtnHighlight);
  canvas->FillRect(Rect(R.Left, R.Top, R.Right, std::min(R.Top + 1, R.Bottom)));
  canvas->FillRect(Rect(R.Left, R.Top, std::min(R.Left + 1, R.Right), R.Bottom));
  canvas->Brush()->SetColor(clBtnShadow);
  canvas->FillRect(Rect(R.Left, std::max(R.Bottom - 1, R.Top), R.Right, R.Bottom));
  canvas->FillRect(Rect(std::max(R.Right - 1, R.Left), R.Top, R.Right, R.Bottom));
}

// The line right of each column and below each row: the fixed lines over fixed cells,
// the others over the rest.
void TCustomGrid::DrawLines(const TGridAxis& H, const TGridAxis& V) {
  TCanvas* canvas = Canvas();
  const int right = H.ShownEnd(), bottom = V.ShownEnd();
  const int fixedRight = std::min(H.FixedExtent(), right);
  const int fixedBottom = std::min(V.FixedExtent(), bottom);
  auto fill = [canvas](TColor Color, const TRect& R) {
    if (R.Width() <= 0 || R.Height() <= 0) return;
    canvas->Brush()->SetColor(Color);
    canvas->FillRect(R);
  };
  if (H.Line > 0) {
    H.ForEachShown([&](int I, int X) {
      const int x = X + H.Size(I);
      const bool fixedCol = I < H.Fixed;
      if (FOptions & goFixedVertLine) fill(FixedLineColor, Rect(x, 0, x + H.Line, fixedBottom));
      if (FOptions & (fixedCol ? goFixedVertLine : goVertLine))
        fill(fixedCol ? FixedLineColor : CellLineColor, Rect(x, fixedBottom, x + H.Line, bottom));
    });
  }
  if (V.Line > 0) {
    V.ForEachShown([&](int I, int Y) {
      const int y = Y + V.Size(I);
      const bool fixedRow = I < V.Fixed;
      if (FOptions & goFixedHorzLine) fill(FixedLineColor, Rect(0, y, fixedRight, y + V.Line));
      if (FOptions & (fixedRow ? goFixedHorzLine : goHorzLine))
        fill(fixedRow ? FixedLineColor : CellLineColor, Rect(fixedRight, y, right, y + V.Line));
    });
  }
}

// Where a dragged column (row) would land.
void TCustomGrid::DrawMoveMark(const TGridAxis& H, const TGridAxis& V) {
  const bool cols = FGridState == gsColMoving;
  if ((!cols && FGridState != gsRowMoving) || FMovePos == FMoveIndex) return;
  const TGridAxis& a = cols ? H : V;
  const int start = a.Start(FMovePos);
  if (start < 0) return;
  const int at = FMovePos > FMoveIndex ? start + a.Size(FMovePos) : start;
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(clBlack);
  canvas->FillRect(cols ? Rect(at - 1, 0, at + 1, V.ShownEnd())
                        : Rect(0, at - 1, H.ShownEnd(), at + 1));
}

void TCustomGrid::Paint() {
  TCanvas* canvas = Canvas();
  const TGridAxis h = Horz(), v = Vert();
  const TRect clip = canvas->ClipRect();
  const bool focused = IsActiveControl();
  const bool editorShown = FInplaceEdit && FInplaceEdit->Visible() && FInplaceCol >= 0;
  const TGridOptions alwaysEditing = goEditing | goAlwaysShowEditor;
  const bool focusRect = FDefaultDrawing && !(FOptions & goRowSelect) &&
                         (FOptions & alwaysEditing) != alwaysEditing;
  v.ForEachShown([&](int Row, int Y) {
    const int height = v.Size(Row);
    if (height <= 0 || Y >= clip.Bottom || Y + height <= clip.Top) return;
    h.ForEachShown([&](int Col, int X) {
      const int width = h.Size(Col);
      if (width <= 0 || X >= clip.Right || X + width <= clip.Left) return;
      if (editorShown && Col == FCurrent.X && Row == FCurrent.Y) return;
      const TRect rect = Rect(X, Y, X + width, Y + height);
      const TGridDrawState state = DrawStateOf(Col, Row, focused);
      if (FDefaultDrawing) PrepareCanvas(rect, state);
      DrawCell(Col, Row, rect, state);
      if (FDefaultDrawing && (state & gdFixed)) DrawFixedEdges(rect);
      if (focusRect && (state & gdFocused)) canvas->DrawFocusRect(rect);
    });
  });
  DrawLines(h, v);
  // The client area beyond the last column and below the last row.
  const int right = h.ShownEnd(), bottom = v.ShownEnd();
  canvas->Brush()->SetColor(Color());
  if (right < h.Extent) canvas->FillRect(Rect(right, 0, h.Extent, v.Extent));
  if (bottom < v.Extent) canvas->FillRect(Rect(0, bottom, right, v.Extent));
  if (FDefaultDrawing && focused && (FOptions & goRowSelect) && FCurrent.Y >= FFixedRows) {
    TRect row = BoxRect({FFixedCols, FCurrent.Y, FColCount - 1, FCurrent.Y});
    row.Right -= h.Line;
    row.Bottom -= v.Line;
    canvas->DrawFocusRect(row);
  }
  DrawMoveMark(h, v);
}
