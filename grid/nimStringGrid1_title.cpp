// The title of a column: caption, alignment and font of the column's title cells. The
// column records which of them were set; a change is reported by the column.
#include "nimStringGrid1.h"
#include "nimStringGrid1_fonts.h"

TColumnTitle::TColumnTitle(TColumn* Column) : FColumn(Column), FFont(std::make_unique<TFont>()) {
  FFont->Assign(DefaultFont());
  FFont->OnChange = [this](TObject* Sender) { FontChanged(Sender); };
}

TColumnTitle::~TColumnTitle() = default;

TAlignment TColumnTitle::Alignment() const {
  return FColumn->IsSet(cvTitleAlignment) ? FAlignment : taLeftJustify;
}

void TColumnTitle::SetAlignment(TAlignment Value) {
  if (FColumn->IsSet(cvTitleAlignment) && Value == FAlignment) return;
  FAlignment = Value;
  FColumn->Mark(cvTitleAlignment);
  FColumn->ReportChange();
}

AnsiString TColumnTitle::Caption() const {
  return FColumn->IsSet(cvTitleCaption) ? FCaption : AnsiString();
}

void TColumnTitle::SetCaption(const AnsiString& Value) {
  if (FColumn->IsSet(cvTitleCaption) && Value == FCaption) return;
  FCaption = Value;
  FColumn->Mark(cvTitleCaption);
  FColumn->ReportChange();
}

TFont* TColumnTitle::DefaultFont() {
  if (TDataGrid1* grid = FColumn->OwnerGrid()) return grid->Font();
  return FColumn->Font();
}

// An unset title font follows its default in everything, a change of colour alone too.
TFont* TColumnTitle::Font() {
  if (!FColumn->IsSet(cvTitleFont)) {
    TFont* def = DefaultFont();
    if (FFont->Handle() != def->Handle() || FFont->Color() != def->Color()) RestoreDefaultFont();
  }
  return FFont.get();
}

// The handler marks the font as set only when the copy changed it.
void TColumnTitle::SetFont(TFont* Value) { FFont->Assign(Value); }

void TColumnTitle::RestoreDefaultFont() { AssignFontSilently(*FFont, DefaultFont()); }

void TColumnTitle::FontChanged(TObject*) {
  FColumn->Mark(cvTitleFont);
  FColumn->ReportChange();
}

void TColumnTitle::ResetToDefaults() {
  FColumn->Unmark(cvTitleCaption);
  FColumn->Unmark(cvTitleAlignment);
  FColumn->Unmark(cvTitleFont);
  FCaption.clear();
  RestoreDefaultFont();
  FColumn->ReportChange();
}

void TColumnTitle::Assign(TPersistent* Source) {
  auto* src = dynamic_cast<TColumnTitle*>(Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  if (src->FColumn->IsSet(cvTitleAlignment)) SetAlignment(src->Alignment());
  if (src->FColumn->IsSet(cvTitleCaption)) SetCaption(src->Caption());
  if (src->FColumn->IsSet(cvTitleFont)) SetFont(src->Font());
}

bool TColumnTitle::IsAlignmentStored() const {
  return FColumn->IsSet(cvTitleAlignment) && FAlignment != taLeftJustify;
}

bool TColumnTitle::IsCaptionStored() const {
  return FColumn->IsSet(cvTitleCaption) && !FCaption.empty();
}

bool TColumnTitle::IsFontStored() const { return FColumn->IsSet(cvTitleFont); }
