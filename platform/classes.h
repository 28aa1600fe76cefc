// Class-library base classes: objects with class names, persistent objects, and
// string lists with the comma-text rules the friend file and the recipient line use.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "codepage.h"

class TObject {
 public:
  virtual ~TObject() = default;
  virtual const char* ClassName() const { return "TObject"; }
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// An object whose state can be copied from another object of a class it knows.
class TPersistent : public TObject {
 public:
  const char* ClassName() const override { return "TPersistent"; }
  // Copies Source; falls back to Source->AssignTo(this), which fails with
  // EConvertError "Cannot assign a <source class> to a <this class>".
  virtual void Assign(TPersistent* Source);

 protected:
  virtual void AssignTo(TPersistent* Dest);
};

// An ordered list of strings, each with an object pointer beside it.
class TStrings : public TPersistent {
 public:
  const char* ClassName() const override { return "TStrings"; }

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

 private:
  int FUpdateCount = 0;
};

class TStringList : public TStrings {
 public:
  TStringList() = default;
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;
  const char* ClassName() const override { return "TStringList"; }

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
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  const char* ClassName() const override { return "TComponent"; }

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

// Comma-text helpers shared by lists and the column views of the string grid.
AnsiString CommaTextItem(const AnsiString& S);  // one item in its written form
std::vector<AnsiString> SplitCommaText(const AnsiString& Value);
AnsiString JoinCommaText(const std::vector<AnsiString>& Items);
