// The string grid: TCustomGrid, a control that paints its visible cells itself and
// scrolls by whole rows and columns; TStringGrid, whose texts live in a cell store of
// their own (grids_cells.h); TInplaceEdit, the masked edit the grid lays over the
// current cell while it is edited. Texts are AnsiString in the code page in force.
//
//   TStringGrid* g = new TStringGrid(Form);
//   g->SetParent(Form);
//   g->SetOptions(g->Options() | goEditing);
//   g->SetCells(1, 1, "alpha");
//   g->Cols(1)->SetCommaText("title,alpha,beta");   // rows 0, 1, 2 of column 1
//   g->OnClick = [](TObject*) { ... };               // after every move of the cell
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "controls.h"
#include "grids_cells.h"
#include "mask.h"
#include "stdctrls.h"
#include "sysutils.h"
#include "typinfo.h"

// "Grid index out of range" and the other refusals of the grid.
QUILLET_EXCEPTION_CLASS(EInvalidGridOperation, Exception);

// The grid's options, a set of these bits (bit n is the option named n-th below).
enum TGridOption : unsigned {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4,
  goDrawFocusSelected = 1u << 5,  // the focused cell is drawn highlighted too
  goRowSizing = 1u << 6,
  goColSizing = 1u << 7,
  goRowMoving = 1u << 8,
  goColMoving = 1u << 9,
  goEditing = 1u << 10,
  goTabs = 1u << 11,              // Tab and Shift+Tab move between cells
  goRowSelect = 1u << 12,         // whole rows are selected; the column stays at FixedCols
  goAlwaysShowEditor = 1u << 13,  // the editor is shown without Enter or F2
  goThumbTracking = 1u << 14,     // the grid scrolls while the thumb is dragged
};
QUILLET_ENUM_INFO(TGridOption, "goFixedVertLine", "goFixedHorzLine", "goVertLine",
                  "goHorzLine", "goRangeSelect", "goDrawFocusSelected", "goRowSizing",
                  "goColSizing", "goRowMoving", "goColMoving", "goEditing", "goTabs",
                  "goRowSelect", "goAlwaysShowEditor", "goThumbTracking")
using TGridOptions = unsigned;
constexpr TGridOptions DefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

// How a cell is drawn, a set of these bits.
enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

struct TGridCoord {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// Cells from (Left, Top) to (Right, Bottom), both corners included.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, const TRect& Rect,
                                          TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TGetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, AnsiString& Value)>;
using TSetEditEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, const AnsiString& Value)>;
using TMovedEvent = std::function<void(TObject* Sender, int FromIndex, int ToIndex)>;

class TInplaceEdit;
class TGridScrollBars;
struct TGridAxis;

// A grid of cells that paints only what is visible, so a repaint costs the same at any
// row count. The current cell moves through the cell-focus step (SetCol, SetRow, keys,
// the mouse): SelectCell may refuse it, the editor follows, and OnClick always ends it.
class TCustomGrid : public TCustomControl {
  QUILLET_CLASS(TCustomGrid)

 public:
  explicit TCustomGrid(TComponent* AOwner);
  ~TCustomGrid() override;

  // At least one column and one row; counts that leave no cell below or right of the
  // fixed ones take fixed rows or columns away. SizeChanged follows every change.
  int ColCount() const { return FColCount; }
  void SetColCount(int Value);
  int RowCount() const { return FRowCount; }
  void SetRowCount(int Value);
  // Changing these puts the current cell on the first cell that is not fixed.
  int FixedCols() const { return FFixedCols; }
  void SetFixedCols(int Value);
  int FixedRows() const { return FFixedRows; }
  void SetFixedRows(int Value);

  // The current cell. Setting a different one runs the cell-focus step;
  // EInvalidGridOperation outside the grid.
  int Col() const { return FCurrent.X; }
  void SetCol(int Value);
  int Row() const { return FCurrent.Y; }
  void SetRow(int Value);
  // The cells between the current cell and the anchor (whole rows with goRowSelect).
  // Setting it puts the current cell at its top left, with no events.
  TGridRect Selection() const;
  void SetSelection(const TGridRect& Value);

  TGridOptions Options() const { return FOptions; }
  // goRowSelect takes goAlwaysShowEditor away.
  void SetOptions(TGridOptions Value);

