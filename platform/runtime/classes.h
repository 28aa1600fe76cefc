// Class-library base classes: objects with class names, persistent objects, string
// lists with their comma-text rules, components, collections, and the registry of
// classes that form resources name.
#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "codepage.h"

struct TClassInfo;  // typinfo.h: the published properties of a class

// Declares a class's published-property table and names the class; put it first in the
// body of every class that form resources create or read (see typinfo.h).
#define QUILLET_CLASS(Class)                                                    \
 public:                                                                        \
  static constexpr const char* StaticClassName = #Class;                        \
  static const TClassInfo& StaticClassInfo();                                   \
  const TClassInfo* ClassType() const override { return &StaticClassInfo(); }   \
  const char* ClassName() const override { return #Class; }                     \
                                                                                \
 private:

// Holds an update of Target (BeginUpdate .. EndUpdate, or the pair of calls named) for
// as long as it lives, whichever way its block is left; a null Target holds none. When
// the block is left by an exception, an exception from EndUpdate is dropped so that
// the first one goes on.
template <class T, void (T::*Begin)() = &T::BeginUpdate, void (T::*End)() = &T::EndUpdate>
class TUpdateScope {
 public:
  explicit TUpdateScope(T* Target) : FTarget(Target) {
    if (FTarget) (FTarget->*Begin)();
  }
  explicit TUpdateScope(T& Target) : TUpdateScope(&Target) {}
  ~TUpdateScope() noexcept(false) {
    if (!FTarget) return;
    if (std::uncaught_exceptions() == FUncaught) {
      (FTarget->*End)();
      return;
    }
    try {
      (FTarget->*End)();
    } catch (...) {
    }
  }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

 private:
  T* FTarget;
  int FUncaught = std::uncaught_exceptions();
};

// Counts one more level on Level for as long as it lives (a nesting, a lock that
// re-entrant calls look at).
class TNesting {
 public:
  explicit TNesting(int& Level) : FLevel(Level) { ++FLevel; }
  ~TNesting() { --FLevel; }
  TNesting(const TNesting&) = delete;
  TNesting& operator=(const TNesting&) = delete;

 private:
  int& FLevel;
};

class TObject {
 public:
  virtual ~TObject() = default;
  virtual const char* ClassName() const { return "TObject"; }
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// An object whose state can be copied from another object of a class it knows, and
// whose published properties form resources read and write.
class TPersistent : public TObject {
 public:
  static constexpr const char* StaticClassName = "TPersistent";
  static const TClassInfo& StaticClassInfo();
  virtual const TClassInfo* ClassType() const { return &StaticClassInfo(); }
  const char* ClassName() const override { return "TPersistent"; }
  // Copies Source; falls back to Source->AssignTo(this), which fails with
  // EConvertError "Cannot assign a <source class> to a <this class>".
  virtual void Assign(TPersistent* Source);
  // The object this one belongs to (a collection's owner, an item's collection).
  virtual TPersistent* GetOwner() const { return nullptr; }

 protected:
  virtual void AssignTo(TPersistent* Dest);
};

// An ordered list of strings, each with an object pointer beside it.
class TStrings : public TPersistent {
  QUILLET_CLASS(TStrings)

 public:

  virtual int Count() const = 0;
  AnsiString Strings(int Index) const { return Get(Index); }
  void SetStrings(int Index, const AnsiString& S) { Put(Index, S); }
  TObject* Objects(int Index) const { return GetObject(Index); }
  void SetObjects(int Index, TObject* O) { PutObject(Index, O); }

  virtual int Add(const AnsiString& S);
  int AddObject(const AnsiString& S, TObject* O);
  void AddStrings(const TStrings& Strings);
  virtual void Insert(int Index, const AnsiString& S) = 0;
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;
  virtual int IndexOf(const AnsiString& S) const;  // without regard to A..Z case
  int IndexOfObject(TObject* O) const;
  void Move(int CurIndex, int NewIndex);
  void Exchange(int Index1, int Index2);
  bool Equals(const TStrings& Other) const;

  // The lines, each ended by CR LF; setting splits at CR LF, CR or LF.
  AnsiString Text() const;
  virtual void SetText(const AnsiString& Value);
  // Items joined by commas, an item quoted when it holds a byte 1..32, a comma or a
  // double quote; a single empty item is written as "".
  AnsiString CommaText() const;
  // Clears the list and adds the items of Value by the comma-text reading rules.
  void SetCommaText(const AnsiString& Value);

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  void Assign(TPersistent* Source) override;

 protected:
  virtual AnsiString Get(int Index) const = 0;
  virtual void Put(int Index, const AnsiString& S);
  virtual TObject* GetObject(int Index) const { return nullptr; }
  virtual void PutObject(int Index, TObject* O) {}
  // Called with true when the first BeginUpdate starts and false when the last ends.
  virtual void SetUpdateState(bool Updating) {}
  [[noreturn]] void Error(int Index) const;  // "List index out of bounds (%d)"
  // Where a sorted list puts S: after every item that sorts before or equal to it.
  int SortedIndex(const AnsiString& S) const;

 private:
  int FUpdateCount = 0;
};

class TStringList : public TStrings {
  QUILLET_CLASS(TStringList)

 public:
  TStringList() = default;
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;

  int Count() const override { return static_cast<int>(FItems.size()); }
  int Add(const AnsiString& S) override;
  void Insert(int Index, const AnsiString& S) override;
  void Delete(int Index) override;
  void Clear() override;
  void Sort();
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  AnsiString Get(int Index) const override;
  void Put(int Index, const AnsiString& S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* O) override;
  void SetUpdateState(bool Updating) override;
  void Changing();
  void Changed();

 private:
  struct Item {
    AnsiString S;
    TObject* O = nullptr;
  };
  void CheckIndex(int Index, bool allowEnd = false) const;
  std::vector<Item> FItems;
  bool FSorted = false;
};

enum TComponentStateFlag : unsigned {
  csLoading = 1,
  csReading = 2,
  csWriting = 4,
  csDestroying = 8,
  csDesigning = 16,
};
using TComponentState = unsigned;

enum TOperation { opInsert, opRemove };

// A named, owned object: an owner frees what it owns; components that refer to each
// other learn of each other's destruction through Notification.
class TComponent : public TPersistent {
  QUILLET_CLASS(TComponent)

 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  TPersistent* GetOwner() const override { return FOwner; }

  TComponent* Owner() const { return FOwner; }
  const AnsiString& Name() const { return FName; }
  virtual void SetName(const AnsiString& Value);
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int Index) const { return FComponents.at(static_cast<std::size_t>(Index)); }
  TComponent* FindComponent(const AnsiString& AName) const;  // without regard to case
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);

  TComponentState ComponentState() const { return FComponentState; }
  void SetDesigning(bool Value);
  // Asks for a Notification(this, opRemove) when AComponent is destroyed; mutual.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // The streaming system brackets a read with these: Loading sets csLoading, Loaded
  // clears it after all references were fixed up.
  virtual void Loading();
  virtual void Loaded();

  // The component a reader nests this one in (a control's parent); none by default.
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* Value) {}
  // The components a writer nests inside this one, in their order: by default the
  // owned components that have no parent component (those of a form).
  virtual std::vector<TComponent*> GetChildren(TComponent* Root) const;

 protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  void SetComponentStateFlag(TComponentStateFlag Flag, bool On);
  // Destroys the owned components first; derived destructors that must run before
  // their children go call it themselves.
  void DestroyComponents();

 private:
  TComponent* FOwner = nullptr;
  AnsiString FName;
  int FTag = 0;
  TComponentState FComponentState = 0;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
};

