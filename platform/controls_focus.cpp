// Focus and tab order, the mouse capture and cancel mode.
#include <algorithm>

#include "bridge.h"
#include "controls.h"
#include "forms.h"

// --- Tab order ----------------------------------------------------------------------------

int TWinControl::TabOrder() const {
  // A control without a parent reports 0, while -1 means the parent's tab list does not hold it.
  if (!FParent) return 0;
  const auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
  // While loading, the place is only noted on the child. The parent's Loaded applies it, so until
  // then TabOrder still gives the current position.
  if (ComponentState() & csLoading) {
    FLoadedTabOrder = Value;
    return;
  }
  UpdateTabOrder(Value);
}

void TWinControl::UpdateTabOrder(int Value) {
  if (!FParent) return;
  auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Counted after the erase, so 0 to n are valid and n is the end. In A, B, C, moving A to 2
  // leaves B, C and gives B, C, A; so do 3 and -1.
  int n = static_cast<int>(list.size());
  if (Value < 0 || Value > n) Value = n;
  list.insert(list.begin() + Value, this);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Each stored order takes its place, lowest first, so that each lands where it was
  // stored; a control stored without one stays where it stands.
  const std::size_t n = FTabList.size();
  // Filled before anything moves, because UpdateTabOrder changes the very list this loop walks. If
  // two children stored the same order, the later one in the list gets the slot and the other is
  // not moved.
  std::vector<TWinControl*> places(n, nullptr);
  for (TWinControl* c : FTabList) {
    if (c->FLoadedTabOrder >= 0 && static_cast<std::size_t>(c->FLoadedTabOrder) < n)
      places[static_cast<std::size_t>(c->FLoadedTabOrder)] = c;
    c->FLoadedTabOrder = -1;
  }
  // With A, B, C stored as 2, 0, 1, the moves give B, A, C, then B, C, A, and the last changes
  // nothing.
  for (std::size_t i = 0; i < n; ++i)
    if (places[i]) places[i]->UpdateTabOrder(static_cast<int>(i));
}

void TWinControl::SetTabStop(bool Value) {
  if (FTabStop == Value) return;
  FTabStop = Value;
  Perform(CM_TABSTOPCHANGED, 0, 0);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
  for (TWinControl* c : FTabList) {
    List.push_back(c);
    c->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  auto it = std::find(list.begin(), list.end(), CurControl);
  // Without a current control the walk starts just before the first (or after the last).
  int start = it == list.end() ? (GoForward ? n - 1 : 0) : static_cast<int>(it - list.begin());
  // Adding n keeps the backward index from going negative: with n = 3 and start 0, the first step
  // gives 2.
  for (int step = 1; step <= n; ++step) {
    int i = GoForward ? (start + step) % n : (start - step + n) % n;
    TWinControl* c = list[static_cast<std::size_t>(i)];
    // A full circle back to the current control means no other one qualifies.
    if (c == CurControl) return nullptr;
    if ((!CheckTabStop || c->TabStop()) && (!CheckParent || c->Parent() == this) &&
        c->CanFocus())
      return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  // Without the tab stop check only direct children qualify; with it, nested ones do too.
  if (TWinControl* c = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop))
    c->SetFocus();
}

// --- Focus ---------------------------------------------------------------------------------

bool TWinControl::CanFocus() const {
  const TControl* c = this;
  for (; c; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
    if (dynamic_cast<const TCustomForm*>(c)) return true;
  }
  return false;
}

bool TWinControl::Focused() const {
  return WidgetFocused(this);
}

void TWinControl::SetFocus() {
  // The checks below apply only to a control outside any form, and they look at the control
  // itself, not at its parents.
  if (TCustomForm* form = GetParentForm(this)) {
    form->FocusControl(this);
    return;
  }
  if (!Visible() || !Enabled())
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  HandleNeeded();
  FocusWidget(this);
}

// --- Mouse capture and cancel mode ---------------------------------------------------------------

bool TControl::MouseCapture() const { return CaptureControl() == this; }

// Passing false releases the capture only if this control holds it, so another control's capture
// stays untouched.
void TControl::SetMouseCapture(bool Value) {
  if (Value)
    SetCaptureControl(this);
  else if (MouseCapture())
    SetCaptureControl(nullptr);
}

void TControl::SendCancelMode(TControl* Sender) {
  TCustomForm* form = GetParentForm(this);
  if (form && form->ActiveControl())
    form->ActiveControl()->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(Sender));
}

void TControl::WMCancelMode(TMessage& Message) {
  DefaultHandler(Message);
  if (MouseCapture()) SetMouseCapture(false);
  // With csClicked gone, a later button release no longer counts as a click.
  FControlState &= ~(csLButtonDown | csClicked);
}
