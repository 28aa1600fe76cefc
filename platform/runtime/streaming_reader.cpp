// Reading a text form resource into live components.
#include <algorithm>
#include <climits>
#include <unordered_map>

#include "streaming.h"
#include "streaming_parser.h"
#include "sysutils.h"
#include "typinfo.h"

namespace {

// Pure ASCII has the same bytes in both encodings, so it skips the conversion.
AnsiString ToAnsi(const std::string& utf8) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? utf8 : Utf8ToAnsi(utf8);
}

// A failure at a line; Read frames it with where the reader was.
struct TReadError {
  AnsiString Message;
  int Line;
  // Makes Raise throw EClassNotFound instead of EReadError, so a caller can tell a missing class
  // from other failures.
  bool ClassNotFound = false;
};

// Reads the resource by recursive descent, in one pass over the tokens. Components are created and
// plain values set as they are met, while component references and events are queued, since they
// may concern components further down the text. Once the text is used up, Read works off the two
// queues and then calls Loaded. Errors travel as TReadError up to Read, which adds the path and
// the resource name.
class TFormReader {
 public:
  TFormReader(TComponent* Root, std::string_view Text, const AnsiString& ResourceName)
      : FRoot(Root), FParser(Text), FResourceName(ResourceName) {}

  void Read();

 private:
  // A component reference waiting for its target to exist. Path and Line are those of the
  // property, so that a failure found after the pass is still reported where the reference was
  // written.
  struct Fixup {
    TPersistent* Instance;
    const TPropInfo* Prop;
    AnsiString Name;
    AnsiString Path;
    int Line;
  };
  // An event named by the resource, wired once the whole resource is read, so that no
  // handler runs while the form is still being read (a setter that fires an event
  // would otherwise run it on a form whose later controls do not exist yet).
  struct EventFixup {
    TPersistent* Instance;
    // Points at the caller's property description instead of copying it, so that description has
    // to stay in place until Read is done.
    const TPropInfo* Prop;
    const TMethodInfo* Method;  // nullptr for nil
    AnsiString Path;
    int Line;
  };

  void ReadObject(TComponent* Parent, bool IsRoot);
  void ReadHeader(AnsiString& Name, AnsiString& ClassName);
  TComponent* CreateChild(const AnsiString& Name, const AnsiString& ClassName, int Line);
  const TClassInfo* FindChildClass(const AnsiString& ClassName) const;
  void ReadProperty(TPersistent* Instance, const AnsiString& Path);
  void ReadValue(TPersistent* Instance, const TPropInfo& Prop, const AnsiString& Path);
  void ReadOrdinal(TPersistent* Instance, const TPropInfo& Prop);
  void ReadCollection(TCollection* Collection, const AnsiString& Path);
  void ReadEvent(TPersistent* Instance, const TPropInfo& Prop);
  void FixupReferences();
  void FixupEvents();

  AnsiString ExpectIdent();
  void Expect(char Symbol);
  [[noreturn]] void Fail(const AnsiString& Message) const { FailAt(FParser.Line(), Message); }
  [[noreturn]] static void FailAt(int Line, const AnsiString& Message) {
    throw TReadError{Message, Line};
  }
  // "Invalid property value <the token>".
  [[noreturn]] void FailValue() const;
  [[noreturn]] void Raise(const AnsiString& Path, const TReadError& E) const;

  TComponent* FRoot;
  TFormParser FParser;
  AnsiString FResourceName;
  AnsiString FPath;  // where the reader is, for messages: "Form1.Button1.Font.Name"
  // In order of creation: the root first, and a parent before its children. Loaded is called in
  // the same order.
  std::vector<TComponent*> FLoaded;
  std::vector<Fixup> FFixups;
  std::vector<EventFixup> FEvents;
};

void TFormReader::Raise(const AnsiString& Path, const TReadError& E) const {
  const AnsiString where = FResourceName.empty()
                               ? Format("line %d", E.Line)
                               : Format("%s, line %d", FResourceName.c_str(), E.Line);
  const AnsiString text =
      Format("Error reading %s: %s (%s)", Path.c_str(), E.Message.c_str(), where.c_str());
  if (E.ClassNotFound) throw EClassNotFound(text);
  throw EReadError(text);
}

