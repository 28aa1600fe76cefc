// Published property tables: what the form reader and writer know of a class.
//
// A streamable class puts QUILLET_CLASS(Name) at the top of its body (it declares the
// static class info and overrides ClassType/ClassName) and defines the table in its .cpp:
//
//   enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
//   QUILLET_ENUM_INFO(TAlign, "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient");
//
//   class TButton : public TWinControl {
//     QUILLET_CLASS(TButton)
//    public:
//     explicit TButton(TComponent* AOwner);   // a component class gets a creator from it
//     ...
//     TNotifyEvent OnClick;
//   };
//
//   // buttons.cpp
//   const TClassInfo& TButton::StaticClassInfo() {
//     static const TClassInfo info = MakeClassInfo<TButton, TWinControl>({
//         Prop("Caption", &TButton::Caption, &TButton::SetCaption),    // '' is not written
//         Prop("Left", &TButton::Left, &TButton::SetLeft),              // no default: always
//         Prop("Default", &TButton::Default, &TButton::SetDefault, false),
//         Prop("Align", &TButton::Align, &TButton::SetAlign, alNone),   // enum by its names
//         Prop("Color", &TButton::Color, &TButton::SetColor, clBtnFace).Idents(&ColorIdents),
//         SetProp<TAnchorKind>("Anchors", &TButton::Anchors, &TButton::SetAnchors, 3),
//         Prop("Font", &TButton::Font).Stored(&TButton::IsFontStored),  // owned sub-object
//         Prop("PopupMenu", &TButton::PopupMenu, &TButton::SetPopupMenu),  // reference
//         Prop("OnClick", &TButton::OnClick),                           // event member
//     });
//     return info;
//   }
//   QUILLET_REGISTER_CLASS(TButton);   // FindClass("TButton") finds it
//
// A set is an unsigned integer whose bit n holds enum value n (Anchors above defaults
// to [akLeft, akTop]); SetProp without a default writes it always, [] too.
//
// A form also publishes its component fields and the methods its resource wires:
//
//   static const TClassInfo info = MakeClassInfo<TMyForm, TForm>(
//       {}, {Field("Memo1", &TMyForm::Memo1)},
//       {Method("Button1Click", &TMyForm::Button1Click)});
//
// The writer names an event by the published method it calls: one the reader wired,
// or one bound in code with BindMethod; any other assignment is not written.
//
// The kind of a property follows from its getter's type: bool and enums with an
// EnumInfoOf (QUILLET_ENUM_INFO) are enumerations, other integers are integers, double
// is a float, AnsiString a string, char a char, a pointer to a TComponent a reference
// (fixed up after the whole resource), a pointer or reference to another TPersistent an
// owned sub-object (read through its own properties; a TCollection as `< item ... end >`),
// std::function an event, std::vector<AnsiString> a string list, std::vector<int> a list
// of numbers (left out when empty, like the string list). Getters and setters
// are member functions (or data members; a lambda when the class is named, as in
// Prop<TStrings>(...)); the setter may be left out for sub-objects and data members.
#pragma once

#include <any>
#include <climits>
#include <limits>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "classes.h"

enum TTypeKind {
  tkInteger,
  tkChar,
  tkEnumeration,  // bool too
  tkFloat,
  tkString,
  tkSet,          // of an enumeration; bit n holds value n
  tkClass,        // an owned sub-object
  tkComponent,    // a reference to a component
  tkMethod,       // an event
  tkBinary,       // bytes, written as hexadecimal
  tkStringList,   // the lines of a TStrings: ( 'a' 'b' )
  tkIntegerList,  // numbers kept beside the properties: ColWidths = ( 64 24 )
};

// The names of an enumeration, by value from 0.
struct TEnumInfo {
  const char* Name;
  std::vector<const char*> Names;
  int ValueOf(std::string_view Ident) const;  // -1 when none; without regard to case
};

// Named values of an integer property (colours, cursors, charsets).
struct TIdentMap {
  std::vector<std::pair<const char*, long long>> Items;
  bool ValueOf(std::string_view Ident, long long& Value) const;
  const char* NameOf(long long Value) const;  // nullptr when none
};

