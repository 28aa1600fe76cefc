// The grid's column collection and the making and freeing of its columns, with the
// column's side of keeping the number of column objects equal to ColCount.
#include <utility>

#include "nimStringGrid1.h"
#include "nimStringGrid1_fonts.h"

void AssignFontSilently(TFont& Target, TFont* Source) {
  struct Reattach {
    TFont& Font;
    TNotifyEvent Handler;
    ~Reattach() { Font.OnChange = std::move(Handler); }
  } reattach{Target, std::exchange(Target.OnChange, nullptr)};
  Target.Assign(Source);
}

// --- TDataGridColumns ------------------------------------------------------------------

TDataGridColumns::TDataGridColumns(TDataGrid1* Grid, TCollectionItemClass ItemClass)
    : TCollection(ItemClass), FGrid(Grid) {
  // Items and Add hand out TColumn pointers.
  if (!ItemClass || !ItemClass->InheritsFrom(&TColumn::StaticClassInfo()))
    throw EInvalidOperation("The items of TDataGridColumns must be columns");
}

TDataGridColumns::~TDataGridColumns() {
  BeginUpdate();
  while (Count() > 0) delete Items(Count() - 1);
}

TPersistent* TDataGridColumns::GetOwner() const { return FGrid; }

void TDataGridColumns::Update(TCollectionItem*) {
  if (!FGrid || (FGrid->ComponentState() & csLoading)) return;
  if (FGrid->ComponentState() & csDesigning)
    FGrid->Invalidate();
  else
    FGrid->InvalidateCol(FGrid->SelectedIndex());
}

// --- TColumn -----------------------------------------------------------------------------

// Tells the column of the destruction of the popup menu it names.
class TColumn::TMenuLink : public TComponent {
 public:
  explicit TMenuLink(TColumn* Column) : TComponent(nullptr), FColumn(Column) {}

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && FColumn->FPopupMenu &&
        AComponent == static_cast<TComponent*>(FColumn->FPopupMenu))
      FColumn->FPopupMenu = nullptr;
  }

 private:
  TColumn* FColumn;
};

TColumn::TColumn(TCollection* Collection) : TCollectionItem(Collection) {
  TDataGrid1* grid = OwnerGrid();
  try {
    FFont = std::make_unique<TFont>();
    if (grid) FFont->Assign(grid->Font());
    // Attached after the copy, so that the copy does not count as setting the font.
    FFont->OnChange = [this](TObject* Sender) { FontChanged(Sender); };
  } catch (...) {
    // The column has joined already: the grid's count goes up and down again.
    JoinGrid(grid);
    LeaveGrid();
    throw;
  }
  JoinGrid(grid);
}

TColumn::~TColumn() { LeaveGrid(); }

void TColumn::JoinGrid(TDataGrid1* Grid) {
  if (!Grid) return;
  // The grid's own collection counts, even for a column of another collection that
  // names the grid.
  const int count = Grid->Columns()->Count();
  Grid->UpdateColCount(count);
  if (!(Grid->ComponentState() & csDesigning)) FInternalCol = count - 1;
}

// The grid drops its last column, whichever column object goes; UpdateColCount does
// nothing while the grid's own synchronisation frees the column.
void TColumn::LeaveGrid() {
  if (TDataGrid1* grid = OwnerGrid()) grid->UpdateColCount(grid->ColCount() - 1);
}

TDataGrid1* TColumn::OwnerGrid() const {
  auto* columns = dynamic_cast<TDataGridColumns*>(Collection());
  return columns ? columns->Grid() : nullptr;
}

TColumnTitle* TColumn::CreateTitle() { return new TColumnTitle(this); }

TColumnTitle* TColumn::Title() {
  if (!FTitle) FTitle.reset(CreateTitle());
  return FTitle.get();
}

void TColumn::SetPopupMenu(TPopupMenu* Value) {
  if (Value == FPopupMenu) return;
  if (FPopupMenu) FMenuLink->RemoveFreeNotification(FPopupMenu);
  FPopupMenu = Value;
  if (!Value) return;
  if (!FMenuLink) FMenuLink = std::make_unique<TMenuLink>(this);
  FMenuLink->FreeNotification(Value);
}