  int DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int Value);   // every column takes it
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int Value);  // every row takes it
  int ColWidths(int Index) const;
  void SetColWidths(int Index, int Value);
  int RowHeights(int Index) const;
  void SetRowHeights(int Index, int Value);
  int GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int Value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);

  // The first row and column shown below and right of the fixed ones; kept so that the
  // last row and column are not scrolled further than into view.
  int TopRow() const { return FTopLeft.Y; }
  void SetTopRow(int Value);
  int LeftCol() const { return FTopLeft.X; }
  void SetLeftCol(int Value);
  // Rows and columns wholly shown from TopRow and LeftCol on.
  int VisibleColCount() const;
  int VisibleRowCount() const;

  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor Value);
  // On: the grid prepares the canvas for each cell (font, colours, filled rectangle),
  // and draws lines and the focus rectangle.
  bool DefaultDrawing() const { return FDefaultDrawing; }
  void SetDefaultDrawing(bool Value);

  // The cell under a client point; -1 for the column or row where there is none.
  TGridCoord MouseCoord(int X, int Y) const;
  void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
  // The visible part of a cell in client coordinates, lines left out; empty when the
  // cell is not shown.
  TRect CellRect(int ACol, int ARow) const;
  void InvalidateCell(int ACol, int ARow);
  void InvalidateCol(int ACol);
  void InvalidateRow(int ARow);

  // --- The editor ---------------------------------------------------------------------
  // The editor is shown over the current cell while EditorMode is on, the options hold
  // goEditing without goRowSelect, and the grid is the active control (or the options
  // hold goAlwaysShowEditor). Every change of its text goes to the cell at once
  // (SetEditText); any other write of that cell loads the editor again.
  bool EditorMode() const { return FEditorMode; }
  void SetEditorMode(bool Value);
  // Null until the editor was first needed.
  TInplaceEdit* InplaceEditor() const { return FInplaceEdit; }
  void ShowEditor();
  // Stores the editor's text in its cell and hides it.
  void HideEditor();
  // Loads a shown editor again from the current cell.
  void InvalidateEditor();
  virtual bool CanEditShow() const;
  // The text the editor is loaded with, and where its text goes.
  virtual AnsiString GetEditText(int ACol, int ARow);
  virtual void SetEditText(int ACol, int ARow, const AnsiString& Value);
  virtual AnsiString GetEditMask(int ACol, int ARow);
  // The editor's MaxLength for the current cell: 0, no limit.
  virtual int GetEditLimit() { return 0; }
  // Whether the editor takes a typed character at all (a refused one beeps).
  virtual bool CanEditAcceptKey(char Key) { return true; }
  // False when the editor's MaxLength was -1 at its last load: nothing may change it.
  virtual bool CanEditModify() { return FCanEditModify; }
  // Asked before the current cell moves to (ACol, ARow); fires OnSelectCell.
  virtual bool SelectCell(int ACol, int ARow);

  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TGetEditEvent OnGetEditMask;
  TGetEditEvent OnGetEditText;
  TSetEditEvent OnSetEditText;
  TNotifyEvent OnTopLeftChanged;
  TMovedEvent OnColumnMoved;
  TMovedEvent OnRowMoved;

 protected:
  // The editor, made the first time one is needed; the grid keeps it and frees it.
  virtual TInplaceEdit* CreateEditor();
  // Draws one visible cell; the grid's own fires OnDrawCell.
  virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
  virtual void SizeChanged(int OldColCount, int OldRowCount) {}
  // After TopRow or LeftCol changed: the editor follows, then OnTopLeftChanged.
  virtual void TopLeftChanged();
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  // After a column (row) was moved from one place to another; fires OnColumnMoved.
  virtual void ColumnMoved(int FromIndex, int ToIndex);
  virtual void RowMoved(int FromIndex, int ToIndex);
  // Moves a column (row) with its width (height) and calls ColumnMoved (RowMoved).
  void MoveColumn(int FromIndex, int ToIndex);
  void MoveRow(int FromIndex, int ToIndex);

  void Paint() override;
  // OnKeyDown, then the cell moves: arrows, Page Up/Down, Home/End, Ctrl+Home/End, Tab
  // with goTabs, F2 (editor on), Esc (editor off).
  void KeyDown(Word& Key, TShiftState Shift) override;
  // OnKeyPress, then, unless goAlwaysShowEditor, Enter opens or closes the editor.
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  // Leaving the grid hides the editor unless goAlwaysShowEditor.
  void DoExit() override;
  // The form's active control is the grid (its editor's focus counts as the grid's).
  bool IsActiveControl() const;

 private:
  friend class TInplaceEdit;
  friend class TGridScrollBars;

  enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

  // Geometry (grids.cpp).
  TGridAxis Horz() const;
  TGridAxis Vert() const;
  // The visible client rectangle of a block of cells, lines included.
  TRect BoxRect(const TGridRect& Cells) const;
  void InvalidateBox(const TGridRect& Cells);
  void ChangeSize(int NewColCount, int NewRowCount);
  void ResetCurrent();
  void ClampPositions();
  void MoveTopLeft(int ALeft, int ATop);
  void ScrollIntoView(const TGridCoord& Cell);
  // After anything that changes where cells lie: scroll range, editor place, repaint.
  void LayoutChanged();
  // The cell-focus step and its parts.
  void FocusCell(int ACol, int ARow, bool NewAnchor);
  void MoveCurrent(int ACol, int ARow, bool NewAnchor);
  void MoveAnchor(const TGridCoord& Cell);
  void SelectionMoved(const TGridRect& OldSelection);

  // Painting (grids_paint.cpp).
  TGridDrawState DrawStateOf(int ACol, int ARow, bool Focused) const;
  void PrepareCanvas(const TRect& Rect, TGridDrawState State);
  void DrawLines(const TGridAxis& H, const TGridAxis& V);
  void DrawFixedEdges(const TRect& R);
  void DrawMoveMark(const TGridAxis& H, const TGridAxis& V);

  // Keys and mouse (grids_input.cpp).
  void WMChar(TMessage& Message);
  void WMGetDlgCode(TMessage& Message);
  void WMMouseWheel(TMessage& Message);
  void WMSetCursor(TMessage& Message);
  void WMSetFocus(TMessage& Message);
  void WMKillFocus(TMessage& Message);
  void CMCancelMode(TMessage& Message);
  void ShowEditorChar(char Ch);
  TGridState SizingStateAt(int X, int Y, int& Index, int& Offset) const;
  void EndGridState();

  // The editor (grids_editor.cpp).
  void UpdateEdit();
  void LoadEditor();
  void HideEdit();
  void UpdateText();
  void EditorTextChanged();
  void HideEditorWindow();

  int FColCount = 5;
  int FRowCount = 5;
  int FFixedCols = 1;
  int FFixedRows = 1;
  TGridCoord FCurrent{1, 1};
  TGridCoord FAnchor{1, 1};
  TGridCoord FTopLeft{1, 1};
  TGridOptions FOptions = DefaultGridOptions;
  int FDefaultColWidth = 64;
  int FDefaultRowHeight = 24;
  std::vector<int> FColWidths;   // empty while every column has the default width
  std::vector<int> FRowHeights;  // empty while every row has the default height
  int FGridLineWidth = 1;
  TScrollStyle FScrollBars = ssBoth;
  TBorderStyle FBorderStyle = bsSingle;
  TColor FFixedColor = clBtnFace;
  bool FDefaultDrawing = true;
  std::unique_ptr<TGridScrollBars> FScrollBarsWidget;

  TGridState FGridState = gsNormal;
  int FSizingIndex = 0;
  int FSizingOffset = 0;
  int FMoveIndex = 0;
  int FMovePos = 0;
  int FWheelDelta = 0;

  TInplaceEdit* FInplaceEdit = nullptr;
  bool FEditorMode = false;
  bool FCanEditModify = true;
  int FInplaceCol = -1;  // the cell the editor is loaded for, -1 when none
  int FInplaceRow = -1;
  int FEditorLoading = 0;
};

