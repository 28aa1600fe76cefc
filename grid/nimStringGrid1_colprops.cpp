// The settings of a column: the values that follow the grid until they are set, the
// plain ones, the font rules, copying one column into another and forgetting what
// was set.
#include "nimStringGrid1.h"
#include "nimStringGrid1_fonts.h"

// --- Defaults, read at each read ------------------------------------------------------------

TColor TColumn::DefaultColor() const {
  TDataGrid1* grid = OwnerGrid();
  return grid ? grid->Color() : clWindow;
}

TFont* TColumn::DefaultFont() {
  TDataGrid1* grid = OwnerGrid();
  return grid ? grid->Font() : FFont.get();
}

bool TColumn::DefaultReadOnly() const {
  TDataGrid1* grid = OwnerGrid();
  return grid ? !(grid->Options() & goEditing) : true;
}

TImeMode TColumn::DefaultImeMode() const {
  TDataGrid1* grid = OwnerGrid();
  return grid ? grid->ImeMode() : FImeMode;
}

TImeName TColumn::DefaultImeName() const {
  TDataGrid1* grid = OwnerGrid();
  return grid ? grid->ImeName() : FImeName;
}

// --- Values that follow a default -------------------------------------------------------------

TColor TColumn::Color() const { return IsSet(cvColor) ? FColor : DefaultColor(); }

void TColumn::SetColor(TColor Value) {
  if (IsSet(cvColor) && Value == FColor) return;
  FColor = Value;
  Mark(cvColor);
  ReportChange();
}

TAlignment TColumn::Alignment() const { return IsSet(cvAlignment) ? FAlignment : DefaultAlignment(); }

void TColumn::SetAlignment(TAlignment Value) {
  if (IsSet(cvAlignment) && Value == FAlignment) return;
  FAlignment = Value;
  Mark(cvAlignment);
  ReportChange();
}

bool TColumn::ReadOnly() const { return IsSet(cvReadOnly) ? FReadOnly : DefaultReadOnly(); }

void TColumn::SetReadOnly(bool Value) {
  if (IsSet(cvReadOnly) && Value == FReadOnly) return;
  FReadOnly = Value;
  Mark(cvReadOnly);
  ReportChange();
}

// Without a grid the own value is the default, so it reads the same either way.
TImeMode TColumn::ImeMode() const { return IsSet(cvImeMode) ? FImeMode : DefaultImeMode(); }

// A value equal to the default does not set the mode; the change is reported anyway.
void TColumn::SetImeMode(TImeMode Value) {
  if (IsSet(cvImeMode) || Value != DefaultImeMode()) Mark(cvImeMode);
  FImeMode = Value;
  ReportChange();
}

TImeName TColumn::ImeName() const { return IsSet(cvImeName) ? FImeName : DefaultImeName(); }

void TColumn::SetImeName(const TImeName& Value) {
  if (IsSet(cvImeName) || Value != DefaultImeName()) Mark(cvImeName);
  FImeName = Value;
  ReportChange();
}

// --- Plain values ------------------------------------------------------------------------------

void TColumn::SetButtonStyle(TColumnButtonStyle Value) {
  if (Value == FButtonStyle) return;
  FButtonStyle = Value;
  ReportChange();
}

void TColumn::SetFormat(TColumnFormat Value) {
  if (Value == FFormat) return;
  FFormat = Value;
  FDisplayMask.clear();
  ReportChange();
}

void TColumn::SetDisplayMask(const AnsiString& Value) {
  FDisplayMask = Value;
  ReportChange();
}

TStrings* TColumn::PickList() {
  if (!FPickList) FPickList = std::make_unique<TStringList>();
  return FPickList.get();
}

void TColumn::SetPickList(TStrings* Value) {
  if (!Value) {
    FPickList.reset();
    return;
  }
  PickList()->Assign(Value);
}

// --- Fonts -------------------------------------------------------------------------------------

// An unset font follows the default's handle: face, size, style and character set, but
// not a change of colour alone.
TFont* TColumn::Font() {
  if (!IsSet(cvFont) && FFont->Handle() != DefaultFont()->Handle()) RestoreDefaultFont();
  return FFont.get();
}

// Sets the font even when the copy changed nothing.
void TColumn::SetFont(TFont* Value) {
  FFont->Assign(Value);
  Mark(cvFont);
  ReportChange();
}

void TColumn::RestoreDefaultFont() { AssignFontSilently(*FFont, DefaultFont()); }

// Any change of the font object sets it, a change made through what Font returned too.
void TColumn::FontChanged(TObject*) {
  Mark(cvFont);
  if (!IsSet(cvTitleFont)) Title()->RestoreDefaultFont();
  ReportChange();
}

// --- Copying and forgetting -------------------------------------------------------------------

void TColumn::Assign(TPersistent* Source) {
  auto* src = dynamic_cast<TColumn*>(Source);
  if (!src) {
    TCollectionItem::Assign(Source);
    return;
  }
  // Forgetting first would lose what is to be copied.
  if (src == this) return;
  TUpdateScope update(Collection());
  ResetToDefaults();
  if (src->IsSet(cvColor)) SetColor(src->Color());
  if (src->IsSet(cvFont)) SetFont(src->Font());
  if (src->IsSet(cvAlignment)) SetAlignment(src->Alignment());
  if (src->IsSet(cvReadOnly)) SetReadOnly(src->ReadOnly());
  SetTitle(src->Title());
  SetDropDownRows(src->DropDownRows());
  SetButtonStyle(src->ButtonStyle());
  SetPickList(src->PickList());
  SetPopupMenu(src->PopupMenu());
}

// EditMask, MaxLength, LimitToList, Format, DisplayMask, DropDownRows and PopupMenu stay.
void TColumn::ResetToDefaults() {
  Title()->ResetToDefaults();
  FAssignedValues = 0;
  RestoreDefaultFont();
  FPickList.reset();
  SetButtonStyle(cbsAuto);
  ReportChange();
}

// --- What a form resource stores ---------------------------------------------------------------

bool TColumn::IsImeModeStored() const { return IsSet(cvImeMode) && FImeMode != DefaultImeMode(); }

bool TColumn::IsImeNameStored() const { return IsSet(cvImeName) && FImeName != DefaultImeName(); }

bool TColumn::IsAlignmentStored() const { return IsSet(cvAlignment) && FAlignment != taLeftJustify; }

bool TColumn::IsColorStored() const { return IsSet(cvColor) && FColor != DefaultColor(); }

bool TColumn::IsReadOnlyStored() const { return IsSet(cvReadOnly) && FReadOnly != DefaultReadOnly(); }
