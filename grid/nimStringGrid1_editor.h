// The data grid's cell editor (part of unit nimStringGrid1; nimStringGrid1.h includes
// it). TDataGridInplaceEdit takes the settings of the current cell's column each time
// the grid loads it: a style (plain, ellipsis button, drop-down pick list), read-only,
// the maximum length, and the conversion of a committed text by the column's Format.
// The button is a rectangle at the editor's right edge that the editor paints and
// hit-tests itself; the pick list is a TPopupListbox, a bordered window above all
// others that never activates and never takes the focus: the editor keeps the focus
// and forwards keys to it while it is open.
//
//   TColumn* c = Grid->Columns()->Items(1);
//   c->PickList()->SetCommaText("Beta,bravo");   // cbsAuto: a drop-down button
//   c->SetLimitToList(true);                      // read-only; typing b picks Beta
//   Grid->OnUserChanged = [](TObject* Editor) { ... };  // after each modified commit
//
// Commit: a modified text leaves the cell by Tab, the arrow, page, Home and End keys
// or by the editor's loss of the focus; cfNumber and cfDate texts are normalised, and
// a text that does not convert beeps and gets back the text of the last load.
#pragma once

#include "controls.h"
#include "grids.h"
#include "nimStringGrid1.h"
#include "stdctrls.h"
#include "windows.h"

class TColumn;
class TDataGrid1;
class TDataGridInplaceEdit;

// The editor's drop-down list. Typed characters search it by prefix: the prefix grows
// by each printable byte (up to 32) and starts afresh after a pause of over 2000 ms or
// a Backspace. A release of a mouse button closes it, accepting the selected item when
// the release is inside the list.
class TPopupListbox : public TCustomListBox {
  QUILLET_CLASS(TPopupListbox)

 public:
  explicit TPopupListbox(TComponent* AOwner);
  ~TPopupListbox() override;

  // Measures item texts in the list's font.
  TCanvas* Canvas() const { return FCanvas.get(); }
  // The width of the widest item on the canvas; measured again only when the items or
  // the font differ from the last time.
  int WidestItem();

 protected:
  // A thin border, a tool window above all others, the class style CS_SAVEBITS.
  void CreateParams(TCreateParams& Params) override;
  // Made a top-level window in screen coordinates, then told it has the focus without
  // taking the keyboard from the editor.
  void CreateWnd() override;
  void KeyPress(char& Key) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  AnsiString FTypedText;
  DWORD FLastKeyTick = 0;
  std::unique_ptr<TCanvas> FCanvas;
  std::unique_ptr<TStringList> FMeasured;  // the items of the last measure
  HFONT FMeasuredFont = nullptr;
  int FMeasuredWidth = 0;
};

class TDataGridInplaceEdit : public TInplaceEdit {
  QUILLET_CLASS(TDataGridInplaceEdit)

 public:
  // AOwner is the grid.
  explicit TDataGridInplaceEdit(TComponent* AOwner);
  ~TDataGridInplaceEdit() override;

  // Converts and stores a modified cell by its column's Format, then fires the grid's
  // OnUserChanged with the editor as sender; a failure beeps and restores the text of
  // the last load. Nothing when the text was not modified.
  virtual void CommitEdit();
  // The style for the current cell; the list window is made for the first pick list.
  void SetButtonKind(TEditorButtonKind Kind);
  TEditorButtonKind ButtonKind() const { return FButtonKind; }

  // Fills, sizes, places and shows the pick list under the editor (above it when it
  // would pass the screen's bottom); the focus stays here.
  void ShowPickList();
  // Hides the list; with Accept the selected item goes into the current cell.
  void HidePickList(bool Accept);
  // Enter and Esc on the open list, Alt+Up and Alt+Down; Key 0 when acted on.
  void HandlePickListKeys(Word& Key, TShiftState Shift);
  // The list's OnMouseUp: a left release closes it, accepting inside the client area.
  void PickListMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  TPopupListbox* PickListBox() const { return FPickListBox; }
  bool PickListShown() const { return FPickListShown; }
  bool ButtonDown() const { return FButtonDown; }
  bool ButtonTracking() const { return FButtonTracking; }
  int EditButtonWidth() const { return FEditButtonWidth; }
  // The button in client coordinates; empty in style ebkNone.
  TRect ButtonRect() const;

  // Pick-list style: the drop-down keys, and every other key to the open list.
  void WndProc(TMessage& Message) override;
  void Dispatch(TMessage& Message) override;

 protected:
  // The button, kept out of what is painted after it, then the edit's text.
  void PaintWindow(HDC DC) override;
  // The text keeps clear of the button.
  void BoundsChanged() override;
  void UpdateContents() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  TDataGrid1* DataGrid() const;
  // The column of the current cell, or null beyond the grid's columns.
  TColumn* CurrentColumn() const;
  bool InButton(int X, int Y) const;
  void UpdateButtonPress(int X, int Y);
  void EndButtonTracking();
  void CMCancelMode(TMessage& Message);
  void CMWantSpecialKey(TMessage& Message);
  void WMCancelMode(TMessage& Message);
  void WMKillFocus(TMessage& Message);
  void WMLButtonDblClk(TMessage& Message);
  void WMSetCursor(TMessage& Message);
  // The first item that begins with Key (case of a to z ignored), as if chosen.
  bool QuickSelect(char Key);

  int FEditButtonWidth = 0;
  TPopupListbox* FPickListBox = nullptr;
  TPopupListbox* FCurrentList = nullptr;
  TEditorButtonKind FButtonKind = ebkNone;
  bool FPickListShown = false;
  bool FButtonTracking = false;
  bool FButtonDown = false;
  AnsiString FOriginalText;
};

// Takes one queued message Msg for Wnd away; a quit message taken with it is posted
// again, so that the program still ends.
void RemovePendingMessage(HWND Wnd, UINT Msg);
