// Unit nimStringGrid1: the editable string grid that the messenger's windows place.
//
// TDataGrid1 is a TStringGrid that keeps one column object (TColumn, with its title
// TColumnTitle) per grid column in its collection Columns, appends, inserts and deletes
// rows by keys that DataGridOptions allows, and publishes its settings so that form
// resources store and load them. TPowerStringGrid adds Enter moving the current cell.
//
//   TPowerStringGrid* g = new TPowerStringGrid(Form);     // 5 columns, 5 column objects
//   g->SetParent(Form);
//   g->SetColCount(3);                                     // column objects 3 and 4 go
//   g->Columns()->Items(1)->Title()->SetCaption("Computer");
//   g->Columns()->Items(1)->SetAlignment(taCenter);
//   g->SetDataGridOptions((1u << dgoInsertRow) | (1u << dgoDeleteRow));  // Ctrl+Ins/Del
//   g->SetRowCountMin(2);                                  // DeleteRow blanks below it
//   g->InsertRow(g->Row());                                // an empty row, rows move down
//
// A column value that was never set follows the grid (its Color, Font, the absence of
// goEditing, ImeMode, ImeName) or a fixed default, read at each read; ExplicitValues
// records which values were set.
#pragma once

#include <cstdint>
#include <memory>

#include "classes.h"
#include "controls.h"
#include "graphics.h"
#include "grids.h"
#include "menus.h"
#include "stdctrls.h"
#include "typinfo.h"

class TColumn;
class TDataGrid1;

// The row keys the grid acts on; a set holds option n in bit n.
enum TDataGridOption { dgoAppendRow, dgoInsertRow, dgoDeleteRow };
QUILLET_ENUM_INFO(TDataGridOption, "dgoAppendRow", "dgoInsertRow", "dgoDeleteRow")
using TDataGridOptions = std::uint8_t;

// The in-place editor's button for a column: a pick list when there are items and the
// column may be edited (cbsAuto), an ellipsis that fires OnEditButtonClick, or none.
enum TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };
QUILLET_ENUM_INFO(TColumnButtonStyle, "cbsAuto", "cbsEllipsis", "cbsNone")

// How a committed text is normalised and how DisplayMask formats it.
enum TColumnFormat { cfString, cfNumber, cfDate };
QUILLET_ENUM_INFO(TColumnFormat, "cfString", "cfNumber", "cfDate")

// The in-place editor's style for the current cell.
enum TEditorButtonKind { ebkNone, ebkEllipsis, ebkPickList };
QUILLET_ENUM_INFO(TEditorButtonKind, "ebkNone", "ebkEllipsis", "ebkPickList")

// The values of a column and its title that follow a default until they are set; a
// set of them holds value n in bit n.
enum TColumnValue {
  cvColor, cvFont, cvAlignment, cvReadOnly, cvImeMode, cvImeName,
  cvTitleCaption, cvTitleAlignment, cvTitleFont,
};
using TColumnValues = unsigned;

// The settings of a column's title cells.
class TColumnTitle : public TPersistent {
  QUILLET_CLASS(TColumnTitle)

 public:
  explicit TColumnTitle(TColumn* Column);
  ~TColumnTitle() override;
  TColumnTitle(const TColumnTitle&) = delete;
  TColumnTitle& operator=(const TColumnTitle&) = delete;

  TColumn* Column() const { return FColumn; }

  TAlignment Alignment() const;
  void SetAlignment(TAlignment Value);
  AnsiString Caption() const;
  virtual void SetCaption(const AnsiString& Value);
  // The own font; while it is not set it is first brought in line with the default
  // (the grid's font, or the column's without a grid), colour included.
  TFont* Font();
  void SetFont(TFont* Value);
  TFont* DefaultFont();

  // Forgets the caption, alignment and font that were set.
  virtual void ResetToDefaults();
  // Copies the values that were set in another title.
  void Assign(TPersistent* Source) override;

  bool IsAlignmentStored() const;
  bool IsCaptionStored() const;
  bool IsFontStored() const;

