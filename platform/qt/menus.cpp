// Menu items, menus and popup menus on QMenu.
#include "menus.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "controls.h"
#include "qtbridge.h"
#include "sysutils.h"

// --- Items -------------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// The order matters. The menu is told first, while the parent chain still leads to it; then the
// item leaves its parent. Each child deleted afterwards takes itself out of FItems in its own
// destructor, which is what ends the loop.
TMenuItem::~TMenuItem() {
  if (TMenu* menu = GetParentMenu()) menu->ItemGone();
  if (FParent) FParent->Remove(this);
  while (!FItems.empty()) delete FItems.back();
}

TMenuItem* TMenuItem::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FItems[static_cast<std::size_t>(Index)];
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
  // Index may equal Count, which appends; Items accepts only indexes below Count.
  if (Index < 0 || Index > Count()) throw EListError(Format("List index out of bounds (%d)", Index));
  // An item has one parent at a time, so it leaves the old list before it enters this one.
  if (Item->FParent) Item->FParent->Remove(Item);
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
}

// Detaches the item without deleting it; an item that is not in the list is left alone.
void TMenuItem::Remove(TMenuItem* Item) {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  if (it == FItems.end()) return;
  FItems.erase(it);
  Item->FParent = nullptr;
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// Climbs to the root item, the one whose FMenu a TMenu sets. In a tree that belongs to no menu the
// result is null.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->FParent) item = item->FParent;
  return item->FMenu;
}

void TMenuItem::Click() {
  if (FEnabled && OnClick) OnClick(this);
}

// The root item stays hidden from the component tree: items directly below it name the menu as
// their parent. SetParentComponent does the reverse and adds to the menu's root.
TComponent* TMenuItem::GetParentComponent() const {
  if (FParent && FParent->FMenu) return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
  if (auto* menu = dynamic_cast<TMenu*>(Value)) menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(Value)) item->Add(this);
}

std::vector<TComponent*> TMenuItem::GetChildren(TComponent*) const {
  return {FItems.begin(), FItems.end()};
}

// --- Menus -------------------------------------------------------------------------------------

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(nullptr)) {
  FItems->FMenu = this;
}

TMenu::~TMenu() {
  // Cleared before the delete, so that the destructors of the items find no menu and do not call
  // ItemGone on one already being destroyed.
  FItems->FMenu = nullptr;
  delete FItems;
}

std::vector<TComponent*> TMenu::GetChildren(TComponent* Root) const {
  return FItems->GetChildren(Root);
}

// --- Popup menus ---------------------------------------------------------------------------------

namespace {

// The controls open popup menus through these.
void InstallPopupHooks() {
  // The static's initialiser runs once, when the first popup menu is constructed; later
  // constructions change nothing.
  static const bool installed = [] {
    TPopupMenuHooks hooks;
    hooks.AsComponent = [](TPopupMenu* Menu) -> TComponent* { return Menu; };
    hooks.FromComponent = [](TComponent* C) { return dynamic_cast<TPopupMenu*>(C); };
    hooks.Popup = [](TPopupMenu* Menu, TControl* Control, int X, int Y) {
      if (!Menu->AutoPopup()) return false;
      // Set before Popup, so that an OnPopup handler can already see which control the menu opens
      // for.
      Menu->SetPopupComponent(Control);
      Menu->Popup(X, Y);
      return true;
    };
    SetPopupMenuHooks(hooks);
    return true;
  }();
  (void)installed;
}

}  // namespace

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) { InstallPopupHooks(); }

TPopupMenu::~TPopupMenu() {
  // The menu may be the one whose item is being chosen right now.
  if (FMenu) {
    // Hidden at once but deleted only when control is back in the event loop, so a QMenu still
    // handling a click is not destroyed under it.
    FMenu->hide();
    FMenu->deleteLater();
  }
}

void TPopupMenu::SetPopupComponent(TComponent* Value) {
  if (FPopupComponent == Value) return;
  // The notification follows the component: dropped for the old one, asked for on the new one.
  // Notification then clears the pointer when that component is removed.
  if (FPopupComponent) RemoveFreeNotification(FPopupComponent);
  FPopupComponent = Value;
  if (Value) FreeNotification(Value);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

// The actions hold plain pointers to items. When any item goes, the whole built menu is emptied,
// submenus included, so that no action left behind can click a deleted item. The next Popup builds
// it anew.
void TPopupMenu::ItemGone() {
  if (!FMenu) return;
  for (QMenu* sub : FMenu->findChildren<QMenu*>()) sub->clear();
  FMenu->clear();
}

void TPopupMenu::DoPopup(TObject* Sender) {
  if (OnPopup) OnPopup(Sender);
}

void TPopupMenu::Popup(int X, int Y) {
  // The handler runs before the build, so items it adds, hides or checks appear in the menu about
  // to open.
  DoPopup(this);
  if (FMenu) {
    FMenu->hide();
    FMenu->deleteLater();
  }
  FMenu = new QMenu();
  Build(FMenu, Items());
  // QMenu::popup returns without waiting for a choice, so FMenu must stay alive after this call
  // for the click to arrive.
  if (!FMenu->isEmpty()) FMenu->popup(QPoint(X, Y));
}

// The visible items as Qt actions; an item with items of its own as a submenu.
void TPopupMenu::Build(QMenu* Menu, TMenuItem* Items) {
  for (int i = 0; i < Items->Count(); ++i) {
    TMenuItem* item = Items->Items(i);
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      Menu->addSeparator();
      continue;
    }
    const QString caption = AnsiToQString(item->Caption());
    QAction* action;
    if (item->Count() > 0) {
      QMenu* sub = Menu->addMenu(caption);
      Build(sub, item);
      action = sub->menuAction();
    } else {
      action = Menu->addAction(caption);
      // Only items without children get a click. With the action as context, the connection ends
      // when the action is deleted.
      QObject::connect(action, &QAction::triggered, action, [item] { Guarded([item] { item->Click(); }); });
    }
    action->setEnabled(item->Enabled());
    // Checkable comes first, because QAction ignores setChecked on an action that is not
    // checkable. The item's own Checked is not changed by Qt's toggling.
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
  }
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TMenuItem::StaticClassInfo() {
  using M = TMenuItem;
  static const TClassInfo info = MakeClassInfo<TMenuItem, TComponent>({
      Prop("Caption", &M::Caption, &M::SetCaption),
      Prop("Checked", &M::Checked, &M::SetChecked, false),
      Prop("Enabled", &M::Enabled, &M::SetEnabled, true),
      Prop("Visible", &M::Visible, &M::SetVisible, true),
      Prop("OnClick", &M::OnClick),
  });
  return info;
}

const TClassInfo& TMenu::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TMenu, TComponent>({});
  return info;
}

const TClassInfo& TPopupMenu::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TPopupMenu, TMenu>({
      Prop("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true),
      Prop("OnPopup", &TPopupMenu::OnPopup),
  });
  return info;
}
