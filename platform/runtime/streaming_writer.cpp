// Writing live components as a text form resource.
#include <algorithm>
#include <charconv>

#include "streaming.h"
#include "sysutils.h"
#include "typinfo.h"

namespace {

constexpr const char* kEol = "\r\n";
// Counted in UTF-16 units, not in characters written: one unit can become several, as in #8364.
constexpr std::size_t kCharsPerLine = 64;  // of a long string, before it goes on with '+'
constexpr std::size_t kBytesPerLine = 32;  // of binary data

// Walks the component tree from the root and appends to the single buffer FOut, with two more
// spaces for each nested object. What equals its default or is empty is mostly left out. Write
// moves the buffer out, so a writer serves for one call.
class TFormWriter {
 public:
  explicit TFormWriter(TComponent* Root) : FRoot(Root) {}
  AnsiString Write() {
    WriteObject(FRoot, 0);
    return std::move(FOut);
  }

 private:
  void WriteObject(TComponent* Component, int Indent);
  void WriteProperties(TPersistent* Instance, const AnsiString& Prefix, int Indent);
  void WriteProperty(TPersistent* Instance, const TPropInfo& Prop, const AnsiString& Prefix,
                     int Indent);
  void WriteCollection(TCollection* Collection, int Indent);
  void WriteString(const AnsiString& S, int Indent);
  AnsiString OrdinalText(const TPropInfo& Prop, long long V) const;
  AnsiString ReferenceName(TComponent* C) const;
  const char* MethodName(const std::any& Event) const;
  void Line(int Indent, const AnsiString& Text) {
    FOut.append(static_cast<std::size_t>(Indent), ' ');
    FOut += Text;
    FOut += kEol;
  }