class TCollection;

// One item of a collection. The base constructor puts it into its collection, so a
// derived constructor's body already sees it counted; the base destructor takes it
// out, so during a derived destructor's body it is still counted.
class TCollectionItem : public TPersistent {
  QUILLET_CLASS(TCollectionItem)

 public:
  explicit TCollectionItem(TCollection* Collection);
  ~TCollectionItem() override;
  TCollectionItem(const TCollectionItem&) = delete;
  TCollectionItem& operator=(const TCollectionItem&) = delete;

  TCollection* Collection() const { return FCollection; }
  void SetCollection(TCollection* Value);
  int Index() const;  // -1 outside a collection
  // Moves the item to Value (the others move along) and reports a change of all items.
  virtual void SetIndex(int Value);
  int ID() const { return FID; }
  virtual AnsiString DisplayName() const { return ClassName(); }
  TPersistent* GetOwner() const override;  // the collection

 protected:
  // Reports a change to the collection: its Update(this), or Update(nullptr) when
  // AllItems; nothing outside a collection or while it is between BeginUpdate/EndUpdate.
  void Changed(bool AllItems);

 private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
  int FID = 0;
};

// The class of a collection's items: its class info's CreateItem makes one.
using TCollectionItemClass = const TClassInfo*;

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

// An owned, ordered list of items of one class.
class TCollection : public TPersistent {
  QUILLET_CLASS(TCollection)