// False, True: the names of a bool property.
const TEnumInfo& BooleanEnumInfo();

// Declares the names of an enumeration (at namespace scope, after the enum).
#define QUILLET_ENUM_INFO(Enum, ...)                            \
  inline const TEnumInfo& EnumInfoOf(Enum) {                    \
    static const TEnumInfo info{#Enum, {__VA_ARGS__}};          \
    return info;                                                \
  }

struct TPropInfo {
  std::string Name;
  TTypeKind Kind = tkInteger;
  const TEnumInfo* Enum = nullptr;     // tkEnumeration, tkSet
  const TIdentMap* IdentMap = nullptr; // tkInteger: named values
  // tkInteger, tkChar: the values the property's type holds.
  long long MinValue = LLONG_MIN;
  long long MaxValue = LLONG_MAX;
  // tkClass, tkComponent: the declared class of the value.
  const TClassInfo& (*ValueClass)() = nullptr;

  // Accessors by kind; the object is always of the class whose table holds the entry.
  std::function<long long(TPersistent*)> GetOrd;       // integer, char, enum, set
  std::function<void(TPersistent*, long long)> SetOrd;
  std::function<double(TPersistent*)> GetFloat;
  std::function<void(TPersistent*, double)> SetFloat;
  std::function<AnsiString(TPersistent*)> GetStr;      // string, binary
  std::function<void(TPersistent*, const AnsiString&)> SetStr;
  std::function<std::vector<AnsiString>(TPersistent*)> GetList;
  std::function<void(TPersistent*, const std::vector<AnsiString>&)> SetList;
  std::function<std::vector<int>(TPersistent*)> GetIntList;
  std::function<void(TPersistent*, const std::vector<int>&)> SetIntList;
  std::function<TPersistent*(TPersistent*)> GetObject; // sub-object or referenced component
  // A reference; false when the component is not of the declared class.
  std::function<bool(TPersistent*, TComponent*)> SetComponent;
  // An event: its std::function inside a std::any; setting false when the value is of
  // another std::function type (an empty std::any clears the event).
  std::function<std::any(TPersistent*)> GetMethod;
  std::function<bool(TPersistent*, const std::any&)> SetMethod;

  bool HasDefault = false;  // ordinal and float: written only when it differs
  long long OrdDefault = 0;
  double FloatDefault = 0;
  std::function<bool(TPersistent*)> IsStored;  // empty: stored

  bool Writable() const;

  // Chained after Prop(...).
  TPropInfo Idents(const TIdentMap* Map) && {
    IdentMap = Map;
    return std::move(*this);
  }
  TPropInfo Stored(bool Always) && {
    IsStored = [Always](TPersistent*) { return Always; };
    return std::move(*this);
  }
  template <class C>
  TPropInfo Stored(bool (C::*Fn)() const) && {
    IsStored = [Fn](TPersistent* o) { return (static_cast<C*>(o)->*Fn)(); };
    return std::move(*this);
  }
};

// A component field of a form, set when the reader creates the child of that name.
struct TFieldInfo {
  std::string Name;
  const TClassInfo& (*FieldClass)() = nullptr;
  std::function<bool(TComponent* Root, TComponent* Value)> Set;  // false: wrong class
};

// A published method of a form, wired by name to the events of its resource.
struct TMethodInfo {
  std::string Name;
  // The method bound to Root, as the std::function of its own signature.
  std::function<std::any(TComponent* Root)> Bind;
  // True when Event (as GetMethod gives it) calls this method of Root.
  std::function<bool(const std::any& Event, const TComponent* Root)> Calls;
};

struct TClassInfo {
  std::string Name;
  const TClassInfo* Parent = nullptr;
  TComponent* (*CreateComponent)(TComponent* Owner) = nullptr;         // components
  TCollectionItem* (*CreateItem)(TCollection* Collection) = nullptr;  // collection items
  std::vector<TPropInfo> Props;  // this class's own, in published order
  std::vector<TFieldInfo> Fields;
  std::vector<TMethodInfo> Methods;

  // These look in the parents too, without regard to case.
  const TPropInfo* FindProp(std::string_view PropName) const;
  const TFieldInfo* FindField(std::string_view FieldName) const;
  const TMethodInfo* FindMethod(std::string_view MethodName) const;
  bool InheritsFrom(const TClassInfo* Other) const;
  // The parents' properties first, then this class's.
  std::vector<const TPropInfo*> AllProps() const;
};

// Registers a class for FindClass from a .cpp at namespace scope.
#define QUILLET_REGISTER_CLASS(Class)                                        \
  [[maybe_unused]] static const bool quillet_registered_##Class = [] {      \
    RegisterClass(&Class::StaticClassInfo());                               \
    return true;                                                             \
  }()