void TFormReader::FailValue() const {
  // The token is a view with no terminating zero, hence the %.*s with its length. It is empty at
  // the end of the text, where there is nothing to quote.
  const std::string_view t = FParser.TokenText();
  Fail(t.empty() ? AnsiString("Invalid property value")
                 : Format("Invalid property value %.*s", static_cast<int>(t.size()), t.data()));
}

AnsiString TFormReader::ExpectIdent() {
  if (FParser.Token() != tokIdent)
    Fail(Format("Identifier expected but '%.*s' found", static_cast<int>(FParser.TokenText().size()),
                FParser.TokenText().data()));
  // Copied before Next, which moves the bounds that Ident() is cut from.
  AnsiString s(FParser.Ident());
  FParser.Next();
  return s;
}

void TFormReader::Expect(char Symbol) {
  if (!FParser.IsSymbol(Symbol)) {
    const std::string_view t = FParser.TokenText();
    Fail(t.empty() ? Format("'%c' expected but end of file found", Symbol)
                   : Format("'%c' expected but '%.*s' found", Symbol, static_cast<int>(t.size()),
                            t.data()));
  }
  FParser.Next();
}

void TFormReader::Read() {
  FPath = FRoot->Name().empty() ? AnsiString(FRoot->ClassName()) : FRoot->Name();
  try {
    try {
      FParser.Next();
      ReadObject(nullptr, true);
      if (FParser.Token() != tokEOF) Fail("End of file expected");
    } catch (const TFormSyntaxError& e) {
      // The parser knows only its line; as a TReadError its failure gets the same path and frame
      // as the reader's own.
      throw TReadError{e.Message, e.Line};
    }
    // References come before events, so a setter that fires an event while a reference is assigned
    // does not yet reach a handler named by this resource.
    FixupReferences();
    FixupEvents();
  } catch (const TReadError& e) {
    Raise(FPath, e);
  }
  // Reached only when the whole resource was read and both queues were worked off, so Loaded sees
  // references and handlers in place.
  for (TComponent* c : FLoaded) c->Loaded();
}

void TFormReader::ReadHeader(AnsiString& Name, AnsiString& ClassName) {
  if (!FParser.IsIdent("object")) Fail("'object' expected");
  FParser.Next();
  // Whether the first identifier is a name or a class shows only at the colon. "object Button1:
  // TButton" moves Button1 over to Name; "object TButton" leaves Name empty.
  ClassName = ExpectIdent();
  if (FParser.IsSymbol(':')) {
    FParser.Next();
    Name = ClassName;
    ClassName = ExpectIdent();
  }
}

// Reads one object from its 'object' up to and including its 'end'. Properties come first and
// nested objects after them; a property behind a nested object fails with "'end' expected".
void TFormReader::ReadObject(TComponent* Parent, bool IsRoot) {
  // Kept before ReadHeader moves on, so a wrong or unknown class is reported at the line of
  // 'object'.
  const int line = FParser.Line();
  AnsiString name, className;
  ReadHeader(name, className);
  FPath = name.empty() ? className : name;
  TComponent* instance;
  if (IsRoot) {
    bool fits = false;
    // The class in the text may be the root's own or one of its ancestors, so a resource of a
    // parent class can be read into a descendant.
    for (const TClassInfo* c = FRoot->ClassType(); c && !fits; c = c->Parent)
      fits = SameText(c->Name, className);
    if (!fits)
      throw TReadError{Format("The resource is of class %s, not %s", className.c_str(),
                              FRoot->ClassName()),
                       line};
    instance = FRoot;
    FRoot->Loading();
    FLoaded.push_back(FRoot);
    if (!name.empty() && name != FRoot->Name()) FRoot->SetName(name);
    FPath = FRoot->Name().empty() ? className : FRoot->Name();
  } else {
    instance = CreateChild(name, className, line);
    // The parent is set before the properties are read, so their setters already run with it in
    // place.
    instance->SetParentComponent(Parent);
  }
  // A copy, because nested reads overwrite FPath. It is put back after each of them, so that a
  // later error names this object and not the last thing read inside it.
  const AnsiString path = FPath;
  while (!FParser.IsIdent("end") && !FParser.IsIdent("object")) {
    if (FParser.Token() == tokEOF) Fail("'end' expected but end of file found");
    ReadProperty(instance, path);
    FPath = path;
  }
  while (FParser.IsIdent("object")) {
    ReadObject(instance, false);
    FPath = path;
  }
  if (!FParser.IsIdent("end")) Fail("'end' expected");
  FParser.Next();
}

