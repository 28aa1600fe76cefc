// The editor's button: painted at its right edge, followed with the mouse captured
// while held, the hand-over of a held press into the open list, and the messages that
// close the list (a press elsewhere, the loss of the focus) or route keys to it.
#include "nimStringGrid1.h"

TRect TDataGridInplaceEdit::ButtonRect() const {
  if (FButtonKind == ebkNone) return {};
  return Rect(Width() - FEditButtonWidth, 0, Width(), Height());
}

bool TDataGridInplaceEdit::InButton(int X, int Y) const {
  return Rect(Width() - FEditButtonWidth, 0, Width(), Height()).Contains({X, Y});
}

// --- Painting --------------------------------------------------------------------------

void TDataGridInplaceEdit::PaintWindow(HDC DC) {
  if (FButtonKind != ebkNone) {
    TRect r = Rect(Width() - FEditButtonWidth, 0, Width(), Height());
    if (FButtonKind == ebkPickList) {
      UINT state = DFCS_SCROLLCOMBOBOX;
      if (FButtonDown) state |= DFCS_FLAT | DFCS_PUSHED;
      DrawFrameControl(DC, &r, DFC_SCROLL, state);
    } else {
      DrawFrameControl(DC, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
      int side = Height() >> 3;
      if (side == 0) side = 1;
      const int k = (FEditButtonWidth >> 1) - 1;
      const int top = r.Top + k + 3;
      for (int x : {r.Left + k - 2 * side, r.Left + k, r.Left + k + 2 * side})
        PatBlt(DC, x, top, side, side, BLACKNESS);
    }
    ExcludeClipRect(DC, r.Left, r.Top, r.Right, r.Bottom);
  }
  TInplaceEdit::PaintWindow(DC);
}

// --- The mouse -------------------------------------------------------------------------

void TDataGridInplaceEdit::UpdateButtonPress(int X, int Y) {
  const bool pressed = InButton(X, Y);
  if (pressed == FButtonDown) return;
  FButtonDown = pressed;
  const TRect r = Rect(Width() - FEditButtonWidth, 0, Width(), Height());
  InvalidateRect(Handle(), &r, false);
}

void TDataGridInplaceEdit::EndButtonTracking() {
  if (!FButtonTracking) return;
  UpdateButtonPress(-1, -1);
  FButtonTracking = false;
  SetMouseCapture(false);
}

void TDataGridInplaceEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const bool counts =
      FButtonKind != ebkNone && Button == mbLeft &&
      (InButton(X, Y) || ((Shift & ssDouble) && ReadOnly()));
  if (counts) {
    if (FButtonKind == ebkEllipsis) {
      if (TDataGrid1* grid = DataGrid()) grid->EditButtonClick();
    } else if (FPickListShown) {
      HidePickList(false);
    } else {
      SetMouseCapture(true);
      FButtonTracking = true;
      UpdateButtonPress(X, Y);
      if (FCurrentList) ShowPickList();
    }
  }
  TInplaceEdit::MouseDown(Button, Shift, X, Y);
}

void TDataGridInplaceEdit::MouseMove(TShiftState Shift, int X, int Y) {
  if (FButtonTracking) {
    UpdateButtonPress(X, Y);
    if (FPickListShown && FCurrentList) {
      const TPoint p = FCurrentList->ScreenToClient(ClientToScreen({X, Y}));
      if (FCurrentList->ClientRect().Contains(p)) {
        EndButtonTracking();
        SendMessage(FCurrentList->Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(p.X, p.Y));
        return;
      }
    }
  }
  TInplaceEdit::MouseMove(Shift, X, Y);
}

void TDataGridInplaceEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  EndButtonTracking();
  TInplaceEdit::MouseUp(Button, Shift, X, Y);
}

// --- Messages --------------------------------------------------------------------------

void TDataGridInplaceEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_CANCELMODE: CMCancelMode(Message); return;
    case CM_WANTSPECIALKEY: CMWantSpecialKey(Message); return;
    case WM_CANCELMODE: WMCancelMode(Message); return;
    case WM_KILLFOCUS: WMKillFocus(Message); return;
    case WM_LBUTTONDBLCLK: WMLButtonDblClk(Message); return;
    case WM_SETCURSOR: WMSetCursor(Message); return;
    default: TInplaceEdit::Dispatch(Message);
  }
}

// A press on any other control of the form (or a menu about to open) closes the list;
// presses on the editor or the list leave it open.
void TDataGridInplaceEdit::CMCancelMode(TMessage& Message) {
  TControl* sender = Message.Sender();
  if (sender != this && sender != FCurrentList) HidePickList(false);
}

// While the list is open every key is its own: no form takes Tab, Enter or Esc first.
void TDataGridInplaceEdit::CMWantSpecialKey(TMessage& Message) {
  if (FPickListShown) {
    Message.Result = 1;
    return;
  }
  TInplaceEdit::Dispatch(Message);
}

void TDataGridInplaceEdit::WMCancelMode(TMessage& Message) {
  EndButtonTracking();
  TInplaceEdit::Dispatch(Message);
}

void TDataGridInplaceEdit::WMKillFocus(TMessage& Message) {
  TInplaceEdit::Dispatch(Message);
  HidePickList(false);
  CommitEdit();
}

// A double click on the button is a second press that came too soon: dropped.
void TDataGridInplaceEdit::WMLButtonDblClk(TMessage& Message) {
  if (FButtonKind != ebkNone && InButton(Message.XPos(), Message.YPos())) return;
  TInplaceEdit::Dispatch(Message);
}

void TDataGridInplaceEdit::WMSetCursor(TMessage& Message) {
  TPoint p;
  GetCursorPos(&p);
  p = ScreenToClient(p);
  if (FButtonKind != ebkNone && InButton(p.X, p.Y)) {
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    Message.Result = 1;
    return;
  }
  TInplaceEdit::Dispatch(Message);
}

// --- Key routing -----------------------------------------------------------------------

void TDataGridInplaceEdit::WndProc(TMessage& Message) {
  if (FButtonKind == ebkPickList &&
      (Message.Msg == WM_KEYDOWN || Message.Msg == WM_CHAR || Message.Msg == WM_SYSKEYDOWN)) {
    Word key = Message.WParamLo();
    TShiftState shift = 0;
    if (Message.LParam & KF_ALTDOWN_BIT) shift |= ssAlt;
    if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
    HandlePickListKeys(key, shift);
    Message.WParam = (Message.WParam & ~WPARAM(0xFFFF)) | key;
    if (key != 0 && FPickListShown && FCurrentList) {
      Message.Result =
          SendMessage(FCurrentList->Handle(), Message.Msg, Message.WParam, Message.LParam);
      return;
    }
  }
  TInplaceEdit::WndProc(Message);
}
