#include "classes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "sysutils.h"

void TPersistent::Assign(TPersistent* Source) {
  if (!Source) throw EConvertError(Format("Cannot assign a nil to a %s", ClassName()));
  Source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* Dest) {
  // Called on the source; an unknown pairing names both classes.
  throw EConvertError(Format("Cannot assign a %s to a %s", ClassName(),
                             Dest ? Dest->ClassName() : "nil"));
}

// --- TComponent --------------------------------------------------------------

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  FComponentState |= csDestroying;
  // Everyone who asked is told before anything goes away.
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    auto& back = other->FFreeNotifies;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* c = FComponents.back();
    RemoveComponent(c);
    delete c;
  }
}

void TComponent::SetName(const AnsiString& Value) { FName = Value; }

TComponent* TComponent::FindComponent(const AnsiString& AName) const {
  if (AName.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, AName)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  AComponent->FOwner = this;
  FComponents.push_back(AComponent);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
  if (it == FComponents.end()) return;
  Notification(AComponent, opRemove);
  FComponents.erase(std::find(FComponents.begin(), FComponents.end(), AComponent));
  AComponent->FOwner = nullptr;
}

void TComponent::SetDesigning(bool Value) {
  SetComponentStateFlag(csDesigning, Value);
  for (TComponent* c : FComponents) c->SetDesigning(Value);
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
    FFreeNotifies.push_back(AComponent);
  auto& other = AComponent->FFreeNotifies;
  if (std::find(other.begin(), other.end(), this) == other.end()) other.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent),
                      FFreeNotifies.end());
  auto& other = AComponent->FFreeNotifies;
  other.erase(std::remove(other.begin(), other.end(), this), other.end());
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove)
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent),
                        FFreeNotifies.end());
  // Owned components hear of each other's removal too, as references among siblings
  // are the common case (a control's PopupMenu).
  if (Operation == opRemove)
    for (TComponent* c : std::vector<TComponent*>(FComponents))
      if (c != AComponent) c->Notification(AComponent, Operation);
}

void TComponent::SetComponentStateFlag(TComponentStateFlag Flag, bool On) {
  if (On) FComponentState |= Flag;
  else FComponentState &= ~static_cast<unsigned>(Flag);
}

std::vector<TComponent*> TComponent::GetChildren(TComponent* Root) const {
  std::vector<TComponent*> out;
  if (Root != this) return out;
  for (TComponent* c : FComponents)
    if (!c->GetParentComponent()) out.push_back(c);
  return out;
}

void TComponent::Loading() { SetComponentStateFlag(csLoading, true); }

void TComponent::Loaded() { SetComponentStateFlag(csLoading, false); }

// --- comma text --------------------------------------------------------------

namespace {
bool IsSpaceOrControl(unsigned char c) { return c >= 1 && c <= ' '; }
}  // namespace

AnsiString CommaTextItem(const AnsiString& S) {
  bool quote = false;
  for (std::size_t i = 0; i < S.size() && !quote; i += CharLength(S, i)) {
    const auto c = static_cast<unsigned char>(S[i]);
    quote = IsSpaceOrControl(c) || c == ',' || c == '"';
  }
  if (!quote) return S;
  AnsiString out = "\"";
  for (std::size_t i = 0; i < S.size();) {
    const std::size_t n = CharLength(S, i);
    if (n == 1 && S[i] == '"') out += '"';
    out.append(S, i, n);
    i += n;
  }
  out += '"';
  return out;
}

AnsiString JoinCommaText(const std::vector<AnsiString>& Items) {
  if (Items.size() == 1 && Items[0].empty()) return "\"\"";
  AnsiString out;
  for (std::size_t k = 0; k < Items.size(); ++k) {
    if (k) out += ',';
    out += CommaTextItem(Items[k]);
  }
  return out;
}