// The names are compared without regard to case, from the root's class up through its ancestors.
// GetClass is asked only when no field has the class, and its answer may be null, which
// CreateChild reports.
const TClassInfo* TFormReader::FindChildClass(const AnsiString& ClassName) const {
  // The classes of the root's fields first: a form names what it holds.
  for (const TClassInfo* c = FRoot->ClassType(); c; c = c->Parent)
    for (const TFieldInfo& f : c->Fields)
      if (SameText(f.FieldClass().Name, ClassName)) return &f.FieldClass();
  return GetClass(ClassName);
}

TComponent* TFormReader::CreateChild(const AnsiString& Name, const AnsiString& ClassName,
                                     int Line) {
  const TClassInfo* info = FindChildClass(ClassName);
  if (!info) throw TReadError{Format("Class %s not found", ClassName.c_str()), Line, true};
  if (!info->CreateComponent)
    throw TReadError{Format("Cannot create an instance of class %s", ClassName.c_str()), Line};
  TComponent* c = info->CreateComponent(FRoot);
  // Comes before the name and the properties are set, so the component knows during those calls
  // that it is being read.
  c->Loading();
  FLoaded.push_back(c);
  if (!Name.empty()) {
    c->SetName(Name);
    // A field of the root with the component's name is pointed at it. A component without such a
    // field is fine; a field of an unsuited class makes Set return false and the read fail.
    if (const TFieldInfo* field = FRoot->ClassType()->FindField(Name))
      if (!field->Set(FRoot, c))
        throw TReadError{Format("Field %s is of class %s, not %s", Name.c_str(),
                                field->FieldClass().Name.c_str(), ClassName.c_str()),
                         Line};
  }
  return c;
}

void TFormReader::ReadProperty(TPersistent* Instance, const AnsiString& Path) {
  // Font.Name: each name but the last is an owned sub-object.
  AnsiString name = ExpectIdent();
  AnsiString fullPath = Path + "." + name;
  TPersistent* target = Instance;
  const TPropInfo* prop = target->ClassType()->FindProp(name);
  // For Font.Name = 'Arial' the first lookup finds Font; at the dot target becomes the font
  // object, and Name is then looked up in that object's class. ReadValue thus gets the innermost
  // object, not Instance.
  while (FParser.IsSymbol('.')) {
    FPath = fullPath;
    if (!prop) Fail(Format("Property %s does not exist", name.c_str()));
    // The kind is tested first, as GetObject is meant for tkClass here. The assignment steps down
    // into the sub-object, and a null one ends the read.
    if (prop->Kind != tkClass || !(target = prop->GetObject(target)))
      Fail(Format("Property %s has no properties", name.c_str()));
    FParser.Next();
    name = ExpectIdent();
    fullPath += "." + name;
    prop = target->ClassType()->FindProp(name);
  }
  FPath = fullPath;
  if (!prop) Fail(Format("Property %s does not exist", name.c_str()));
  Expect('=');
  ReadValue(target, *prop, fullPath);
}

