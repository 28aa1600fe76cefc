// The pick list: TPopupListbox, and the editor's showing, hiding and accepting of it.
#include "nimStringGrid1.h"

// --- TPopupListbox ---------------------------------------------------------------------

namespace {

// Once the typed prefix holds this many bytes, further keys still renew the pause and repeat the
// search but add nothing to it.
constexpr std::size_t MaxTypedBytes = 32;
constexpr int TypingPauseMs = 2000;

}  // namespace

// The list follows a press in it with the mouse captured until the release, which it
// reports wherever it happens.
TPopupListbox::TPopupListbox(TComponent* AOwner)
    : TCustomListBox(AOwner),
      FCanvas(std::make_unique<TCanvas>()),
      FMeasured(std::make_unique<TStringList>()) {
  SetControlStyle(ControlStyle() | csCaptureMouse);
}

TPopupListbox::~TPopupListbox() = default;

void TPopupListbox::CreateParams(TCreateParams& Params) {
  TCustomListBox::CreateParams(Params);
  Params.Style |= WS_BORDER;
  // Assigned, not or-ed in as Style is: whatever extended and class styles the base call chose are
  // dropped, so these lines must follow it.
  Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  Params.WindowClassStyle = CS_SAVEBITS;
}

void TPopupListbox::CreateWnd() {
  TCustomListBox::CreateWnd();
  ::SetParent(Handle(), nullptr);
  CallWindowProc(&TWinControl::DefWndProc, Handle(), WM_SETFOCUS, 0, 0);
}

int TPopupListbox::WidestItem() {
  FCanvas->SetFont(Font());
  const HFONT font = FCanvas->Font()->Handle();
  // The items are compared with a copy taken at the last measure, so a changed list is noticed
  // without any notification. The remembered font starts as null, which makes the first call
  // measure.
  if (font == FMeasuredFont && FMeasured->Equals(*Items())) return FMeasuredWidth;
  int width = 0;
  for (int i = 0; i < Items()->Count(); ++i)
    width = std::max(width, FCanvas->TextWidth(Items()->Strings(i)));
  FMeasured->Assign(Items());
  FMeasuredFont = font;
  FMeasuredWidth = width;
  return width;
}

void TPopupListbox::KeyPress(char& Key) {
  // Unsigned, so that bytes from 128 up count as printable instead of turning negative and falling
  // below 32.
  const auto code = static_cast<unsigned char>(Key);
  if (code == 8) {
    FTypedText.clear();
  } else if (code >= 32) {
    const DWORD tick = GetTickCount();
    // The unsigned subtraction keeps the pause right when the tick count wraps to 0. A pause of
    // exactly 2000 ms still extends the prefix: b and then r searches for br, but r after 2001 ms
    // searches for r alone.
    if (static_cast<std::int32_t>(tick - FLastKeyTick) > TypingPauseMs) FTypedText.clear();
    FLastKeyTick = tick;
    if (FTypedText.size() < MaxTypedBytes) FTypedText.push_back(Key);
    SendMessage(Handle(), LB_SELECTSTRING, 0xFFFF, reinterpret_cast<LPARAM>(FTypedText.c_str()));
    Key = 0;
  }
  TCustomListBox::KeyPress(Key);
}

// The base call fires OnMouseUp, so after a left release PickListMouseUp has already closed the
// list and HidePickList returns at once here. This call matters for the other buttons, which
// PickListMouseUp ignores.
void TPopupListbox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomListBox::MouseUp(Button, Shift, X, Y);
  if (auto* editor = dynamic_cast<TDataGridInplaceEdit*>(Owner()))
    editor->HidePickList(X >= 0 && X < Width() && Y >= 0 && Y < Height());
}

// --- The editor's side -----------------------------------------------------------------

void TDataGridInplaceEdit::ShowPickList() {
  if (FPickListShown || !FCurrentList) return;
  TDataGrid1* grid = DataGrid();
  TPopupListbox* list = FCurrentList;
  list->SetWidth(Width());
  list->SetColor(Color());
  list->SetFont(Font());
  // A column freed while the editor showed it leaves an empty list.
  TColumn* column = CurrentColumn();
  if (column)
    list->Items()->Assign(column->PickList());
  else
    list->Items()->Clear();
  const int count = list->Items()->Count();
  const unsigned dropDownRows = column ? column->DropDownRows() : 0u;
  // The smaller of the two counts: 10 items with 7 drop-down rows and an item height of 11 give 7
  // * 11 + 4 = 81 pixels. Without a column there are no rows.
  const unsigned rows =
      static_cast<unsigned>(count) < dropDownRows ? static_cast<unsigned>(count) : dropDownRows;
  list->SetHeight(list->ItemHeight() * static_cast<int>(rows) + 4);
  // Starting at -1 searches from the first item. A text that is not in the list selects item 0, so
  // Enter right after opening accepts the first item.
  const LRESULT found = SendMessage(list->Handle(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(Text().c_str()));
  list->SetItemIndex(found == LB_ERR ? 0 : static_cast<int>(found));

  list->SetClientWidth(std::max(list->ClientWidth(), list->WidestItem()));

  const TPoint p = grid ? grid->ClientToScreen({Left(), Top()}) : ClientToScreen({0, 0});
  int y = p.Y + Height();
  // With the editor's top at 740, a height of 20 and a list of 81 on a screen of 800, the list
  // would end at 841, so it goes to 740 - 81 = 659.
  if (y + list->Height() > GetSystemMetrics(SM_CYSCREEN)) y = p.Y - list->Height();
  SetWindowPos(list->Handle(), HWND_TOP, p.X, y, 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  FPickListShown = true;
  Repaint();
  ::SetFocus(Handle());
}

void TDataGridInplaceEdit::HidePickList(bool Accept) {
  if (!FPickListShown || !FCurrentList) return;
  if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
  TPopupListbox* list = FCurrentList;
  const int index = list->ItemIndex();
  const AnsiString value = index != -1 ? list->Items()->Strings(index) : AnsiString();
  SetWindowPos(list->Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  // Cleared before the cell is written: a write that reloads the editor comes back here through
  // UpdateContents, and the check at the top then ends that call.
  FPickListShown = false;
  Repaint();
  TDataGrid1* grid = DataGrid();
  // A column limited to its list makes the editor read-only, yet a choice must still be accepted;
  // EditCanModify lets it through.
  if (Accept && grid && (EditCanModify() || !ReadOnly())) {
    grid->SetCells(grid->Col(), grid->Row(), value);
    // CommitEdit ignores an unmodified editor, so without this a picked item would not reach
    // OnUserChanged.
    SetModified(true);
  }
}

void TDataGridInplaceEdit::HandlePickListKeys(Word& Key, TShiftState Shift) {
  const bool alt = Shift & ssAlt;
  // Either arrow toggles: with Alt held, Up opens a closed list just as Down does, and both accept
  // the selection when closing an open one.
  if ((Key == VK_UP || Key == VK_DOWN) && alt) {
    if (FPickListShown)
      HidePickList(true);
    else
      ShowPickList();
    Key = 0;
  } else if ((Key == VK_RETURN || Key == VK_ESCAPE) && FPickListShown && !alt) {
    HidePickList(Key == VK_RETURN);
    Key = 0;
  }
}

void TDataGridInplaceEdit::PickListMouseUp(TObject*, TMouseButton Button, TShiftState, int X,
                                           int Y) {
  if (Button != mbLeft || !FCurrentList) return;
  HidePickList(FCurrentList->ClientRect().Contains({X, Y}));
}

const TClassInfo& TPopupListbox::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TPopupListbox, TCustomListBox>({});
  return info;
}
