// What form resources store and load of the grid, its columns and their titles.
#include "nimStringGrid1.h"

// Builds the property tables through which form resources read and write the grid, its columns and
// their titles. Each table is a static local, made on the first call and shared by later ones, and
// it names the parent class whose table it extends. A Stored predicate decides whether a value is
// written, and a trailing default marks the value that need not be. The grid's table leads to
// Columns, and a column's table to its Title.
const TClassInfo& TColumnTitle::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TColumnTitle, TPersistent>({
      Prop("Alignment", &TColumnTitle::Alignment, &TColumnTitle::SetAlignment)
          .Stored(&TColumnTitle::IsAlignmentStored),
      Prop("Caption", &TColumnTitle::Caption, &TColumnTitle::SetCaption)
          .Stored(&TColumnTitle::IsCaptionStored),
      Prop("Font", &TColumnTitle::Font).Stored(&TColumnTitle::IsFontStored),
  });
  return info;
}

// In this order a stored Format comes before the DisplayMask it would empty.
const TClassInfo& TColumn::StaticClassInfo() {
  // A default given here must match what a new column starts with, since a value equal to it is
  // left out of the resource and not set on loading. DropDownRows of 7, for example, is omitted,
  // while 8 is written.
  static const TClassInfo info = MakeClassInfo<TColumn, TCollectionItem>({
      Prop("ImeMode", &TColumn::ImeMode, &TColumn::SetImeMode).Stored(&TColumn::IsImeModeStored),
      Prop("ImeName", &TColumn::ImeName, &TColumn::SetImeName).Stored(&TColumn::IsImeNameStored),
      Prop("EditMask", &TColumn::EditMask, &TColumn::SetEditMask),
      Prop("MaxLength", &TColumn::MaxLength, &TColumn::SetMaxLength, 0),
      Prop("LimitToList", &TColumn::LimitToList, &TColumn::SetLimitToList, false),
      Prop("Alignment", &TColumn::Alignment, &TColumn::SetAlignment)
          .Stored(&TColumn::IsAlignmentStored),
      Prop("ButtonStyle", &TColumn::ButtonStyle, &TColumn::SetButtonStyle, cbsAuto),
      Prop("Format", &TColumn::Format, &TColumn::SetFormat, cfString),
      Prop("Color", &TColumn::Color, &TColumn::SetColor)
          .Idents(&ColorIdents)
          .Stored(&TColumn::IsColorStored),
      Prop("DropDownRows", &TColumn::DropDownRows, &TColumn::SetDropDownRows, 7u),
      Prop("Font", &TColumn::Font).Stored(&TColumn::IsFontStored),
      Prop("PickList", &TColumn::PickList),
      Prop("PopupMenu", &TColumn::PopupMenu, &TColumn::SetPopupMenu),
      Prop("ReadOnly", &TColumn::ReadOnly, &TColumn::SetReadOnly)
          .Stored(&TColumn::IsReadOnlyStored),
      Prop("Title", &TColumn::Title),
      Prop("DisplayMask", &TColumn::DisplayMask, &TColumn::SetDisplayMask),
      Prop("InternalCol", &TColumn::InternalCol),
  });
  return info;
}

// The collection publishes nothing of its own; the settings belong to its TColumn items.
const TClassInfo& TDataGridColumns::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TDataGridColumns, TCollection>({});
  return info;
}

// ImeMode and ImeName (the control's) and OnGetEditMask (the string grid's) are
// published there already. DefaultRowHeight and Options keep the string grid's
// defaults, so a resource stores the values the constructor sets.
const TClassInfo& TDataGrid1::StaticClassInfo() {
  // DataGridOptions is a set whose default 0 is the empty set, so it is written once at least one
  // option is on.
  static const TClassInfo info = MakeClassInfo<TDataGrid1, TStringGrid>({
      Prop("BeforeDelete", &TDataGrid1::BeforeDelete),
      Prop("BeforeInsert", &TDataGrid1::BeforeInsert),
      Prop("BGImage", &TDataGrid1::BGImage).Stored(&TDataGrid1::IsBGImageStored),
      Prop("Columns", &TDataGrid1::Columns),
      SetProp<TDataGridOption>("DataGridOptions", &TDataGrid1::DataGridOptions,
                               &TDataGrid1::SetDataGridOptions, 0),
      Prop("RowCountMin", &TDataGrid1::RowCountMin, &TDataGrid1::SetRowCountMin),
      Prop("OnEditButtonClick", &TDataGrid1::OnEditButtonClick),
      Prop("OnUserChanged", &TDataGrid1::OnUserChanged),
      Prop("SelectedIndex", &TDataGrid1::SelectedIndex, &TDataGrid1::SetSelectedIndex),
      Prop("Version", &TDataGrid1::Version, &TDataGrid1::SetVersion),
  });
  return info;
}

// Adds no properties: this class differs in its handling of Enter, and its settings are those of
// TDataGrid1.
const TClassInfo& TPowerStringGrid::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TPowerStringGrid, TDataGrid1>({});
  return info;
}

// Registration lets a resource name these two classes. Columns and titles are not registered here,
// as they are reached through the grid's Columns property.
QUILLET_REGISTER_CLASS(TDataGrid1);
QUILLET_REGISTER_CLASS(TPowerStringGrid);
