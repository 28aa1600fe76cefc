// The cell store, TStringGrid's cells, and the string lists that stand for one of its
// columns or rows.
#include <algorithm>

#include "grids.h"
#include "windows.h"

// --- TGridCells ------------------------------------------------------------------------------

const AnsiString& TGridCells::Text(int Col, int Row) const {
  // Text answers by reference, so a cell without storage needs a string that outlives the call. A
  // reference to a stored text holds until its column's vector grows or its columns are
  // rearranged, so copy it before writing to the store.
  static const AnsiString empty;
  if (Col < 0 || Row < 0 || Col >= static_cast<int>(FCols.size())) return empty;
  const auto& texts = FCols[static_cast<std::size_t>(Col)].Texts;
  // Texts are found by slot, objects by row. With FSlots {0, 2, 1}, row 1 reads Texts[2], while
  // Object for row 1 reads Objects[1].
  const int slot = SlotOf(Row);
  return slot < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(slot)] : empty;
}

TObject* TGridCells::Object(int Col, int Row) const {
  if (Col < 0 || Row < 0 || Col >= static_cast<int>(FCols.size())) return nullptr;
  const auto& objects = FCols[static_cast<std::size_t>(Col)].Objects;
  return Row < static_cast<int>(objects.size()) ? objects[static_cast<std::size_t>(Row)] : nullptr;
}

TGridCells::TColumnCells& TGridCells::Column(int Col) {
  // Growing FCols may relocate the columns, so a TColumnCells reference taken earlier is stale
  // after this. Col must not be negative here: the cast would make it a huge index.
  if (Col >= static_cast<int>(FCols.size())) FCols.resize(static_cast<std::size_t>(Col) + 1);
  return FCols[static_cast<std::size_t>(Col)];
}

void TGridCells::SetText(int Col, int Row, const AnsiString& Value) {
  const int slot = SlotOf(Row);
  // An empty text needs no room where nothing was ever written.
  if (Value.empty() &&
      (Col >= static_cast<int>(FCols.size()) ||
       slot >= static_cast<int>(FCols[static_cast<std::size_t>(Col)].Texts.size())))
    return;
  TColumnCells& column = Column(Col);
  Store(column, slot, Value);
  // FilledAbove falls to an emptied row: from 5, emptying row 2 makes it 2, emptying row 8 leaves
  // it at 5. Writing a text does not raise it; AddToCol does that as it passes filled rows.
  if (Value.empty()) column.FilledAbove = std::min(column.FilledAbove, Row);
}

void TGridCells::Store(TColumnCells& Column, int Slot, const AnsiString& Value) {
  auto& texts = Column.Texts;
  const auto at = static_cast<std::size_t>(Slot);
  if (at == texts.size()) {
    texts.push_back(Value);  // a column filled from the top grows by one
    return;
  }
  // A slot further out, as from a row written out of order, grows the vector just far enough, with
  // empty texts between: with 3 texts, slot 6 makes 7.
  if (at > texts.size()) texts.resize(at + 1);
  texts[at] = Value;
}

void TGridCells::SetObject(int Col, int Row, TObject* Value) {
  // Clearing an object that is not there must not allocate a column or rows; ClearRow relies on
  // this for blank cells.
  if (!Value && Object(Col, Row) == nullptr) return;
  TColumnCells& column = Column(Col);
  if (Row >= static_cast<int>(column.Objects.size()))
    column.Objects.resize(static_cast<std::size_t>(Row) + 1, nullptr);
  column.Objects[static_cast<std::size_t>(Row)] = Value;
}

int TGridCells::AddToCol(int Col, int Count, const AnsiString& Value) {
  TColumnCells& column = Column(Col);
  // No row above FilledAbove is empty, so the search starts there. Rows that SetText has filled
  // since are stepped over: from 2, with texts in rows 2 and 3, it reaches row 4.
  int row = column.FilledAbove;
  while (row < Count && !Text(Col, row).empty()) ++row;
  // Kept even when the column proves full, so the next call need not walk the same rows again; if
  // Count grows, the search goes on from here.
  column.FilledAbove = row;
  if (row >= Count) return -1;
  Store(column, SlotOf(row), Value);
  // An empty Value leaves the row free, so FilledAbove stays on it and the next call answers the
  // same row.
  if (!Value.empty()) column.FilledAbove = row + 1;
  return row;
}