 private:
  friend class TColumn;
  void FontChanged(TObject* Sender);
  void RestoreDefaultFont();  // a silent copy of the default font

  TColumn* FColumn;
  AnsiString FCaption;
  std::unique_ptr<TFont> FFont;
  TAlignment FAlignment = taLeftJustify;
};

// The settings of one grid column; the object at index i of Columns describes column i.
class TColumn : public TCollectionItem {
  QUILLET_CLASS(TColumn)

 public:
  // Joins Collection; in a grid's collection the grid gets one column more.
  explicit TColumn(TCollection* Collection);
  // In a grid's collection the grid drops its last column.
  ~TColumn() override;

  // The grid of the column's collection, or null.
  TDataGrid1* OwnerGrid() const;

  TImeMode ImeMode() const;
  virtual void SetImeMode(TImeMode Value);
  TImeName ImeName() const;
  virtual void SetImeName(const TImeName& Value);
  const AnsiString& EditMask() const { return FEditMask; }
  void SetEditMask(const AnsiString& Value) { FEditMask = Value; }
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value) { FMaxLength = Value; }
  bool LimitToList() const { return FLimitToList; }
  void SetLimitToList(bool Value) { FLimitToList = Value; }
  TAlignment Alignment() const;
  virtual void SetAlignment(TAlignment Value);
  TColumnButtonStyle ButtonStyle() const { return FButtonStyle; }
  void SetButtonStyle(TColumnButtonStyle Value);
  // A different format empties DisplayMask.
  TColumnFormat Format() const { return FFormat; }
  void SetFormat(TColumnFormat Value);
  TColor Color() const;
  void SetColor(TColor Value);
  unsigned DropDownRows() const { return FDropDownRows; }
  void SetDropDownRows(unsigned Value) { FDropDownRows = Value; }
  // The own font; while it is not set it first follows the default font's face, size,
  // style and character set (not its colour alone). Any change to it sets it.
  TFont* Font();
  void SetFont(TFont* Value);
  // Made, empty, on first read; writing null frees it, a list copies its items.
  TStrings* PickList();
  void SetPickList(TStrings* Value);
  // Forgotten when the menu is destroyed.
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value);
  bool ReadOnly() const;
  virtual void SetReadOnly(bool Value);
  TColumnTitle* Title();
  void SetTitle(TColumnTitle* Value) { Title()->Assign(Value); }
  const AnsiString& DisplayMask() const { return FDisplayMask; }
  virtual void SetDisplayMask(const AnsiString& Value);
  // The column's index when it was made (0 while designing); it does not follow moves.
  int InternalCol() const { return FInternalCol; }

  TColumnValues ExplicitValues() const { return FAssignedValues; }
  bool IsSet(TColumnValue Value) const { return (FAssignedValues >> Value) & 1u; }

  // What reading gives while a value is not set.
  TColor DefaultColor() const;
  TFont* DefaultFont();
  TAlignment DefaultAlignment() const { return taLeftJustify; }
  bool DefaultReadOnly() const;
  TImeMode DefaultImeMode() const;
  TImeName DefaultImeName() const;

  // Forgets every value that was set, the title's too, and the pick list.
  virtual void ResetToDefaults();
  // Copies the set Color, Font, Alignment, ReadOnly and title values of another
  // column, its DropDownRows, ButtonStyle, pick list and popup menu.
  void Assign(TPersistent* Source) override;

  bool IsImeModeStored() const;
  bool IsImeNameStored() const;
  bool IsAlignmentStored() const;
  bool IsColorStored() const;
  bool IsFontStored() const { return IsSet(cvFont); }
  bool IsReadOnlyStored() const;

 protected:
  // Makes the column's title, on its first use, so that a descendant's override (with
  // a title class of its own) is the one that runs.
  virtual TColumnTitle* CreateTitle();

 private:
  friend class TColumnTitle;
  class TMenuLink;
  void Mark(TColumnValue Value) { FAssignedValues |= 1u << Value; }
  void Unmark(TColumnValue Value) { FAssignedValues &= ~(1u << Value); }
  void ReportChange() { Changed(false); }
  void FontChanged(TObject* Sender);
  void RestoreDefaultFont();  // a silent copy of the default font
  void JoinGrid(TDataGrid1* Grid);
  void LeaveGrid();

  TColor FColor = clWindow;
  bool FLimitToList = false;
  AnsiString FEditMask;
  int FMaxLength = 0;
  TColumnFormat FFormat = cfString;
  AnsiString FDisplayMask;
  std::unique_ptr<TColumnTitle> FTitle;
  std::unique_ptr<TFont> FFont;
  TImeMode FImeMode = imDisable;
  TImeName FImeName;
  std::unique_ptr<TStringList> FPickList;
  TPopupMenu* FPopupMenu = nullptr;
  std::unique_ptr<TMenuLink> FMenuLink;  // hears of the menu's destruction
  unsigned FDropDownRows = 7;
  TColumnButtonStyle FButtonStyle = cbsAuto;
  TAlignment FAlignment = taLeftJustify;
  bool FReadOnly = false;
  TColumnValues FAssignedValues = 0;
  int FInternalCol = 0;
};

