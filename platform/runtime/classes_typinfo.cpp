// The published properties of the classes in classes.h.
#include "typinfo.h"

const TClassInfo& TPersistent::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TPersistent, void>({});
  return info;
}

const TClassInfo& TStrings::StaticClassInfo() {
  // The lines, as a form resource writes them: Items.Strings = ( 'a' 'b' ).
  static const TClassInfo info = MakeClassInfo<TStrings, TPersistent>({
      Prop<TStrings>(
          "Strings",
          [](TStrings& s) {
            std::vector<AnsiString> lines;
            lines.reserve(static_cast<std::size_t>(s.Count()));
            for (int i = 0; i < s.Count(); ++i) lines.push_back(s.Strings(i));
            return lines;
          },
          [](TStrings& s, const std::vector<AnsiString>& lines) {
            TUpdateScope update(s);
            s.Clear();
            for (const AnsiString& line : lines) s.Add(line);
          }),
  });
  return info;
}

const TClassInfo& TStringList::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TStringList, TStrings>({});
  return info;
}

const TClassInfo& TComponent::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TComponent, TPersistent>({
      Prop("Tag", &TComponent::Tag, &TComponent::SetTag, 0),
  });
  return info;
}

const TClassInfo& TCollectionItem::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCollectionItem, TPersistent>({});
  return info;
}

const TClassInfo& TCollection::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCollection, TPersistent>({});
  return info;
}

const TClassInfo& TOwnedCollection::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TOwnedCollection, TCollection>({});
  return info;
}
