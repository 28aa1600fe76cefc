// Edit masks: parsing, typing into positions, and the shown and program texts.
#include "mask_format.h"

#include <algorithm>
#include <cstring>

#include "sysutils.h"

namespace {

// The characters of S, each with all its bytes.
std::vector<AnsiString> CharsOf(const AnsiString& S) {
  std::vector<AnsiString> chars;
  for (std::size_t i = 0; i < S.size(); i = NextCharIndex(S, i))
    chars.push_back(S.substr(i, CharLength(S, i)));
  return chars;
}

bool IsDigit(const AnsiString& Ch) { return Ch.size() == 1 && Ch[0] >= '0' && Ch[0] <= '9'; }

// A letter has two cases in the code page in force; a character of several bytes (an
// ideograph, an accented letter of UTF-8) counts as a letter too, as the system's
// letter test says of them.
bool IsLetter(const AnsiString& Ch) {
  return Ch.size() > 1 || AnsiUpperCase(Ch) != AnsiLowerCase(Ch);
}

// strchr would find the terminator for 0, the class of a literal.
bool IsClassOf(char Class, const char* Classes) {
  return Class != 0 && std::strchr(Classes, Class) != nullptr;
}

}  // namespace

TMaskedText::TMaskedText(const AnsiString& EditMask) {
  // The fields: an unescaped ';' ends the mask proper, the next one the literal flag.
  AnsiString fields[3];
  int field = 0;
  for (std::size_t i = 0; i < EditMask.size();) {
    std::size_t n = CharLength(EditMask, i);
    if (field == 0 && EditMask[i] == '\\' && n == 1 && i + 1 < EditMask.size())
      n += CharLength(EditMask, i + 1);
    else if (EditMask[i] == ';' && field < 2) {
      ++field;
      ++i;
      continue;
    }
    fields[field].append(EditMask, i, n);
    i += n;
  }
  FSaveLiterals = fields[1].empty() || fields[1][0] != '0';
  if (!fields[2].empty()) FBlank = fields[2].substr(0, CharLength(fields[2], 0));
  Parse(fields[0]);
}

void TMaskedText::Parse(const AnsiString& Mask) {
  const std::vector<AnsiString> chars = CharsOf(Mask);
  TCaseChange cs = ccNone;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const AnsiString& c = chars[i];
    const bool next = i + 1 < chars.size();
    if (c == "\\") {
      FPositions.push_back({0, ccNone, next ? chars[++i] : c});
    } else if (c == "!") {
      FLeadingBlanks = true;
    } else if (c == ">" || c == "<") {
      const char other = c == ">" ? '<' : '>';
      if (next && chars[i + 1] == AnsiString(1, other)) {
        cs = ccNone;
        ++i;
      } else {
        cs = c == ">" ? ccUpper : ccLower;
      }
    } else if (c.size() == 1 && IsClassOf(c[0], "09#LlAaCc")) {
      FPositions.push_back({c[0], cs, AnsiString()});
    } else {
      FPositions.push_back({0, ccNone, c});
    }
  }
}

bool TMaskedText::IsLiteral(int Pos) const {
  return Pos >= 0 && Pos < Length() && FPositions[static_cast<std::size_t>(Pos)].Class == 0;
}

int TMaskedText::NextEditable(int Pos) const {
  for (int i = std::max(Pos, 0); i < Length(); ++i)
    if (!IsLiteral(i)) return i;
  return Length();
}

int TMaskedText::PrevEditable(int Pos) const {
  for (int i = std::min(Pos, Length()) - 1; i >= 0; --i)
    if (!IsLiteral(i)) return i;
  return -1;
}

AnsiString TMaskedText::Fit(const TPosition& P, const AnsiString& Ch) const {
  if (Ch.empty() || static_cast<unsigned char>(Ch[0]) < 32 || Ch == "\x7F") return {};
  const AnsiString c = P.Case == ccUpper   ? AnsiUpperCase(Ch)
                       : P.Case == ccLower ? AnsiLowerCase(Ch)
                                           : Ch;
  bool fits = false;
  switch (P.Class) {
    case '0': case '9': fits = IsDigit(c); break;
    case '#': fits = IsDigit(c) || c == "+" || c == "-"; break;
    case 'L': case 'l': fits = IsLetter(c); break;
    case 'A': case 'a': fits = IsLetter(c) || IsDigit(c); break;
    case 'C': case 'c': fits = true; break;
  }
  return fits ? c : AnsiString();
}