 public:
  explicit TCollection(TCollectionItemClass ItemClass);
  ~TCollection() override;  // frees the items, without Update calls
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  TCollectionItemClass ItemClass() const { return FItemClass; }
  int Count() const { return static_cast<int>(FItems.size()); }
  // EListError "List index out of bounds (%d)" outside 0 .. Count - 1.
  TCollectionItem* Items(int Index) const;
  void SetItems(int Index, TCollectionItem* Value) { Items(Index)->Assign(Value); }
  TCollectionItem* Add();                // a new item of the item class, at the end
  TCollectionItem* Insert(int Index);    // a new item at Index
  void Delete(int Index);                // Notify(cnDeleting), then frees the item
  void Clear();
  TCollectionItem* FindItemID(int ID) const;

  // Update waits until the outermost EndUpdate, which then calls Update(nullptr).
  virtual void BeginUpdate();
  virtual void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  // Replaces the items by one new item per item of Source, each assigned from it.
  void Assign(TPersistent* Source) override;

 protected:
  // A change of Item, or of all items (and of their number) when Item is nullptr.
  virtual void Update(TCollectionItem* Item) {}
  // An item was added (after it joined), is being deleted, or leaves the collection.
  virtual void Notify(TCollectionItem* Item, TCollectionNotification Action) {}
  void Changed();  // Update(nullptr) unless updating

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* Item);
  void RemoveItem(TCollectionItem* Item);

  TCollectionItemClass FItemClass;
  std::vector<TCollectionItem*> FItems;
  int FUpdateCount = 0;
  int FNextID = 0;
};

// A collection that names an owner (the component whose property it is).
class TOwnedCollection : public TCollection {
  QUILLET_CLASS(TOwnedCollection)

 public:
  TOwnedCollection(TPersistent* AOwner, TCollectionItemClass ItemClass)
      : TCollection(ItemClass), FOwner(AOwner) {}
  TPersistent* GetOwner() const override { return FOwner; }

 private:
  TPersistent* FOwner;
};

// Classes that form resources may name. FindClass raises EClassNotFound
// "Class %s not found"; GetClass answers nullptr. Names compare without regard to case.
void RegisterClass(const TClassInfo* Info);
void RegisterClasses(std::initializer_list<const TClassInfo*> Infos);
const TClassInfo* FindClass(const AnsiString& ClassName);
const TClassInfo* GetClass(const AnsiString& ClassName);

// Comma-text helpers shared by lists and the column views of the string grid.
AnsiString CommaTextItem(const AnsiString& S);  // one item in its written form
std::vector<AnsiString> SplitCommaText(const AnsiString& Value);
// The number of items SplitCommaText finds, without building them.
int CommaTextCount(const AnsiString& Value);
AnsiString JoinCommaText(const std::vector<AnsiString>& Items);