void TGridCells::ClearCol(int Col, int Rows) {
  // A cleared column is about to be filled, as its comma text is: room for every row
  // at once, rather than growing row by row.
  TColumnCells& column = Column(Col);
  column.Texts.reserve(static_cast<std::size_t>(std::max(Rows, 0)));
  for (int r = 0; r < Rows; ++r) {
    // After row moves, the slots of these rows need not be the first ones, so each is looked up; a
    // row from Rows on keeps its text.
    const auto slot = static_cast<std::size_t>(SlotOf(r));
    if (slot < column.Texts.size()) column.Texts[slot].clear();
  }
  const auto objects = std::min(column.Objects.size(), static_cast<std::size_t>(std::max(Rows, 0)));
  std::fill(column.Objects.begin(), column.Objects.begin() + static_cast<std::ptrdiff_t>(objects),
            nullptr);
  column.FilledAbove = 0;
}

void TGridCells::ClearRow(int Row, int Cols) {
  // Columns past FCols.size() hold nothing, so the walk ends there. Going through SetText lets
  // each column's FilledAbove fall with the emptied row.
  for (int c = 0; c < Cols && c < static_cast<int>(FCols.size()); ++c) {
    SetText(c, Row, AnsiString());
    SetObject(c, Row, nullptr);
  }
}

namespace {

// The element at From goes to To; those between move one place towards From.
template <class T>
void MoveItem(std::vector<T>& Items, int From, int To, const T& Blank) {
  const int last = std::max(From, To);
  if (static_cast<int>(Items.size()) <= std::min(From, To)) return;  // all blank there
  // A vector that ends inside the range is padded so that both places exist: moving 1 to 4 in a
  // vector of 3 makes it 5 long first.
  if (static_cast<int>(Items.size()) <= last)
    Items.resize(static_cast<std::size_t>(last) + 1, Blank);
  // With A B C D, moving 0 to 2 rotates the first three into B C A D; moving 2 to 0 gives C A B D.
  // Equal indices rotate nothing.
  auto at = [&Items](int I) { return Items.begin() + I; };
  if (From < To)
    std::rotate(at(From), at(From + 1), at(To + 1));
  else
    std::rotate(at(To), at(From), at(From + 1));
}

}  // namespace

// A whole TColumnCells moves, so texts, objects and FilledAbove stay together. The slot numbers
// are shared by the columns and need no change.
void TGridCells::MoveCol(int From, int To) { MoveItem(FCols, From, To, TColumnCells{}); }

void TGridCells::RotateSlots(int From, int To) {
  // Rows not yet in the table are their own slot: they join it as they are.
  const std::size_t needed = static_cast<std::size_t>(std::max(From, To)) + 1;
  for (std::size_t row = FSlots.size(); row < needed; ++row)
    FSlots.push_back(static_cast<int>(row));
  // From an empty table, moving 0 to 2 first fills {0, 1, 2}, then rotates it to {1, 2, 0}: row 2
  // now reads slot 0, the text row 0 had. The table already reaches both rows, so the blank 0 is
  // not used; as padding it would give two rows the same slot.
  MoveItem(FSlots, From, To, 0);
}

void TGridCells::MoveRow(int From, int To) {
  if (From == To) return;
  RotateSlots(From, To);
  // Objects are stored by row, so each column has to move its own. FilledAbove drops to the first
  // row touched, because an empty cell may have moved there.
  for (TColumnCells& column : FCols) {
    MoveItem(column.Objects, From, To, static_cast<TObject*>(nullptr));
    column.FilledAbove = std::min(column.FilledAbove, std::min(From, To));
  }
}

void TGridCells::MoveRowTexts(int From, int To, int Cols) {
  if (From == To) return;
  const int first = std::min(From, To), last = std::max(From, To);
  // The slots carry every column's texts: those of the columns that must stay are put
  // back row by row. Only a grid that held texts beyond its column count has any.
  std::vector<std::pair<int, std::vector<AnsiString>>> staying;
  for (std::size_t c = static_cast<std::size_t>(Cols); c < FCols.size(); ++c) {
    if (FCols[c].Texts.empty()) continue;
    std::vector<AnsiString> texts;
    // Read before the rotation, while the rows still lead to their old slots.
    for (int r = first; r <= last; ++r) texts.push_back(Text(static_cast<int>(c), r));
    staying.emplace_back(static_cast<int>(c), std::move(texts));
  }
  RotateSlots(From, To);
  // SetText finds the rows' new slots. Empty texts are put back too, which wipes what the rotation
  // brought into those cells.
  for (auto& [col, texts] : staying)
    for (int r = first; r <= last; ++r) SetText(col, r, texts[static_cast<std::size_t>(r - first)]);
  for (int c = 0; c < std::min(Cols, static_cast<int>(FCols.size())); ++c) {
    int& filled = FCols[static_cast<std::size_t>(c)].FilledAbove;
    filled = std::min(filled, first);
  }
}

