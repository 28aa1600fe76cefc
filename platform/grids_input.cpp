// The grid's keys and mouse: moving the current cell, opening the editor, sizing and
// moving columns and rows, the wheel, and the messages the grid answers itself.
#include <algorithm>

#include "grids.h"
#include "grids_axis.h"
#include "windows.h"

namespace {

// How near a column's (row's) line the pointer sizes it.
constexpr int SizingReach = 2;

}  // namespace

// Handlers that want the inherited treatment call TCustomControl::Dispatch themselves; calling
// Dispatch on the grid would come straight back here.
void TCustomGrid::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CHAR: WMChar(Message); return;
    case WM_GETDLGCODE: WMGetDlgCode(Message); return;
    case WM_MOUSEWHEEL: WMMouseWheel(Message); return;
    case WM_SETCURSOR: WMSetCursor(Message); return;
    case WM_SETFOCUS: WMSetFocus(Message); return;
    case WM_KILLFOCUS: WMKillFocus(Message); return;
    case WM_CANCELMODE:
      TCustomControl::Dispatch(Message);
      // Ends a drag without carrying out a column or row move, which MouseUp alone does.
      EndGridState();
      return;
    case CM_CANCELMODE: CMCancelMode(Message); return;
    default: TCustomControl::Dispatch(Message);
  }
}

// The scroll area the grid sits on would scroll by itself on keys and the wheel; the
// grid moves its cells itself instead.
void TCustomGrid::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: case WM_MOUSEWHEEL: return;
    default: TCustomControl::DefaultHandler(Message);
  }
}

void TCustomGrid::WMGetDlgCode(TMessage& Message) {
  Message.Result = DLGC_WANTARROWS;
  // With goRowSelect the grid asks for the arrows alone, so Tab stays with the dialog's navigation
  // even when goTabs is set.
  if (FOptions & goRowSelect) return;
  if (FOptions & goTabs) Message.Result |= DLGC_WANTTAB;
  if (FOptions & goEditing) Message.Result |= DLGC_WANTCHARS;
}

// --- Keys -----------------------------------------------------------------------------------

// A typed character opens the editor, which then gets the character.
void TCustomGrid::WMChar(TMessage& Message) {
  // Kept unsigned so that characters from 128 up pass the test against a space. Backspace opens
  // the editor too; Enter, Tab and Esc take the inherited way.
  const auto ch = static_cast<unsigned char>(Message.CharCode() & 0xFF);
  if ((FOptions & (goEditing | goRowSelect)) == goEditing && (ch == '\b' || ch >= ' ')) {
    ShowEditorChar(static_cast<char>(ch));
    return;
  }
  TCustomControl::Dispatch(Message);
}

void TCustomGrid::ShowEditorChar(char Ch) {
  ShowEditor();
  // ShowEditor may leave the editor hidden, for instance when the current cell has no visible
  // rectangle; the character is then dropped. It is posted, so the editor gets it after this
  // message is done. The cast keeps characters above 127 from being sign-extended.
  if (FInplaceEdit && FInplaceEdit->Visible())
    PostMessage(FInplaceEdit->Handle(), WM_CHAR, static_cast<unsigned char>(Ch), 0);
}

