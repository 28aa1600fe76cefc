// The published properties of the grids and of the in-place editor.
#include "grids.h"

namespace {

// Sizes of their own are stored as the whole list, only once a line has one.
TPropInfo SizesProp(const char* Name, bool Cols) {
  TPropInfo p;
  p.Name = Name;
  p.Kind = tkIntegerList;
  p.GetIntList = [Cols](TPersistent* o) {
    const auto* g = static_cast<TCustomGrid*>(o);
    const int count = Cols ? g->ColCount() : g->RowCount();
    const int def = Cols ? g->DefaultColWidth() : g->DefaultRowHeight();
    std::vector<int> sizes;
    bool own = false;
    for (int i = 0; i < count; ++i) {
      sizes.push_back(Cols ? g->ColWidths(i) : g->RowHeights(i));
      own = own || sizes.back() != def;
    }
    return own ? sizes : std::vector<int>();
  };
  p.SetIntList = [Cols](TPersistent* o, const std::vector<int>& Sizes) {
    auto* g = static_cast<TCustomGrid*>(o);
    const int lines = Cols ? g->ColCount() : g->RowCount();
    const int count = std::min(static_cast<int>(Sizes.size()), lines);
    for (int i = 0; i < count; ++i) {
      if (Cols)
        g->SetColWidths(i, Sizes[static_cast<std::size_t>(i)]);
      else
        g->SetRowHeights(i, Sizes[static_cast<std::size_t>(i)]);
    }
  };
  return p;
}

}  // namespace

const TClassInfo& TCustomGrid::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCustomGrid, TCustomControl>({});
  return info;
}

const TClassInfo& TStringGrid::StaticClassInfo() {
  using G = TCustomGrid;
  static const TClassInfo info = MakeClassInfo<TStringGrid, TCustomGrid>({
      Prop<G>("BorderStyle", &G::BorderStyle, &G::SetBorderStyle, bsSingle),
      Prop<G>("ColCount", &G::ColCount, &G::SetColCount, 5),
      Prop<G>("DefaultColWidth", &G::DefaultColWidth, &G::SetDefaultColWidth, 64),
      Prop<G>("DefaultDrawing", &G::DefaultDrawing, &G::SetDefaultDrawing, true),
      Prop<G>("DefaultRowHeight", &G::DefaultRowHeight, &G::SetDefaultRowHeight, 24),
      Prop<G>("FixedColor", &G::FixedColor, &G::SetFixedColor, clBtnFace).Idents(&ColorIdents),
      Prop<G>("FixedCols", &G::FixedCols, &G::SetFixedCols, 1),
      Prop<G>("RowCount", &G::RowCount, &G::SetRowCount, 5),
      Prop<G>("FixedRows", &G::FixedRows, &G::SetFixedRows, 1),
      Prop<G>("GridLineWidth", &G::GridLineWidth, &G::SetGridLineWidth, 1),
      SetProp<TGridOption, G>("Options", &G::Options, &G::SetOptions, DefaultGridOptions),
      Prop<G>("ScrollBars", &G::ScrollBars, &G::SetScrollBars, ssBoth),
      SizesProp("ColWidths", true),
      SizesProp("RowHeights", false),
      Prop<G>("OnColumnMoved", &G::OnColumnMoved),
      Prop<G>("OnDrawCell", &G::OnDrawCell),
      Prop<G>("OnGetEditMask", &G::OnGetEditMask),
      Prop<G>("OnGetEditText", &G::OnGetEditText),
      Prop<G>("OnRowMoved", &G::OnRowMoved),
      Prop<G>("OnSelectCell", &G::OnSelectCell),
      Prop<G>("OnSetEditText", &G::OnSetEditText),
      Prop<G>("OnTopLeftChanged", &G::OnTopLeftChanged),
  });
  return info;
}

const TClassInfo& TInplaceEdit::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TInplaceEdit, TCustomMaskEdit>({});
  return info;
}