// The grid's column objects, one per grid column.
class TDataGridColumns : public TCollection {
  QUILLET_CLASS(TDataGridColumns)

 public:
  // ItemClass is TColumn or a descendant.
  TDataGridColumns(TDataGrid1* Grid, TCollectionItemClass ItemClass);
  // The columns go while the collection still knows its grid, so each asks it for one
  // column fewer.
  ~TDataGridColumns() override;

  TDataGrid1* Grid() const { return FGrid; }
  TColumn* Add() { return static_cast<TColumn*>(TCollection::Add()); }
  TColumn* Items(int Index) const { return static_cast<TColumn*>(TCollection::Items(Index)); }
  TPersistent* GetOwner() const override;

 protected:
  // Repaints the grid's current column (the whole grid while designing); nothing while
  // the grid loads.
  void Update(TCollectionItem* Item) override;

 private:
  TDataGrid1* FGrid;
};

// The grid: a string grid with column objects, row operations and row keys.
class TDataGrid1 : public TStringGrid {
  QUILLET_CLASS(TDataGrid1)

 public:
  explicit TDataGrid1(TComponent* AOwner);
  ~TDataGrid1() override;

  // Fired by EditButtonClick, with the grid as sender.
  TNotifyEvent OnEditButtonClick;
  // OnGetEditMask is the string grid's own event; GetEditMask consults it last.

  TDataGridColumns* Columns() const { return FColumns; }
  // Copies Value's columns; the column count follows.
  void SetColumns(TDataGridColumns* Value);

  // BeforeInsert is fired by AppendRow and InsertRow, BeforeDelete by DeleteRow, both
  // before the grid changes, with the grid as sender.
  TNotifyEvent BeforeInsert;
  TNotifyEvent BeforeDelete;
  // Fired by the in-place editor, as sender, after a modified cell was committed.
  TNotifyEvent OnUserChanged;

  // The row count DeleteRow keeps (0: none); raising it raises RowCount to it.
  int RowCountMin() const { return FRowCountMin; }
  void SetRowCountMin(int Value);
  TDataGridOptions DataGridOptions() const { return FDataGridOptions; }
  void SetDataGridOptions(TDataGridOptions Value) { FDataGridOptions = Value; }
  bool HasOption(TDataGridOption Option) const { return (FDataGridOptions >> Option) & 1u; }

  // The owned picture tiled from the client origin under the cells that are not fixed
  // and over the client area beyond them; writing copies the given one and repaints.
  // A picture without width or height counts as none.
  TBitmap* BGImage() const { return FBGImage.get(); }
  void SetBGImage(TBitmap* Value);
  bool IsBGImageStored() const { return !FBGImage->Empty(); }
  // Tiles the picture into ARect (client coordinates), inverted when AState holds
  // gdSelected; the canvas's copy mode is put back afterwards.
  void DrawBackground(const TRect& ARect, TGridDrawState AState);

