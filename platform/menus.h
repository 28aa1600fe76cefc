// Menus: items in a tree, and the popup menu a right click on a control opens.
#pragma once

#include <vector>

#include "classes.h"
#include "typinfo.h"

class QMenu;
class TMenu;

// One entry of a menu, or (with items of its own) a submenu. The caption "-" makes a
// separating line; `&` underlines the next letter, which chooses the item while the
// menu is open.
class TMenuItem : public TComponent {
  QUILLET_CLASS(TMenuItem)

 public:
  explicit TMenuItem(TComponent* AOwner);
  // Takes the item out of its parent and frees its own items.
  ~TMenuItem() override;

  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& Value) { FCaption = Value; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value) { FChecked = Value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { FVisible = Value; }
  bool IsLine() const { return FCaption == "-"; }

  int Count() const { return static_cast<int>(FItems.size()); }
  // EListError "List index out of bounds (%d)" outside 0 .. Count - 1.
  TMenuItem* Items(int Index) const;
  // Item leaves the parent it had.
  void Add(TMenuItem* Item) { Insert(Count(), Item); }
  void Insert(int Index, TMenuItem* Item);
  // Takes the item out without freeing it.
  void Remove(TMenuItem* Item);
  void Delete(int Index) { Remove(Items(Index)); }
  int IndexOf(const TMenuItem* Item) const;
  TMenuItem* Parent() const { return FParent; }
  int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
  // The menu the item belongs to, or nullptr.
  TMenu* GetParentMenu() const;

  // Fires OnClick, when the item is enabled.
  virtual void Click();

  // A form resource nests items in their menu or their parent item.
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  std::vector<TComponent*> GetChildren(TComponent* Root) const override;

  TNotifyEvent OnClick;

 private:
  friend class TMenu;
  AnsiString FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on a menu's root item
};

// A menu: a root item whose items are the menu's entries.
class TMenu : public TComponent {
  QUILLET_CLASS(TMenu)

 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;

  TMenuItem* Items() const { return FItems; }
  std::vector<TComponent*> GetChildren(TComponent* Root) const override;

 protected:
  friend class TMenuItem;
  // An item of the menu went away.
  virtual void ItemGone() {}

 private:
  TMenuItem* FItems;
};

// A menu that opens at a point and closes when an item is chosen or the user clicks
// elsewhere. A right click on a control opens the popup menu of the control, or of its
// nearest parent that has one.
class TPopupMenu : public TMenu {
  QUILLET_CLASS(TPopupMenu)

 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  // Opens by itself on a right click; without it the click finds no menu here.
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }
  // The control whose right click opened the menu.
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* Value);

  // Shows the menu with its top left corner at a point of the screen and returns; the
  // items are shown as they stand after OnPopup.
  virtual void Popup(int X, int Y);

  TNotifyEvent OnPopup;

 protected:
  virtual void DoPopup(TObject* Sender);
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // What is shown may hold the item: it goes too, and the next popup builds anew.
  void ItemGone() override;

 private:
  void Build(QMenu* Menu, TMenuItem* Items);

  bool FAutoPopup = true;
  TComponent* FPopupComponent = nullptr;
  QMenu* FMenu = nullptr;  // made anew for each popup
};