namespace {

// The bytes that go on an unquoted item, one byte one character: above the blank, below
// 0x80, not a comma.
constexpr auto kPlainItemByte = [] {
  std::array<bool, 256> plain{};
  for (int c = ' ' + 1; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != ',';
  return plain;
}();

// Whether all eight bytes of W are plain item bytes (no byte below 0x21, none from 0x80
// on, no comma), so that a long run is passed a word at a time.
bool AllPlain(std::uint64_t W) {
  constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
  const std::uint64_t below = (W - ones * 0x21) & ~W & highs;
  const std::uint64_t x = W ^ (ones * ',');
  const std::uint64_t comma = (x - ones) & ~x & highs;
  return ((W & highs) | below | comma) == 0;
}

// The one reader of comma text. Item is called with each item in turn; when Build is
// false the items are only found, not assembled (Item then sees an empty text).
template <bool Build, class OnItem>
void ScanCommaText(const AnsiString& Value, OnItem&& Item) {
  // The text ends at its first NUL byte, as the list's reader always did.
  const std::size_t end = std::min(Value.find('\0'), Value.size());
  const char* const text = Value.data();
  auto at = [&](std::size_t i) -> unsigned char {
    return i < end ? static_cast<unsigned char>(text[i]) : 0;
  };
  auto skipBlanks = [&](std::size_t& i) {
    while (i < end && IsSpaceOrControl(at(i))) ++i;
  };
  AnsiString item;
  std::size_t p = 0;
  skipBlanks(p);
  while (p < end) {
    if (at(p) == '"') {
      // Runs to the lone closing quote; a doubled quote stands for one.
      item.clear();
      ++p;
      while (p < end) {
        const std::size_t n = CharLength(Value, p);
        if (n == 1 && at(p) == '"') {
          if (at(p + 1) != '"') {
            ++p;
            break;
          }
          ++p;
        }
        if constexpr (Build) item.append(Value, p, std::min(n, end - p));
        p += n;
      }
    } else {
      const std::size_t start = p;
      // A byte below 0x80 is a character of its own in every code page; the text
      // always has a NUL at end, which stops the run.
      for (;;) {
        for (std::uint64_t word; p + 8 <= end; p += 8) {
          std::memcpy(&word, text + p, 8);
          if (!AllPlain(word)) break;
        }
        while (kPlainItemByte[static_cast<unsigned char>(text[p])]) ++p;
        if (p >= end || static_cast<unsigned char>(text[p]) < 0x80) break;
        p += CharLength(Value, p);
      }
      p = std::min(p, end);
      if constexpr (Build) item.assign(text + start, p - start);
    }
    Item(item);
    skipBlanks(p);
    if (at(p) == ',') {
      if (p + 1 >= end) Item(AnsiString());  // a comma at the very end
      do ++p;
      while (p < end && IsSpaceOrControl(at(p)));
    }
  }
}

}  // namespace

std::vector<AnsiString> SplitCommaText(const AnsiString& Value) {
  std::vector<AnsiString> items;
  ScanCommaText<true>(Value, [&items](const AnsiString& S) { items.push_back(S); });
  return items;
}

int CommaTextCount(const AnsiString& Value) {
  int count = 0;
  ScanCommaText<false>(Value, [&count](const AnsiString&) { ++count; });
  return count;
}

// --- TStrings ----------------------------------------------------------------

int TStrings::Add(const AnsiString& S) {
  const int index = Count();
  Insert(index, S);
  return index;
}

int TStrings::AddObject(const AnsiString& S, TObject* O) {
  const int index = Add(S);
  PutObject(index, O);
  return index;
}

void TStrings::AddStrings(const TStrings& Strings) {
  TUpdateScope update(*this);
  for (int i = 0; i < Strings.Count(); ++i) AddObject(Strings.Get(i), Strings.GetObject(i));
}

void TStrings::Put(int Index, const AnsiString& S) {
  TObject* o = GetObject(Index);
  Delete(Index);
  Insert(Index, S);
  PutObject(Index, o);
}

int TStrings::IndexOf(const AnsiString& S) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Get(i), S)) return i;
  return -1;
}

int TStrings::IndexOfObject(TObject* O) const {
  for (int i = 0; i < Count(); ++i)
    if (GetObject(i) == O) return i;
  return -1;
}

void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  TUpdateScope update(*this);
  const AnsiString s = Get(CurIndex);
  TObject* o = GetObject(CurIndex);
  Delete(CurIndex);
  Insert(NewIndex, s);
  PutObject(NewIndex, o);
}