AnsiString TMaskedText::EditText() const {
  AnsiString s;
  for (const TPosition& p : FPositions) s += p.Class == 0 || !p.Char.empty() ? p.Char : FBlank;
  return s;
}

void TMaskedText::SetEditText(const AnsiString& Value) {
  const std::vector<AnsiString> chars = CharsOf(Value);
  for (std::size_t i = 0; i < FPositions.size(); ++i) {
    TPosition& p = FPositions[i];
    if (p.Class == 0) continue;
    p.Char = i < chars.size() && chars[i] != FBlank ? Fit(p, chars[i]) : AnsiString();
  }
}

AnsiString TMaskedText::Text() const {
  AnsiString s;
  for (const TPosition& p : FPositions) {
    if (p.Class == 0 && !FSaveLiterals) continue;
    s += p.Char.empty() ? AnsiString(" ") : p.Char;
  }
  if (FSaveLiterals) return s;
  return FLeadingBlanks ? TrimLeft(s) : TrimRight(s);
}

void TMaskedText::SetText(const AnsiString& Value) {
  Clear(0, Length());
  const std::vector<AnsiString> chars = CharsOf(Value);
  const std::size_t n = chars.size();
  auto put = [&](TPosition& p, const AnsiString& ch) {
    p.Char = ch == " " || ch == FBlank ? AnsiString() : Fit(p, ch);
  };
  // The shown form (every literal at its place, as EditText gave it out earlier)
  // goes position by position, whether Text keeps the literals or not.
  bool shown = n == FPositions.size();
  for (std::size_t i = 0; shown && i < n; ++i)
    shown = FPositions[i].Class != 0 || chars[i] == FPositions[i].Char;
  if (shown) {
    for (std::size_t i = 0; i < n; ++i)
      if (FPositions[i].Class != 0) put(FPositions[i], chars[i]);
    return;
  }
  std::size_t k = 0;
  if (FSaveLiterals) {
    const std::size_t start = FLeadingBlanks && n < FPositions.size() ? FPositions.size() - n : 0;
    for (std::size_t i = start; i < FPositions.size() && k < n; ++i) {
      TPosition& p = FPositions[i];
      if (p.Class == 0) {
        if (chars[k] == p.Char) ++k;
      } else {
        put(p, chars[k++]);
      }
    }
    return;
  }
  const auto editable = static_cast<std::size_t>(std::count_if(
      FPositions.begin(), FPositions.end(), [](const TPosition& p) { return p.Class != 0; }));
  std::size_t skip = FLeadingBlanks && n < editable ? editable - n : 0;
  for (TPosition& p : FPositions) {
    if (p.Class == 0) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    if (k < n) put(p, chars[k++]);
  }
}

int TMaskedText::Input(int Pos, const AnsiString& Ch) {
  Pos = std::clamp(Pos, 0, Length());
  for (int i = Pos; IsLiteral(i); ++i)
    if (FPositions[static_cast<std::size_t>(i)].Char == Ch) return NextEditable(i + 1);
  if (IsLiteral(Pos - 1) && FPositions[static_cast<std::size_t>(Pos - 1)].Char == Ch) return Pos;
  const int target = NextEditable(Pos);
  if (target == Length()) return -1;
  TPosition& p = FPositions[static_cast<std::size_t>(target)];
  if (Ch == FBlank) {
    p.Char.clear();
  } else {
    AnsiString c = Fit(p, Ch);
    if (c.empty()) return -1;
    p.Char = c;
  }
  return NextEditable(target + 1);
}

void TMaskedText::Clear(int Start, int End) {
  for (int i = std::max(Start, 0); i < std::min(End, Length()); ++i)
    if (!IsLiteral(i)) FPositions[static_cast<std::size_t>(i)].Char.clear();
}

int TMaskedText::FirstMissing() const {
  for (int i = 0; i < Length(); ++i) {
    const TPosition& p = FPositions[static_cast<std::size_t>(i)];
    if (IsClassOf(p.Class, "0LAC") && p.Char.empty()) return i;
  }
  return -1;
}