// --- building the tables -------------------------------------------------------------

namespace typinfo_detail {

template <class M>
struct MemberClass {};
template <class C, class T>
struct MemberClass<T C::*> {
  using Type = C;
};

// The object a getter works on: the named class, else the getter's own class.
template <class C, class Get>
struct ObjectOfT {
  using Type = C;
};
template <class Get>
struct ObjectOfT<void, Get> {
  using Type = typename MemberClass<Get>::Type;
};
template <class C, class Get>
using ObjectOf = typename ObjectOfT<C, Get>::Type;

template <class T>
struct IsFunction : std::false_type {};
template <class Sig>
struct IsFunction<std::function<Sig>> : std::true_type {};

template <class T>
concept HasEnumInfo = requires(T v) { EnumInfoOf(v); };

template <class Obj, class Get>
decltype(auto) Read(TPersistent* o, const Get& get) {
  return std::invoke(get, *static_cast<Obj*>(o));
}

template <class Obj, class V, class Get, class Set>
void Write(TPersistent* o, const Get& get, const Set& set, V&& v) {
  if constexpr (std::is_null_pointer_v<Set>)
    std::invoke(get, *static_cast<Obj*>(o)) = std::forward<V>(v);
  else
    std::invoke(set, *static_cast<Obj*>(o), std::forward<V>(v));
}

template <class Get, class Set>
constexpr bool kWritable =
    !std::is_null_pointer_v<Set> || std::is_member_object_pointer_v<Get>;

template <class T>
const TClassInfo& StaticInfoOf() {
  return T::StaticClassInfo();
}

// Kind and accessors of a property whose getter gives a V.
template <class Obj, class Get, class Set>
TPropInfo MakeProp(const char* Name, Get get, Set set) {
  using R = std::invoke_result_t<Get, Obj&>;
  using V = std::remove_cvref_t<R>;
  constexpr bool writable = kWritable<Get, Set>;
  TPropInfo p;
  p.Name = Name;
  if constexpr (std::is_same_v<V, AnsiString>) {
    p.Kind = tkString;
    p.GetStr = [get](TPersistent* o) { return AnsiString(Read<Obj>(o, get)); };
    if constexpr (writable) {
      p.SetStr = [get, set](TPersistent* o, const AnsiString& v) { Write<Obj>(o, get, set, v); };
    }
  } else if constexpr (std::is_same_v<V, std::vector<AnsiString>>) {
    p.Kind = tkStringList;
    p.GetList = [get](TPersistent* o) { return std::vector<AnsiString>(Read<Obj>(o, get)); };
    if constexpr (writable) {
      p.SetList = [get, set](TPersistent* o, const std::vector<AnsiString>& v) {
        Write<Obj>(o, get, set, v);
      };
    }
  } else if constexpr (std::is_same_v<V, std::vector<int>>) {
    p.Kind = tkIntegerList;
    p.GetIntList = [get](TPersistent* o) { return std::vector<int>(Read<Obj>(o, get)); };
    if constexpr (writable) {
      p.SetIntList = [get, set](TPersistent* o, const std::vector<int>& v) {
        Write<Obj>(o, get, set, v);
      };
    }
  } else if constexpr (IsFunction<V>::value) {
    p.Kind = tkMethod;
    p.GetMethod = [get](TPersistent* o) { return std::any(V(Read<Obj>(o, get))); };
    if constexpr (writable) {
      p.SetMethod = [get, set](TPersistent* o, const std::any& a) {
        if (!a.has_value()) {
          Write<Obj>(o, get, set, V());
          return true;
        }
        const V* f = std::any_cast<V>(&a);
        if (!f) return false;
        Write<Obj>(o, get, set, *f);
        return true;
      };
    }
  } else if constexpr (std::is_floating_point_v<V>) {
    p.Kind = tkFloat;
    p.GetFloat = [get](TPersistent* o) { return static_cast<double>(Read<Obj>(o, get)); };
    if constexpr (writable) {
      p.SetFloat = [get, set](TPersistent* o, double v) {
        Write<Obj>(o, get, set, static_cast<V>(v));
      };
    }
  } else if constexpr (std::is_same_v<V, bool> || std::is_enum_v<V> ||
                       std::is_integral_v<V>) {
    if constexpr (std::is_same_v<V, bool>) {
      p.Kind = tkEnumeration;
      p.Enum = &BooleanEnumInfo();
    } else if constexpr (std::is_enum_v<V>) {
      static_assert(HasEnumInfo<V>, "declare the enum's names with QUILLET_ENUM_INFO");
      p.Kind = tkEnumeration;
      p.Enum = &EnumInfoOf(V{});
    } else {
      p.Kind = std::is_same_v<V, char> ? tkChar : tkInteger;
      // A character is a byte of the code page, whatever the sign of char.
      using Limits = std::numeric_limits<std::conditional_t<std::is_same_v<V, char>, unsigned char, V>>;
      p.MinValue = static_cast<long long>(Limits::min());
      p.MaxValue = Limits::max() > static_cast<unsigned long long>(LLONG_MAX)
                       ? LLONG_MAX
                       : static_cast<long long>(Limits::max());
    }
    p.GetOrd = [get](TPersistent* o) { return static_cast<long long>(Read<Obj>(o, get)); };
    if constexpr (writable) {
      p.SetOrd = [get, set](TPersistent* o, long long v) {
        Write<Obj>(o, get, set, static_cast<V>(v));
      };
    }
  } else if constexpr (std::is_pointer_v<V> &&
                       std::is_base_of_v<TComponent, std::remove_cv_t<std::remove_pointer_t<V>>>) {
    using T = std::remove_cv_t<std::remove_pointer_t<V>>;
    p.Kind = tkComponent;
    p.ValueClass = &StaticInfoOf<T>;
    p.GetObject = [get](TPersistent* o) -> TPersistent* {
      return const_cast<T*>(Read<Obj>(o, get));
    };
    if constexpr (writable) {
      p.SetComponent = [get, set](TPersistent* o, TComponent* c) {
        T* t = dynamic_cast<T*>(c);
        if (c && !t) return false;
        Write<Obj>(o, get, set, t);
        return true;
      };
    }
  } else if constexpr (std::is_pointer_v<V> &&
                       std::is_base_of_v<TPersistent, std::remove_pointer_t<V>>) {
    using T = std::remove_cv_t<std::remove_pointer_t<V>>;
    p.Kind = tkClass;
    p.ValueClass = &StaticInfoOf<T>;
    p.GetObject = [get](TPersistent* o) -> TPersistent* {
      return const_cast<T*>(Read<Obj>(o, get));
    };
  } else if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<TPersistent, V>) {
    p.Kind = tkClass;
    p.ValueClass = &StaticInfoOf<V>;
    p.GetObject = [get](TPersistent* o) -> TPersistent* {
      return const_cast<V*>(&Read<Obj>(o, get));
    };
  } else {
    static_assert(sizeof(V) == 0, "no property kind for this getter type");
  }
  return p;
}