void TFormReader::ReadValue(TPersistent* Instance, const TPropInfo& Prop,
                            const AnsiString& Path) {
  const int line = FParser.Line();
  // A tkClass property needs no setter, since its object is changed in place.
  if (Prop.Kind != tkClass && !Prop.Writable())
    Fail(Format("Property %s is read-only", Prop.Name.c_str()));
  // Catches what setters throw. TReadError and TFormSyntaxError do not derive from Exception, so
  // they pass through with their own line.
  try {
    switch (Prop.Kind) {
      case tkInteger:
      case tkChar:
      case tkEnumeration:
      case tkSet:
        ReadOrdinal(Instance, Prop);
        return;
      case tkFloat: {
        double v;
        if (FParser.Token() == tokFloat) v = FParser.Float();
        else if (FParser.Token() == tokInteger) v = static_cast<double>(FParser.Integer());
        else FailValue();
        FParser.Next();
        Prop.SetFloat(Instance, v);
        return;
      }
      case tkString: {
        if (FParser.Token() != tokString) FailValue();
        // Taken before Next, which reuses the same buffer if the following token is a string.
        AnsiString v = ToAnsi(FParser.Utf8());
        FParser.Next();
        Prop.SetStr(Instance, v);
        return;
      }
      case tkBinary: {
        if (!FParser.IsSymbol('{')) FailValue();
        Prop.SetStr(Instance, FParser.ReadBinary());
        return;
      }
      case tkStringList: {
        Expect('(');
        std::vector<AnsiString> lines;
        // The strings stand one after another with no separator; a '+' would join two into one
        // entry. The list is set in one call at the end, and () sets an empty one.
        while (!FParser.IsSymbol(')')) {
          if (FParser.Token() != tokString) FailValue();
          lines.push_back(ToAnsi(FParser.Utf8()));
          FParser.Next();
        }
        FParser.Next();
        Prop.SetList(Instance, lines);
        return;
      }
      case tkIntegerList: {
        Expect('(');
        std::vector<int> numbers;
        while (!FParser.IsSymbol(')')) {
          if (FParser.Token() != tokInteger) FailValue();
          // Tokens carry 64 bits but the list holds int: 3000000000 is a valid token and would be
          // cut down by the cast.
          if (FParser.Integer() < INT_MIN || FParser.Integer() > INT_MAX)
            Fail("Integer out of range");
          numbers.push_back(static_cast<int>(FParser.Integer()));
          FParser.Next();
        }
        FParser.Next();
        Prop.SetIntList(Instance, numbers);
        return;
      }
      case tkClass: {
        // Only a collection can stand behind '='. Other sub-objects are reached through dotted
        // names in ReadProperty.
        auto* collection = dynamic_cast<TCollection*>(Prop.GetObject(Instance));
        if (!collection || !FParser.IsSymbol('<')) FailValue();
        FParser.Next();
        ReadCollection(collection, Path);
        return;
      }
      case tkComponent: {
        // nil needs no lookup and is set at once; a name waits for FixupReferences.
        if (FParser.IsIdent("nil")) {
          FParser.Next();
          Prop.SetComponent(Instance, nullptr);
          return;
        }
        AnsiString name = ExpectIdent();
        while (FParser.IsSymbol('.')) {
          FParser.Next();
          name += "." + ExpectIdent();
        }
        FFixups.push_back({Instance, &Prop, name, Path, line});
        return;
      }
      case tkMethod:
        ReadEvent(Instance, Prop);
        return;
    }
  } catch (const Exception& e) {
    // A setter refused the value: the same frame as the reader's own errors.
    throw TReadError{e.Message(), line};
  }
}

void TFormReader::ReadOrdinal(TPersistent* Instance, const TPropInfo& Prop) {
  long long v = 0;
  if (Prop.Kind == tkSet) {
    Expect('[');
    while (!FParser.IsSymbol(']')) {
      const int bit = FParser.Token() == tokIdent ? Prop.Enum->ValueOf(FParser.Ident()) : -1;
      if (bit < 0) FailValue();
      FParser.Next();
      // One bit for each name: names with the ordinals 0 and 2 give 1 | 4 = 5, and [] gives 0.
      v |= 1LL << bit;
      if (FParser.IsSymbol(',')) FParser.Next();
      else if (!FParser.IsSymbol(']')) Fail("']' expected");
    }
    FParser.Next();
  } else if (FParser.Token() == tokInteger && Prop.Kind != tkEnumeration) {
    v = FParser.Integer();
    if (v < Prop.MinValue || v > Prop.MaxValue) Fail("Integer out of range");
    FParser.Next();
  } else if (FParser.Token() == tokString && Prop.Kind == tkChar) {
    const AnsiString s = ToAnsi(FParser.Utf8());
    // The length is counted after conversion to the ANSI code page, where the character has to be
    // a single byte.
    if (s.size() != 1) FailValue();
    // Through unsigned char, so that bytes above 127 become 128 to 255 and not negative numbers.
    v = static_cast<unsigned char>(s[0]);
    FParser.Next();
  } else if (FParser.Token() == tokIdent && Prop.Kind == tkEnumeration) {
    const int e = Prop.Enum->ValueOf(FParser.Ident());
    if (e < 0) FailValue();
    v = e;
    FParser.Next();
  } else if (FParser.Token() == tokIdent && Prop.IdentMap &&
             Prop.IdentMap->ValueOf(FParser.Ident(), v)) {
    FParser.Next();
  } else {
    FailValue();
  }
  Prop.SetOrd(Instance, v);
}