void TStrings::Exchange(int Index1, int Index2) {
  TUpdateScope update(*this);
  const AnsiString s = Get(Index1);
  TObject* o = GetObject(Index1);
  Put(Index1, Get(Index2));
  PutObject(Index1, GetObject(Index2));
  Put(Index2, s);
  PutObject(Index2, o);
}

bool TStrings::Equals(const TStrings& Other) const {
  if (Count() != Other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != Other.Get(i)) return false;
  return true;
}

AnsiString TStrings::Text() const {
  AnsiString out;
  for (int i = 0; i < Count(); ++i) {
    out += Get(i);
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(const AnsiString& Value) {
  TUpdateScope update(*this);
  Clear();
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < Value.size()) {
    const char c = Value[i];
    if (c == '\r' || c == '\n') {
      Add(Value.substr(start, i - start));
      if (c == '\r' && i + 1 < Value.size() && Value[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      i += CharLength(Value, i);
    }
  }
  if (start < Value.size()) Add(Value.substr(start));
}

AnsiString TStrings::CommaText() const {
  std::vector<AnsiString> items;
  items.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) items.push_back(Get(i));
  return JoinCommaText(items);
}

void TStrings::SetCommaText(const AnsiString& Value) {
  TUpdateScope update(*this);
  Clear();
  ScanCommaText<true>(Value, [this](const AnsiString& S) { Add(S); });
}

void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(TPersistent* Source) {
  if (auto* src = dynamic_cast<TStrings*>(Source)) {
    if (src == this) return;
    TUpdateScope update(*this);
    Clear();
    AddStrings(*src);
    return;
  }
  TPersistent::Assign(Source);
}

void TStrings::Error(int Index) const {
  throw EStringListError(Format("List index out of bounds (%d)", Index));
}

int TStrings::SortedIndex(const AnsiString& S) const {
  int index = 0;
  while (index < Count() && AnsiCompareText(Get(index), S) <= 0) ++index;
  return index;
}

// --- TStringList -------------------------------------------------------------

void TStringList::CheckIndex(int Index, bool allowEnd) const {
  if (Index < 0 || Index > Count() || (!allowEnd && Index == Count())) Error(Index);
}

AnsiString TStringList::Get(int Index) const {
  CheckIndex(Index);
  return FItems[static_cast<std::size_t>(Index)].S;
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index);
  return FItems[static_cast<std::size_t>(Index)].O;
}

void TStringList::Put(int Index, const AnsiString& S) {
  CheckIndex(Index);
  Changing();
  FItems[static_cast<std::size_t>(Index)].S = S;
  Changed();
}

void TStringList::PutObject(int Index, TObject* O) {
  CheckIndex(Index);
  Changing();
  FItems[static_cast<std::size_t>(Index)].O = O;
  Changed();
}

int TStringList::Add(const AnsiString& S) {
  if (!FSorted) return TStrings::Add(S);
  const auto it = std::lower_bound(FItems.begin(), FItems.end(), S,
                                   [](const Item& a, const AnsiString& b) {
                                     return CompareText(a.S, b) < 0;
                                   });
  const int index = static_cast<int>(it - FItems.begin());
  Changing();
  FItems.insert(it, Item{S, nullptr});
  Changed();
  return index;
}

void TStringList::Insert(int Index, const AnsiString& S) {
  CheckIndex(Index, true);
  Changing();
  FItems.insert(FItems.begin() + Index, Item{S, nullptr});
  Changed();
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  Changing();
  FItems.erase(FItems.begin() + Index);
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  Changing();
  FItems.clear();
  Changed();
}

void TStringList::Sort() {
  Changing();
  std::stable_sort(FItems.begin(), FItems.end(), [](const Item& a, const Item& b) {
    return CompareText(a.S, b.S) < 0;
  });
  Changed();
}

void TStringList::SetSorted(bool Value) {
  if (Value == FSorted) return;
  if (Value) Sort();
  FSorted = Value;
}

void TStringList::SetUpdateState(bool Updating) {
  if (Updating) Changing();
  else Changed();
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}