  // The current column, Col.
  int SelectedIndex() const { return Col(); }
  void SetSelectedIndex(int Value) { SetCol(Value); }
  // Always "2.0"; what is written is ignored.
  AnsiString Version() const { return "2.0"; }
  void SetVersion(const AnsiString&) {}

  // Row operations: they move cell texts only and never set the current cell.
  // A new last row, announced to OnSelectCell with the current column.
  void AppendRow();
  // An empty row at ARow (0 .. RowCount); the rows from ARow on move down.
  void InsertRow(int ARow);
  // Removes row ARow, the rows below moving up; at the minimum row count (one row
  // besides the fixed ones, or RowCountMin) it only empties the row's non-fixed cells.
  void DeleteRow(int ARow);

  // The column's edit mask, then OnGetEditMask.
  AnsiString GetEditMask(int ACol, int ARow) override;
  // Fires OnEditButtonClick.
  virtual void EditButtonClick();
  // After the platform's handling, a right-button release over a cell opens that
  // column's popup menu.
  void DefaultHandler(TMessage& Message) override;

 protected:
  // After every write of RowCountMin.
  virtual void RowCountMinChanged() {}
  // The grid's column collection, made once by the constructor (where C++ runs this
  // class's own, not a descendant's).
  virtual TDataGridColumns* CreateColumns();
  // The editor the string grid keeps, made when one is first needed.
  TInplaceEdit* CreateEditor() override;
  // Row keys first (as DataGridOptions allow), then the string grid's keys.
  void KeyDown(Word& Key, TShiftState Shift) override;
  // Brings the number of column objects to ColCount.
  void SizeChanged(int OldColCount, int OldRowCount) override;
  // The column object moves along with the cells.
  void ColumnMoved(int FromIndex, int ToIndex) override;
  // With goEditing and goAlwaysShowEditor the editor is shown (hidden) first.
  void DoEnter() override;
  void DoExit() override;
  // Sets ColCount for a column that was made or freed, unless the grid's own
  // synchronisation is running or the grid loads.
  void UpdateColCount(int NewColCount);
  // A cell in its column's alignment, font, colour and display mask, a fixed row in
  // its column's title, fixed cells in FixedColor, the picture behind the others;
  // OnDrawCell after the text. Without DefaultDrawing only OnDrawCell draws.
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  // The string grid's painting, then the picture right of and below the cells.
  void Paint() override;
  // With a picture the whole client area repaints, the tiles staying where they are.
  void TopLeftChanged() override;

 private:
  friend class TColumn;
  bool IsLoading() const { return ComponentState() & csLoading; }

  TDataGridColumns* FColumns = nullptr;
  int FRowCountMin = 0;
  TDataGridOptions FDataGridOptions = 0;
  // While not 0, the grid and its columns leave each other's counts alone.
  int FColumnsSyncLock = 0;
  std::unique_ptr<TBitmap> FBGImage;
};

// Text at DX from the left (taLeftJustify), 3 pixels from the right (taRightJustify) or
// centred, DY from the top, clipped to ARect; the rectangle is filled with the brush
// colour first unless Transparent.
void WriteCellText(TCanvas* ACanvas, const TRect& ARect, int DX, int DY,
                   const AnsiString& Text, TAlignment Alignment, bool Transparent);

// Whether Key with Shift is a row key that Grid's DataGridOptions let act where the
// current cell stands: Tab (without Shift) in the last cell or Down in the last row
// (dgoAppendRow), Ctrl+Insert (dgoInsertRow), Ctrl+Delete (dgoDeleteRow).
bool IsRowOperationKey(const TDataGrid1* Grid, Word Key, TShiftState Shift);

// The grid both windows place: Enter moves the current cell to the right, and from the
// last column to column 1 of the next row.
class TPowerStringGrid : public TDataGrid1 {
  QUILLET_CLASS(TPowerStringGrid)

 public:
  explicit TPowerStringGrid(TComponent* AOwner) : TDataGrid1(AOwner) {}

 protected:
  void KeyDown(Word& Key, TShiftState Shift) override;
};

#include "nimStringGrid1_editor.h"