void TFormReader::ReadCollection(TCollection* Collection, const AnsiString& Path) {
  TUpdateScope update(Collection);
  // A collection read a second time frees the items of the first: what was left to
  // do for them goes with them.
  auto freed = [Collection](TPersistent* Instance) {
    auto* item = dynamic_cast<TCollectionItem*>(Instance);
    return item && item->Collection() == Collection;
  };
  // Has to run before Clear: freed uses dynamic_cast on the instances, which needs them alive.
  std::erase_if(FFixups, [&](const Fixup& f) { return freed(f.Instance); });
  std::erase_if(FEvents, [&](const EventFixup& e) { return freed(e.Instance); });
  Collection->Clear();
  while (!FParser.IsSymbol('>')) {
    if (!FParser.IsIdent("item")) Fail("'item' expected");
    FParser.Next();
    TCollectionItem* item = Collection->Add();
    // The index is that of the item just added, so the second one reads as "Grid1.Columns[1]".
    const AnsiString itemPath = Format("%s[%d]", Path.c_str(), Collection->Count() - 1);
    FPath = itemPath;
    while (!FParser.IsIdent("end")) {
      if (FParser.Token() == tokEOF) Fail("'end' expected but end of file found");
      ReadProperty(item, itemPath);
      FPath = itemPath;
    }
    FParser.Next();
  }
  FParser.Next();
}

void TFormReader::ReadEvent(TPersistent* Instance, const TPropInfo& Prop) {
  const int line = FParser.Line();
  if (FParser.IsIdent("nil")) {
    FParser.Next();
    // nil is queued like a handler. The queue is worked off in order, so when an event is named
    // twice the later entry wins.
    FEvents.push_back({Instance, &Prop, nullptr, FPath, line});
    return;
  }
  const AnsiString name = ExpectIdent();
  // Looked up during the pass, so an unknown method fails at once; only binding it waits.
  const TMethodInfo* method = FRoot->ClassType()->FindMethod(name);
  if (!method) FailAt(line, Format("Method %s not found", name.c_str()));
  FEvents.push_back({Instance, &Prop, method, FPath, line});
}

void TFormReader::FixupEvents() {
  for (const EventFixup& e : FEvents) {
    // Read puts FPath into the message, so it is set back to the event being wired.
    FPath = e.Path;
    if (!e.Method) {
      e.Prop->SetMethod(e.Instance, std::any());
    } else if (!e.Prop->SetMethod(e.Instance, e.Method->Bind(FRoot))) {
      FailAt(e.Line, Format("Method %s does not fit the event %s", e.Method->Name.c_str(),
                            e.Prop->Name.c_str()));
    }
  }
}

void TFormReader::FixupReferences() {
  if (FFixups.empty()) return;
  // By upper-cased name: a big form has many references to look up.
  std::unordered_map<AnsiString, TComponent*> byName;
  // Runs backwards so that the lowest index wins for a repeated name: with the same name at 5 and
  // 2, the entry for 5 is overwritten by that for 2.
  for (int i = FRoot->ComponentCount() - 1; i >= 0; --i)
    byName[UpperCase(FRoot->Components(i)->Name())] = FRoot->Components(i);
  auto find = [&](const AnsiString& name) -> TComponent* {
    if (SameText(name, FRoot->Name())) return FRoot;
    const auto it = byName.find(UpperCase(name));
    return it == byName.end() ? nullptr : it->second;
  };
  for (const Fixup& f : FFixups) {
    FPath = f.Path;
    // Owner.Name names a component that one of the root's components owns.
    const std::size_t dot = f.Name.find('.');
    // Without a dot, substr(0, npos) is the whole name. Frame1.Edit1 finds Frame1 among the root's
    // components and then asks it for Edit1.
    TComponent* c = find(f.Name.substr(0, dot));
    if (c && dot != AnsiString::npos) c = c->FindComponent(f.Name.substr(dot + 1));
    if (!c) throw TReadError{Format("Component %s not found", f.Name.c_str()), f.Line};
    bool fits;
    try {
      fits = f.Prop->SetComponent(f.Instance, c);
    } catch (const Exception& e) {
      // ReadValue's own catch is long left by now, so a setter's exception gets its line here.
      throw TReadError{e.Message(), f.Line};
    }
    if (!fits)
      throw TReadError{Format("Component %s is a %s, not a %s", f.Name.c_str(), c->ClassName(),
                              f.Prop->ValueClass().Name.c_str()),
                       f.Line};
  }
}

}  // namespace

// The parser keeps only a view, so Text has to stay alive until the call returns.
void ReadComponentRes(TComponent* Root, std::string_view Text, const AnsiString& ResourceName) {
  TFormReader(Root, Text, ResourceName).Read();
}