void TCustomGrid::KeyDown(Word& Key, TShiftState Shift) {
  // Runs first, so a handler that sets Key to 0 turns off the moves below, and the axes are
  // measured after whatever it changed.
  TCustomControl::KeyDown(Key, Shift);
  const bool rowSelect = FOptions & goRowSelect;
  const TGridAxis h = Horz(), v = Vert();
  // A page is the number of scrolled lines wholly shown: first column 3 and last full one 7 make
  // 5. LastFull answers First - 1 when none fits, which would give 0, so a page is at least one
  // line.
  const int pageWidth = std::max(1, h.LastFull() - FTopLeft.X + 1);
  const int pageHeight = std::max(1, v.LastFull() - FTopLeft.Y + 1);
  TGridCoord cell = FCurrent;
  // The keys set two separate targets, the cell and the scroll position, which are applied
  // together after the switches. Ctrl with Up or Down changes the scroll position alone.
  TGridCoord topLeft = FTopLeft;
  if (Shift & ssCtrl) {
    switch (Key) {
      case VK_UP: --topLeft.Y; break;
      case VK_DOWN: ++topLeft.Y; break;
      case VK_LEFT:
        if (!rowSelect) {
          cell.X -= pageWidth;
          topLeft.X -= pageWidth;
        }
        break;
      case VK_RIGHT:
        if (!rowSelect) {
          cell.X += pageWidth;
          topLeft.X += pageWidth;
        }
        break;
      case VK_PRIOR: cell.Y = FTopLeft.Y; break;
      // When no row is wholly shown, LastFull lies above the top row; the maximum keeps the target
      // on the top row.
      case VK_NEXT: cell.Y = std::max(FTopLeft.Y, v.LastFull()); break;
      case VK_HOME: cell = {FFixedCols, FFixedRows}; break;
      case VK_END: cell = {FColCount - 1, FRowCount - 1}; break;
      default: break;
    }
  } else {
    switch (Key) {
      case VK_UP: --cell.Y; break;
      case VK_DOWN: ++cell.Y; break;
      // With whole rows selected a step sideways would show nothing, so Left and Right go to the
      // row before or after.
      case VK_LEFT: rowSelect ? --cell.Y : --cell.X; break;
      case VK_RIGHT: rowSelect ? ++cell.Y : ++cell.X; break;
      case VK_NEXT:
        cell.Y += pageHeight;
        topLeft.Y += pageHeight;
        break;
      case VK_PRIOR:
        cell.Y -= pageHeight;
        topLeft.Y -= pageHeight;
        break;
      case VK_HOME:
        if (rowSelect)
          cell.Y = FFixedRows;
        else
          cell.X = FFixedCols;
        break;
      case VK_END:
        if (rowSelect)
          cell.Y = FRowCount - 1;
        else
          cell.X = FColCount - 1;
        break;
      case VK_TAB:
        if (!(FOptions & goTabs) || (Shift & ssAlt)) break;
        // Row by row, round to the first cell again; Shift goes back and selects nothing.
        if (Shift & ssShift) {
          // With 1 fixed column and 4 columns, going back from column 1 gives 0, so the cell
          // becomes column 3 of the row above, or of the last row when there is none.
          if (--cell.X < FFixedCols) {
            cell.X = FColCount - 1;
            if (--cell.Y < FFixedRows) cell.Y = FRowCount - 1;
          }
          // Shift meant the direction here; left set, it would make the FocusCell call below
          // extend the selection.
          Shift &= ~ssShift;
        } else if (++cell.X >= FColCount) {
          cell.X = FFixedCols;
          if (++cell.Y >= FRowCount) cell.Y = FFixedRows;
        }
        break;
      case VK_F2: SetEditorMode(true); break;
      case VK_ESCAPE:
        if (!(FOptions & goAlwaysShowEditor)) HideEditor();
        break;
      default: break;
    }
  }
  // The scroll comes before the cell is focused, so a page key moves the view by a page, not just
  // far enough to show the new cell.
  if (topLeft.X != FTopLeft.X || topLeft.Y != FTopLeft.Y) MoveTopLeft(topLeft.X, topLeft.Y);
  if (cell == FCurrent) return;
  // The targets may lie outside the grid: a page of 10 down from row 95 of 100 gives 105, which
  // becomes 99. std::clamp needs the fixed count to be below the full count. The second comparison
  // is for moves the clamp has undone, such as Down on the last row.
  cell.X = std::clamp(cell.X, FFixedCols, FColCount - 1);
  cell.Y = std::clamp(cell.Y, FFixedRows, FRowCount - 1);
  if (!(cell == FCurrent)) FocusCell(cell.X, cell.Y, !(Shift & ssShift));
}

void TCustomGrid::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  if (Key != '\r' || (FOptions & goAlwaysShowEditor)) return;
  if (FEditorMode)
    HideEditor();
  else
    ShowEditor();
  // TInplaceEdit::FilterKey passes its keys here first; the zero keeps it from also treating this
  // Enter as select or deselect. With goAlwaysShowEditor the key is left for it.
  Key = 0;
}

// --- Mouse ----------------------------------------------------------------------------------