class TStringGridStrings;

// A grid of texts: Cells, and each column and row as a list of strings (Cols, Rows)
// whose comma text reads and fills the line at once.
class TStringGrid : public TCustomGrid {
  QUILLET_CLASS(TStringGrid)

 public:
  explicit TStringGrid(TComponent* AOwner);
  ~TStringGrid() override;

  // Any cell from (0, 0) on, inside the counts or not; EInvalidGridOperation for a
  // negative index. Writing the current cell while the editor is shown loads the
  // editor again, its whole text selected.
  AnsiString Cells(int ACol, int ARow) const;
  void SetCells(int ACol, int ARow, const AnsiString& Value);
  TObject* Objects(int ACol, int ARow) const;
  void SetObjects(int ACol, int ARow, TObject* Value);

  // Column ACol over rows 0 .. RowCount - 1 (row ARow over the columns). The list
  // cannot grow or shrink: Clear empties every cell of the line, Add puts its text in
  // the first empty cell (an empty text as a single blank) or drops it when none is
  // left, so SetCommaText fills the line from its first cell on.
  TStrings* Cols(int ACol);
  void SetCols(int ACol, TStrings* Value) { Cols(ACol)->Assign(Value); }
  TStrings* Rows(int ARow);
  void SetRows(int ARow, TStrings* Value) { Rows(ARow)->Assign(Value); }