template <class D>
void SetDefault(TPropInfo& p, D def) {
  p.HasDefault = true;
  if constexpr (std::is_floating_point_v<D>) {
    p.FloatDefault = def;
    p.OrdDefault = static_cast<long long>(def);
  } else {
    p.OrdDefault = static_cast<long long>(def);
    p.FloatDefault = static_cast<double>(p.OrdDefault);
  }
}

template <class R, class Ret, class... Args>
struct BoundMethod {
  R* Root;
  Ret (R::*Fn)(Args...);
  Ret operator()(Args... a) const { return (Root->*Fn)(std::forward<Args>(a)...); }
};

}  // namespace typinfo_detail

// A property without a default (always written, strings only when not empty).
template <class C = void, class Get, class Set = std::nullptr_t>
TPropInfo Prop(const char* Name, Get get, Set set = nullptr) {
  return typinfo_detail::MakeProp<typinfo_detail::ObjectOf<C, Get>>(Name, get, set);
}

// A property written only when its value differs from Default.
template <class C = void, class Get, class Set, class D>
TPropInfo Prop(const char* Name, Get get, Set set, D Default) {
  TPropInfo p = typinfo_detail::MakeProp<typinfo_detail::ObjectOf<C, Get>>(Name, get, set);
  typinfo_detail::SetDefault(p, Default);
  return p;
}