// Near the line right of a column in the fixed rows (or below a row in the fixed
// columns), the pointer sizes that column (row).
TCustomGrid::TGridState TCustomGrid::SizingStateAt(int X, int Y, int& Index, int& Offset) const {
  const TGridAxis h = Horz(), v = Vert();
  auto lineNear = [&](const TGridAxis& A, int Pos) {
    int found = -1;
    A.ForEachShown([&](int I, int Start) {
      const int end = Start + A.Size(I);
      // A column from 0 with size 64 and a line of 1 is caught from 62 to 66. Where the reaches of
      // two narrow lines overlap, the first one shown wins.
      if (found < 0 && Pos >= end - SizingReach && Pos < end + A.Line + SizingReach) {
        found = I;
        // The distance from the line's end is kept so that the size does not jump when the drag
        // starts: MouseMove takes it off again.
        Offset = Pos - end;
      }
    });
    return found;
  };
  // Sizing works in the fixed band alone, so without fixed rows no column can be sized this way.
  // Columns are tried before rows, which decides in the corner where both bands meet. Index may be
  // -1 when the answer is gsNormal; callers must not use it then.
  if ((FOptions & goColSizing) && Y >= 0 && Y < std::min(v.FixedExtent(), v.Extent)) {
    Index = lineNear(h, X);
    if (Index >= 0) return gsColSizing;
  }
  if ((FOptions & goRowSizing) && X >= 0 && X < std::min(h.FixedExtent(), h.Extent)) {
    Index = lineNear(v, Y);
    if (Index >= 0) return gsRowSizing;
  }
  return gsNormal;
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const bool ownFocus = Focused() || (FInplaceEdit && FInplaceEdit->Focused());
  if (!ownFocus && !(ComponentState() & csDesigning) && CanFocus()) {
    SetFocus();
    // Taking the focus can run code that sends it elsewhere. The press is then dropped and the
    // capture released, so no drag begins on a grid that is not active.
    if (!IsActiveControl()) {
      SetMouseCapture(false);
      return;
    }
  }
  if (Button == mbLeft && (Shift & ssDouble)) {
    DblClick();
  } else if (Button == mbLeft) {
    int index = 0, offset = 0;
    const TGridState sizing = SizingStateAt(X, Y, index, offset);
    const TGridCoord hit = MouseCoord(X, Y);
    // Checked before the hit cell, so a press near a line sizes the column even where goColMoving
    // would let it be moved.
    if (sizing != gsNormal) {
      FGridState = sizing;
      FSizingIndex = index;
      FSizingOffset = offset;
    } else if (hit.X >= FFixedCols && hit.Y >= FFixedRows) {
      // Ranges need goRangeSelect without goEditing; with both set, a press just moves the current
      // cell.
      const bool ranges = (FOptions & (goRangeSelect | goEditing)) == goRangeSelect;
      if ((FOptions & goEditing) && hit == FCurrent) {
        ShowEditor();
      } else if (ranges && (Shift & ssShift)) {
        MoveAnchor(hit);
      } else {
        MoveCurrent(hit.X, hit.Y, true);
        // Shows the editor on the new cell if editor mode was already on; a press on another cell
        // does not turn it on.
        UpdateEdit();
      }
      if (ranges) FGridState = gsSelecting;
      Click();
    } else if ((FOptions & goColMoving) && hit.X >= FFixedCols && hit.Y >= 0 &&
               hit.Y < FFixedRows) {
      FGridState = gsColMoving;
      // FMoveIndex stays at the pressed column while MouseMove carries FMovePos along as the
      // target.
      FMoveIndex = FMovePos = hit.X;
    } else if ((FOptions & goRowMoving) && hit.Y >= FFixedRows && hit.X >= 0 &&
               hit.X < FFixedCols) {
      FGridState = gsRowMoving;
      FMoveIndex = FMovePos = hit.Y;
    }
    // The editor this press may have opened takes a press that follows soon as a
    // double click.
    if (FInplaceEdit) FInplaceEdit->FClickTime = GetTickCount();
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
  switch (FGridState) {
    case gsSelecting: {
      const TGridCoord cell = MouseCoord(X, Y);
      if (cell.X >= FFixedCols && cell.Y >= FFixedRows && !(cell == FAnchor)) MoveAnchor(cell);
      break;
    }
    case gsColSizing: {
      // Start is -1 once the line has scrolled out of view, and the size is then left alone.
      const int start = Horz().Start(FSizingIndex);
      // A column that starts at 100 and is 64 wide, pressed at 165, has offset 1; dragged to 185
      // it becomes 185 - 1 - 100 = 84 wide.
      if (start >= 0) SetColWidths(FSizingIndex, X - FSizingOffset - start);
      break;
    }
    case gsRowSizing: {
      const int start = Vert().Start(FSizingIndex);
      if (start >= 0) SetRowHeights(FSizingIndex, Y - FSizingOffset - start);
      break;
    }
    case gsColMoving: case gsRowMoving: {
      const bool cols = FGridState == gsColMoving;
      const TGridAxis a = cols ? Horz() : Vert();
      int at = a.Hit(cols ? X : Y);
      // Hit finds no line before the client edge or past the last line: the target is then the
      // first movable line or the last one wholly shown.
      if (at < 0) at = (cols ? X : Y) < a.FixedExtent() ? a.Fixed : a.LastFull();
      // Also needed when Hit answers a fixed line, which cannot be a target, or when LastFull
      // falls below the fixed count.
      at = std::clamp(at, a.Fixed, a.Count - 1);
      if (at != FMovePos) {
        FMovePos = at;
        Invalidate();
      }
      break;
    }
    default: break;
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Saved because EndGridState resets it. The state ends before the move, so code the move runs no
  // longer sees a drag.
  const TGridState state = FGridState;
  EndGridState();
  if (state == gsColMoving) MoveColumn(FMoveIndex, FMovePos);
  if (state == gsRowMoving) MoveRow(FMoveIndex, FMovePos);
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomGrid::EndGridState() {
  // Sizes set during a drag stay as they are; an unfinished move needs a repaint, as MouseMove
  // repaints for each new target.
  if (FGridState == gsColMoving || FGridState == gsRowMoving) Invalidate();
  FGridState = gsNormal;
}

// A notch of the wheel scrolls as many rows as the system scrolls lines.
void TCustomGrid::WMMouseWheel(TMessage& Message) {
  // The high word is signed: it is negative when the wheel turns towards the user.
  FWheelDelta += static_cast<std::int16_t>(Message.WParamHi());
  const int notches = FWheelDelta / 120;
  // The rest is kept for the next message, so fine wheels add up: 60 gives no notch, another 60
  // gives one. Division rounds towards zero, so -150 is one notch back with -30 left.
  FWheelDelta -= notches * 120;
  // Stands when the system call fails.
  UINT lines = 3;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  // Turning away from the user lowers the top row: from row 10, one notch of 3 lines asks for row
  // 7.
  if (notches) SetTopRow(FTopLeft.Y - notches * static_cast<int>(lines));
  Message.Result = 1;
}

void TCustomGrid::WMSetCursor(TMessage& Message) {
  if (FGridState == gsNormal) {
    TPoint p;
    GetCursorPos(&p);
    p = ScreenToClient(p);
    int index = 0, offset = 0;
    const TGridState sizing = SizingStateAt(p.X, p.Y, index, offset);
    if (sizing != gsNormal) {
      ::SetCursor(::LoadCursor(nullptr, sizing == gsColSizing ? IDC_SIZEWE : IDC_SIZENS));
      // A nonzero result tells Windows that the cursor is set, so it is not replaced by the
      // default one.
      Message.Result = 1;
      return;
    }
  }
  TCustomControl::Dispatch(Message);
}

// --- Focus and cancel mode -----------------------------------------------------------------

// A grid whose editor is shown hands the focus on to it.
void TCustomGrid::WMSetFocus(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  InvalidateBox(Selection());
  // UpdateEdit places the editor, and TInplaceEdit::Move takes the focus over from the grid. If
  // the inherited call already led the focus there, nothing is left to do.
  if (!FInplaceEdit || !FInplaceEdit->Focused()) UpdateEdit();
}

void TCustomGrid::WMKillFocus(TMessage& Message) {
  // The editor is not hidden here, since the grid also loses the focus when it hands it to the
  // editor.
  TCustomControl::Dispatch(Message);
  InvalidateBox(Selection());
}

// The form sends its cancel mode to the grid while the editor has the focus.
void TCustomGrid::CMCancelMode(TMessage& Message) {
  // Given to the editor directly and before the grid's own handling; the drag state ends last, as
  // for WM_CANCELMODE.
  if (FInplaceEdit) FInplaceEdit->WndProc(Message);
  TCustomControl::Dispatch(Message);
  EndGridState();
}