  AnsiString GetEditText(int ACol, int ARow) override;
  // Stores Value in the cell (when it differs) without loading the editor again,
  // then fires OnSetEditText.
  void SetEditText(int ACol, int ARow, const AnsiString& Value) override;

 protected:
  // Draws the cell's text (with DefaultDrawing), then fires OnDrawCell.
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  // The cell texts move with the column (row).
  void ColumnMoved(int FromIndex, int ToIndex) override;
  void RowMoved(int FromIndex, int ToIndex) override;
  // For row operations that move texts only: the texts of row FromIndex, in every
  // column of the grid, go to row ToIndex, and the rows between move one place towards
  // FromIndex. Rows move as a whole, so a move costs the rows, not their cells. Objects,
  // row heights and the current cell stay; texts beyond ColCount stay too. As writing
  // those cells would: one repaint, and a shown editor whose cell moved loads again.
  void MoveRowTexts(int FromIndex, int ToIndex);

 private:
  friend class TStringGridStrings;
  void CheckIndex(int ACol, int ARow) const;
  // After a cell's text was stored: its repaint, and the editor's reload when it is the
  // current cell.
  void CellWritten(int ACol, int ARow);
  // While a line view changes many cells: one repaint and one editor load at the end.
  void BeginLineUpdate();
  void EndLineUpdate();

  TGridCells FCells;
  std::map<int, std::unique_ptr<TStringGridStrings>> FColLines;
  std::map<int, std::unique_ptr<TStringGridStrings>> FRowLines;
  int FEditUpdate = 0;    // the editor's own text is being stored
  int FLineUpdate = 0;
  bool FCurrentWritten = false;
};

// The edit over the grid's current cell: borderless, no tab stop, in the grid's font.
// The grid loads it (UpdateContents), places it (BoundsChanged), and takes its text
// on every change. Navigation keys go to the grid's KeyDown, other keys fire the grid's
// OnKeyDown first; typed characters pass the grid's KeyPress (Enter opens and closes
// the editor) and its CanEditAcceptKey and CanEditModify.
class TInplaceEdit : public TCustomMaskEdit {
  QUILLET_CLASS(TInplaceEdit)

 public:
  explicit TInplaceEdit(TComponent* AOwner);

  TCustomGrid* Grid() const { return FGrid; }
  // Shows the editor over Loc and gives it the focus when the grid has it; an empty Loc
  // hides it.
  void Move(const TRect& Loc);

  void Dispatch(TMessage& Message) override;
  // A left press soon after one on the grid arrives as a double click.
  void WndProc(TMessage& Message) override;

 protected:
  // Clears the text, takes the mask (GetEditMask), the text (GetEditText) and the
  // limit (GetEditLimit) of the current cell; Modified is off afterwards.
  virtual void UpdateContents();
  // After the editor was placed: the text keeps 2 pixels from the left, top and right.
  virtual void BoundsChanged();
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void KeyUp(Word& Key, TShiftState Shift) override;
  void DblClick() override;
  void Change() override;
  bool EditCanModify() const override;
  // The grid's key handlers, for editors that hand keys on.
  void GridKeyDown(Word& Key, TShiftState Shift);
  void GridKeyPress(char& Key);
  // What KeyPress lets through before the edit's own handling: the grid's KeyPress,
  // then CanEditAcceptKey and CanEditModify; Key is #0 for what goes no further.
  void FilterKey(char& Key);

 private:
  friend class TCustomGrid;
  // The grid's OnKeyDown, as a key the editor keeps is reported to the grid's owner.
  void GridKeyEvent(Word& Key, TShiftState Shift);
  bool CaretAtStart() const;
  bool CaretAtEnd() const;

  TCustomGrid* FGrid;
  DWORD FClickTime = 0;  // the last left press on the grid
};