// A set of the enumeration E held as bits of an unsigned integer (bit n = value n),
// without a default (always written, [] too) or with one.
template <class E, class C = void, class Get, class Set>
TPropInfo SetProp(const char* Name, Get get, Set set) {
  TPropInfo p = typinfo_detail::MakeProp<typinfo_detail::ObjectOf<C, Get>>(Name, get, set);
  p.Kind = tkSet;
  p.Enum = &EnumInfoOf(E{});
  return p;
}
template <class E, class C = void, class Get, class Set>
TPropInfo SetProp(const char* Name, Get get, Set set, unsigned long long Default) {
  TPropInfo p = SetProp<E, C>(Name, get, set);
  typinfo_detail::SetDefault(p, Default);
  return p;
}

// Bytes (an AnsiString of any content), written as hexadecimal; left out when empty.
template <class C = void, class Get, class Set>
TPropInfo BinaryProp(const char* Name, Get get, Set set) {
  TPropInfo p = typinfo_detail::MakeProp<typinfo_detail::ObjectOf<C, Get>>(Name, get, set);
  p.Kind = tkBinary;
  return p;
}

template <class R, class T>
TFieldInfo Field(const char* Name, T* R::*Member) {
  return {Name, &typinfo_detail::StaticInfoOf<T>, [Member](TComponent* root, TComponent* c) {
            T* t = dynamic_cast<T*>(c);
            if (!t) return false;
            static_cast<R*>(root)->*Member = t;
            return true;
          }};
}

template <class R, class Ret, class... Args>
TMethodInfo Method(const char* Name, Ret (R::*Fn)(Args...)) {
  using Bound = typinfo_detail::BoundMethod<R, Ret, Args...>;
  using F = std::function<Ret(Args...)>;
  return {Name,
          [Fn](TComponent* root) { return std::any(F(Bound{static_cast<R*>(root), Fn})); },
          [Fn](const std::any& event, const TComponent* root) {
            const F* f = std::any_cast<F>(&event);
            const Bound* b = f ? f->template target<Bound>() : nullptr;
            return b && b->Root == root && b->Fn == Fn;
          }};
}

// A published method bound to Root as an event value that the writer names, as if
// the resource had wired it: Button1->OnClick = BindMethod(this, &TMyForm::Button1Click).
template <class R, class Ret, class... Args>
std::function<Ret(Args...)> BindMethod(R* Root, Ret (R::*Fn)(Args...)) {
  return typinfo_detail::BoundMethod<R, Ret, Args...>{Root, Fn};
}

// The class info of T with Parent's as its parent; the creator comes from T's
// constructor: T(TComponent* Owner) for components, T(TCollection*) for items.
template <class T, class Parent>
TClassInfo MakeClassInfo(std::vector<TPropInfo> Props, std::vector<TFieldInfo> Fields = {},
                         std::vector<TMethodInfo> Methods = {}) {
  TClassInfo c;
  c.Name = T::StaticClassName;
  if constexpr (!std::is_void_v<Parent>) c.Parent = &Parent::StaticClassInfo();
  if constexpr (!std::is_abstract_v<T>) {
    if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>)
      c.CreateComponent = [](TComponent* owner) -> TComponent* { return new T(owner); };
    if constexpr (std::is_base_of_v<TCollectionItem, T> &&
                  std::is_constructible_v<T, TCollection*>)
      c.CreateItem = [](TCollection* col) -> TCollectionItem* { return new T(col); };
  }
  c.Props = std::move(Props);
  c.Fields = std::move(Fields);
  c.Methods = std::move(Methods);
  return c;
}
