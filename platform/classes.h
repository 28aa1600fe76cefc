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

// Comma-text helpers shared by lists and the column views of the string grid.
AnsiString CommaTextItem(const AnsiString& S);  // one item in its written form
std::vector<AnsiString> SplitCommaText(const AnsiString& Value);
AnsiString JoinCommaText(const std::vector<AnsiString>& Items);