// --- Column and row lists ---------------------------------------------------------------------

// One column of the grid over its rows, or one row over its columns.
class TStringGridStrings : public TStrings {
 public:
  TStringGridStrings(TStringGrid* Grid, bool Column, int Index)
      : FGrid(Grid), FColumn(Column), FIndex(Index) {}

  // Taken from the grid at each call, so the list follows a change of its counts; cells stored
  // beyond them are out of this list's reach.
  int Count() const override { return FColumn ? FGrid->RowCount() : FGrid->ColCount(); }

  int Add(const AnsiString& S) override {
    // Both searches below take an empty cell as free, so an empty string is stored as one blank:
    // adding A, an empty string and B fills rows 0, 1 and 2, where B would otherwise take row 1.
    static const AnsiString blank(" ");
    const AnsiString& text = S.empty() ? blank : S;
    if (FColumn) {
      // AddToCol writes to the store past SetCells, so the grid has to be told through
      // CellWritten. A row keeps no fill mark: it is searched from column 0, and Put both stores
      // and notifies.
      const int row = FGrid->FCells.AddToCol(FIndex, Count(), text);
      if (row >= 0) FGrid->CellWritten(FIndex, row);
      return row;
    }
    for (int c = 0; c < Count(); ++c)
      if (FGrid->FCells.Text(c, FIndex).empty()) {
        Put(c, text);
        return c;
      }
    return -1;
  }

  void Insert(int, const AnsiString&) override { Refuse(); }
  void Delete(int) override { Refuse(); }

  // Every cell of the line emptied, as writing each would: one repaint at the end, and
  // the editor loads again when its cell is on the line.
  void Clear() override {
    if (FColumn)
      FGrid->FCells.ClearCol(FIndex, Count());
    else
      FGrid->FCells.ClearRow(FIndex, Count());
    const bool current = FColumn ? FGrid->Col() == FIndex : FGrid->Row() == FIndex;
    FGrid->BeginLineUpdate();
    // Left as a note for EndLineUpdate, which reloads the editor when the outermost update ends.
    // It is or-ed in so that an earlier note survives.
    FGrid->FCurrentWritten = FGrid->FCurrentWritten || (current && FGrid->FEditUpdate == 0);
    FGrid->EndLineUpdate();
  }

 protected:
  AnsiString Get(int Index) const override {
    Check(Index);
    return FColumn ? FGrid->Cells(FIndex, Index) : FGrid->Cells(Index, FIndex);
  }
  void Put(int Index, const AnsiString& S) override {
    Check(Index);
    if (FColumn)
      FGrid->SetCells(FIndex, Index, S);
    else
      FGrid->SetCells(Index, FIndex, S);
  }
  TObject* GetObject(int Index) const override {
    Check(Index);
    return FColumn ? FGrid->Objects(FIndex, Index) : FGrid->Objects(Index, FIndex);
  }
  void PutObject(int Index, TObject* O) override {
    Check(Index);
    if (FColumn)
      FGrid->SetObjects(FIndex, Index, O);
    else
      FGrid->SetObjects(Index, FIndex, O);
  }
  void SetUpdateState(bool Updating) override {
    // The counter belongs to the grid, not to this list: updates open on two lists at once end in
    // a single repaint, when the last one closes.
    if (Updating)
      FGrid->BeginLineUpdate();
    else
      FGrid->EndLineUpdate();
  }

 private:
  void Check(int Index) const {
    if (Index < 0 || Index >= Count()) Error(Index);
  }
  [[noreturn]] static void Refuse() {
    throw EInvalidGridOperation("The lines of a grid cannot be inserted or deleted");
  }

  TStringGrid* FGrid;
  // True when FIndex is a column and the list's indexes are rows; false the other way round.
  bool FColumn;
  int FIndex;
};

// --- TStringGrid ---------------------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* AOwner) : TCustomGrid(AOwner) {}

// Defined here because destroying the lists the grid owns needs the full definition of
// TStringGridStrings.
TStringGrid::~TStringGrid() = default;

void TStringGrid::CheckIndex(int ACol, int ARow) const {
  // There is no upper bound: cells beyond the grid's counts may be read and written.
  if (ACol < 0 || ARow < 0) throw EInvalidGridOperation("Grid index out of range");
}

AnsiString TStringGrid::Cells(int ACol, int ARow) const {
  CheckIndex(ACol, ARow);
  return FCells.Text(ACol, ARow);
}