  TComponent* FRoot;
  AnsiString FOut;
};

void TFormWriter::WriteObject(TComponent* Component, int Indent) {
  const char* className = Component->ClassType()->Name.c_str();
  Line(Indent, Component->Name().empty()
                   ? Format("object %s", className)
                   : Format("object %s: %s", Component->Name().c_str(), className));
  // Properties go before the children, the order in which ReadObject accepts them.
  WriteProperties(Component, "", Indent + 2);
  for (TComponent* child : Component->GetChildren(FRoot)) WriteObject(child, Indent + 2);
  Line(Indent, "end");
}

void TFormWriter::WriteProperties(TPersistent* Instance, const AnsiString& Prefix, int Indent) {
  // A property without an IsStored function counts as stored. Prefix is empty for a component or
  // an item and, for example, "Font." inside a sub-object.
  for (const TPropInfo* p : Instance->ClassType()->AllProps())
    if (!p->IsStored || p->IsStored(Instance)) WriteProperty(Instance, *p, Prefix, Indent);
}

void TFormWriter::WriteProperty(TPersistent* Instance, const TPropInfo& Prop,
                                const AnsiString& Prefix, int Indent) {
  // What cannot be read back is not written.
  if (Prop.Kind != tkClass && !Prop.Writable()) return;
  const AnsiString name = Prefix + Prop.Name;
  switch (Prop.Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet: {
      const long long v = Prop.GetOrd(Instance);
      // A property that declares no default is written whatever its value.
      if (!Prop.HasDefault || v != Prop.OrdDefault)
        Line(Indent, name + " = " + OrdinalText(Prop, v));
      return;
    }
    case tkFloat: {
      const double v = Prop.GetFloat(Instance);
      if (Prop.HasDefault && v == Prop.FloatDefault) return;
      char buf[64];
      // Gives the shortest text that reads back as exactly the same double, whatever the locale;
      // 64 characters are more than enough for that.
      const auto r = std::to_chars(buf, buf + sizeof buf, v);
      Line(Indent, name + " = " + AnsiString(buf, r.ptr));
      return;
    }
    case tkString: {
      const AnsiString v = Prop.GetStr(Instance);
      if (v.empty()) return;
      // Not done through Line, because WriteString may itself break the line; its further lines
      // are indented two deeper.
      FOut.append(static_cast<std::size_t>(Indent), ' ');
      FOut += name + " = ";
      WriteString(v, Indent + 2);
      FOut += kEol;
      return;
    }
    case tkBinary: {
      const AnsiString v = Prop.GetStr(Instance);
      if (v.empty()) return;
      Line(Indent, name + " = {");
      static const char* hex = "0123456789ABCDEF";
      // 70 bytes make rows of 32, 32 and 6 bytes, each byte as two digits.
      for (std::size_t i = 0; i < v.size(); i += kBytesPerLine) {
        AnsiString row;
        for (std::size_t k = i; k < std::min(v.size(), i + kBytesPerLine); ++k) {
          // A plain char may be negative, and the shift would then give an index in front of the
          // table.
          const auto b = static_cast<unsigned char>(v[k]);
          row += hex[b >> 4];
          row += hex[b & 15];
        }
        // The brace closes the last row: with 64 bytes, 0 + 32 falls short of 64 and 32 + 32
        // reaches it.
        if (i + kBytesPerLine >= v.size()) row += '}';
        Line(Indent + 2, row);
      }
      return;
    }
    case tkStringList: {
      const std::vector<AnsiString> lines = Prop.GetList(Instance);
      if (lines.empty()) return;
      Line(Indent, name + " = (");
      for (std::size_t i = 0; i < lines.size(); ++i) {
        FOut.append(static_cast<std::size_t>(Indent + 2), ' ');
        // Further lines of a long entry are indented past the entries, and an empty entry is
        // written as '' so that it keeps its place.
        WriteString(lines[i], Indent + 4);
        if (i + 1 == lines.size()) FOut += ')';
        FOut += kEol;
      }
      return;
    }
    case tkIntegerList: {
      const std::vector<int> numbers = Prop.GetIntList(Instance);
      if (numbers.empty()) return;
      Line(Indent, name + " = (");
      for (std::size_t i = 0; i < numbers.size(); ++i)
        Line(Indent + 2, IntToStr(numbers[i]) + (i + 1 == numbers.size() ? ")" : ""));
      return;
    }
    case tkClass: {
      TPersistent* sub = Prop.GetObject(Instance);
      if (!sub) return;
      // A collection is written as a block in < >. Another sub-object has no block: its properties
      // follow at the same indent under a longer prefix, as in Font.Name.
      if (auto* collection = dynamic_cast<TCollection*>(sub)) {
        FOut.append(static_cast<std::size_t>(Indent), ' ');
        FOut += name + " = <";
        WriteCollection(collection, Indent + 2);
        FOut += '>';
        FOut += kEol;
      } else {
        WriteProperties(sub, name + ".", Indent);
      }
      return;
    }
    case tkComponent: {
      auto* c = static_cast<TComponent*>(Prop.GetObject(Instance));
      // A reference that cannot be named gives an empty text, and the line is left out.
      const AnsiString ref = c ? ReferenceName(c) : AnsiString();
      if (!ref.empty()) Line(Indent, name + " = " + ref);
      return;
    }
    case tkMethod: {
      // A handler that is not one of the root's methods has no name here, and the event is left
      // out.
      if (const char* method = MethodName(Prop.GetMethod(Instance)))
        Line(Indent, name + " = " + method);
      return;
    }
  }
}

void TFormWriter::WriteCollection(TCollection* Collection, int Indent) {
  // Returns with the line still open, so the caller's '>' gives "<>" for an empty collection and
  // otherwise follows the last "end".
  if (Collection->Count() == 0) return;
  FOut += kEol;
  for (int i = 0; i < Collection->Count(); ++i) {
    TCollectionItem* item = Collection->Items(i);
    Line(Indent, "item");
    WriteProperties(item, "", Indent + 2);
    FOut.append(static_cast<std::size_t>(Indent), ' ');
    FOut += "end";
    if (i + 1 < Collection->Count()) FOut += kEol;
  }
}

// Printable ASCII inside quotes, everything else as #nnnn UTF-16 codes, so the text
// reads the same under any code page; a long string goes on after '+' on new lines.
void TFormWriter::WriteString(const AnsiString& S, int Indent) {
  const bool ascii = std::all_of(S.begin(), S.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  std::u16string units;
  if (ascii) units.assign(S.begin(), S.end());
  else units = AnsiToUtf16(S);
  if (units.empty()) {
    FOut += "''";
    return;
  }
  // The cut at 64 units may fall between the halves of a surrogate pair; the parser keeps the
  // first half over the '+' and joins them.
  for (std::size_t i = 0; i < units.size(); i += kCharsPerLine) {
    if (i > 0) {
      FOut += " +";
      FOut += kEol;
      FOut.append(static_cast<std::size_t>(Indent), ' ');
    }
    bool quoted = false;
    for (std::size_t k = i; k < std::min(units.size(), i + kCharsPerLine); ++k) {
      const char16_t u = units[k];
      const bool printable = u >= 32 && u < 127;
      // A quote is written whenever the text changes between printable and not: a, tab, b becomes
      // 'a'#9'b'. A quote inside the text is doubled, so it's becomes 'it''s'.
      if (printable != quoted) {
        FOut += '\'';
        quoted = printable;
      }
      if (!printable) FOut += Format("#%d", static_cast<int>(u));
      else if (u == '\'') FOut += "''";
      else FOut += static_cast<char>(u);
    }
    // Closes the quotes before the '+' or the end, as the next piece starts outside them.
    if (quoted) FOut += '\'';
  }
}

AnsiString TFormWriter::OrdinalText(const TPropInfo& Prop, long long V) const {
  switch (Prop.Kind) {
    case tkEnumeration:
      if (V >= 0 && V < static_cast<long long>(Prop.Enum->Names.size()))
        return Prop.Enum->Names[static_cast<std::size_t>(V)];
      break;
    case tkSet: {
      AnsiString out = "[";
      // The limit of 64 keeps the shift within the width of V.
      for (std::size_t bit = 0; bit < Prop.Enum->Names.size() && bit < 64; ++bit)
        if (V & (1LL << bit)) {
          // More than the opening bracket means that a name is already there.
          if (out.size() > 1) out += ", ";
          out += Prop.Enum->Names[bit];
        }
      return out + "]";
    }
    case tkChar:
      if (V >= 32 && V < 127 && V != '\'') return Format("'%c'", static_cast<char>(V));
      // An opening quote, a doubled one for the character itself, and a closing one.
      if (V == '\'') return "''''";
      return Format("#%lld", V & 0xFF);
    default:
      if (Prop.IdentMap)
        if (const char* ident = Prop.IdentMap->NameOf(V)) return ident;
      break;
  }
  return IntToStr(V);
}

// A component owned by another named component is written as Owner.Name, the form FixupReferences
// splits at the dot. One owned by the root, by nobody or by a nameless owner goes by its own name.
AnsiString TFormWriter::ReferenceName(TComponent* C) const {
  if (C == FRoot) return FRoot->Name();
  if (C->Name().empty()) return "";
  if (C->Owner() == FRoot || !C->Owner() || C->Owner()->Name().empty()) return C->Name();
  return C->Owner()->Name() + "." + C->Name();
}

const char* TFormWriter::MethodName(const std::any& Event) const {
  // Searches from the root's class up through its ancestors and takes the first method that Calls
  // matches to the event on this root. The result points into the class information, not to a
  // copy.
  for (const TClassInfo* c = FRoot->ClassType(); c; c = c->Parent)
    for (const TMethodInfo& m : c->Methods)
      if (m.Calls(Event, FRoot)) return m.Name.c_str();
  return nullptr;
}

}  // namespace

AnsiString WriteComponentRes(TComponent* Root) { return TFormWriter(Root).Write(); }
