#include "typinfo.h"

#include <algorithm>

#include <map>

#include "sysutils.h"

namespace {

bool SameIdent(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

template <class T>
const T* FindNamed(const TClassInfo* c, std::vector<T> TClassInfo::*list, std::string_view name) {
  for (; c; c = c->Parent)
    for (const T& e : c->*list)
      if (SameIdent(e.Name, name)) return &e;
  return nullptr;
}

// Keyed by the upper-cased name: class names are ASCII identifiers.
std::map<AnsiString, const TClassInfo*>& Registry() {
  static std::map<AnsiString, const TClassInfo*> registry;
  return registry;
}

}  // namespace

int TEnumInfo::ValueOf(std::string_view Ident) const {
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (SameIdent(Names[i], Ident)) return static_cast<int>(i);
  return -1;
}

bool TIdentMap::ValueOf(std::string_view Ident, long long& Value) const {
  for (const auto& [name, value] : Items)
    if (SameIdent(name, Ident)) {
      Value = value;
      return true;
    }
  return false;
}

const char* TIdentMap::NameOf(long long Value) const {
  for (const auto& [name, value] : Items)
    if (value == Value) return name;
  return nullptr;
}

const TEnumInfo& BooleanEnumInfo() {
  static const TEnumInfo info{"Boolean", {"False", "True"}};
  return info;
}

bool TPropInfo::Writable() const {
  switch (Kind) {
    case tkFloat: return static_cast<bool>(SetFloat);
    case tkString:
    case tkBinary: return static_cast<bool>(SetStr);
    case tkStringList: return static_cast<bool>(SetList);
    case tkIntegerList: return static_cast<bool>(SetIntList);
    case tkClass: return static_cast<bool>(GetObject);
    case tkComponent: return static_cast<bool>(SetComponent);
    case tkMethod: return static_cast<bool>(SetMethod);
    default: return static_cast<bool>(SetOrd);
  }
}

const TPropInfo* TClassInfo::FindProp(std::string_view PropName) const {
  return FindNamed(this, &TClassInfo::Props, PropName);
}

const TFieldInfo* TClassInfo::FindField(std::string_view FieldName) const {
  return FindNamed(this, &TClassInfo::Fields, FieldName);
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view MethodName) const {
  return FindNamed(this, &TClassInfo::Methods, MethodName);
}

bool TClassInfo::InheritsFrom(const TClassInfo* Other) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c == Other) return true;
  return false;
}

std::vector<const TPropInfo*> TClassInfo::AllProps() const {
  std::vector<const TPropInfo*> out = Parent ? Parent->AllProps() : std::vector<const TPropInfo*>{};
  for (const TPropInfo& p : Props) {
    // A class publishes an inherited property again to give it its own default or
    // stored rule; it keeps its place among the inherited ones.
    auto same = std::find_if(out.begin(), out.end(),
                             [&](const TPropInfo* q) { return SameIdent(q->Name, p.Name); });
    if (same != out.end()) *same = &p;
    else out.push_back(&p);
  }
  return out;
}

void RegisterClass(const TClassInfo* Info) { Registry()[UpperCase(Info->Name)] = Info; }

void RegisterClasses(std::initializer_list<const TClassInfo*> Infos) {
  for (const TClassInfo* info : Infos) RegisterClass(info);
}

const TClassInfo* GetClass(const AnsiString& ClassName) {
  const auto it = Registry().find(UpperCase(ClassName));
  return it == Registry().end() ? nullptr : it->second;
}

const TClassInfo* FindClass(const AnsiString& ClassName) {
  if (const TClassInfo* info = GetClass(ClassName)) return info;
  throw EClassNotFound(Format("Class %s not found", ClassName.c_str()));
}