void TStringGrid::SetCells(int ACol, int ARow, const AnsiString& Value) {
  CheckIndex(ACol, ARow);
  FCells.SetText(ACol, ARow, Value);
  CellWritten(ACol, ARow);
}

void TStringGrid::CellWritten(int ACol, int ARow) {
  // Written other than by the editor itself: the editor shows the cell again.
  const bool reload = FEditUpdate == 0 && ACol == Col() && ARow == Row();
  if (FLineUpdate > 0) {
    // Repaints of single cells are skipped during a line update, since EndLineUpdate repaints the
    // whole grid.
    FCurrentWritten = FCurrentWritten || reload;
    return;
  }
  InvalidateCell(ACol, ARow);
  // InvalidateEditor forgets the editor's cell before loading, so the editor's old text is not
  // written back over the new value.
  if (reload && EditorMode()) InvalidateEditor();
}

TObject* TStringGrid::Objects(int ACol, int ARow) const {
  CheckIndex(ACol, ARow);
  return FCells.Object(ACol, ARow);
}

void TStringGrid::SetObjects(int ACol, int ARow, TObject* Value) {
  CheckIndex(ACol, ARow);
  FCells.SetObject(ACol, ARow, Value);
}

namespace {

TStrings* LineOf(std::map<int, std::unique_ptr<TStringGridStrings>>& Lines, TStringGrid* Grid,
                 bool Column, int Index) {
  // The grid owns the list and gives the same pointer for the same index. The list is tied to the
  // index, not to the content: after column 2 has moved to 0, the list for 2 shows the column that
  // now stands there.
  auto& line = Lines[Index];
  if (!line) line = std::make_unique<TStringGridStrings>(Grid, Column, Index);
  return line.get();
}

}  // namespace

TStrings* TStringGrid::Cols(int ACol) {
  CheckIndex(ACol, 0);
  return LineOf(FColLines, this, true, ACol);
}

TStrings* TStringGrid::Rows(int ARow) {
  CheckIndex(0, ARow);
  return LineOf(FRowLines, this, false, ARow);
}

void TStringGrid::BeginLineUpdate() { ++FLineUpdate; }

void TStringGrid::EndLineUpdate() {
  // An end without a begin is ignored. Nested updates act at the outermost end: a count of 2 drops
  // to 1 and returns, the next call reaches 0 and repaints.
  if (FLineUpdate == 0 || --FLineUpdate > 0) return;
  Invalidate();
  if (FCurrentWritten) {
    FCurrentWritten = false;
    if (EditorMode()) InvalidateEditor();
  }
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  if (DefaultDrawing()) {
    const AnsiString& text = FCells.Text(ACol, ARow);
    HDC dc = Canvas()->Handle();
    // The whole rectangle is filled first: the text's own background box adds nothing
    // and would cost a second measure of the text.
    const int mode = SetBkMode(dc, TRANSPARENT);
    // The inset of 2 matches the one TInplaceEdit::BoundsChanged gives the editor; keep them
    // equal, or the text shifts when the editor opens. ARect is also the filled area, so an empty
    // text still clears the cell.
    ExtTextOutA(dc, ARect.Left + 2, ARect.Top + 2, ETO_CLIPPED | ETO_OPAQUE, &ARect, text.data(),
                static_cast<UINT>(text.size()), nullptr);
    SetBkMode(dc, mode);
  }
  TCustomGrid::DrawCell(ACol, ARow, ARect, AState);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex) {
  FCells.MoveCol(FromIndex, ToIndex);
  TCustomGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::MoveRowTexts(int FromIndex, int ToIndex) {
  // If the lower index is not negative, the other is not either.
  CheckIndex(0, std::min(FromIndex, ToIndex));
  if (FromIndex == ToIndex) return;
  FCells.MoveRowTexts(FromIndex, ToIndex, ColCount());
  // The rows between shift by one place too, so a current row anywhere in the range may have a new
  // text: moving 2 to 6 concerns rows 2 to 6.
  const bool reload = FEditUpdate == 0 && Row() >= std::min(FromIndex, ToIndex) &&
                      Row() <= std::max(FromIndex, ToIndex);
  if (FLineUpdate > 0) {
    FCurrentWritten = FCurrentWritten || reload;
    return;
  }
  Invalidate();
  if (reload && EditorMode()) InvalidateEditor();
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex) {
  // Unlike MoveRowTexts, this takes the objects along, and the texts of columns beyond ColCount.
  FCells.MoveRow(FromIndex, ToIndex);
  TCustomGrid::RowMoved(FromIndex, ToIndex);
}
