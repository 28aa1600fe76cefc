// The line rules of profile files: CR LF and LF end a line, section and key names
// match without regard to case, and a write keeps every other byte of the file.
#include "inifiles_text.h"

#include <string_view>

#include "sysutils.h"

namespace {

struct Line {
  std::size_t begin;  // first byte of the line
  std::size_t end;    // first byte of its line break (or the end of the file)
  std::size_t next;   // first byte of the next line
};

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, const AnsiString& b) { return SameText(AnsiString(a), b); }

// Walks the lines of a profile file; CR LF and LF both end a line.
class LineWalker {
 public:
  explicit LineWalker(const AnsiString& data) : FData(data) {}
  bool Next(Line& line) {
    if (FPos >= FData.size()) return false;
    std::size_t e = FData.find('\n', FPos);
    const std::size_t next = e == AnsiString::npos ? FData.size() : e + 1;
    if (e == AnsiString::npos) e = FData.size();
    if (e > FPos && FData[e - 1] == '\r') --e;
    line = {FPos, e, next};
    FPos = next;
    return true;
  }

 private:
  const AnsiString& FData;
  std::size_t FPos = 0;
};

// The section name of a header line, or nothing when the line is no header.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const AnsiString s(line);
  for (std::size_t i = 1; i < s.size(); i += CharLength(s, i))
    if (s[i] == ']') return Trimmed(line.substr(1, i - 1));
  return std::nullopt;
}

struct Found {
  bool sectionFound = false;
  std::size_t sectionInsertAt = 0;  // after the section's last non-blank line
  std::optional<Line> key;
};

Found Locate(const AnsiString& data, const AnsiString& section, const AnsiString& ident) {
  Found f;
  LineWalker walker(data);
  Line line;
  bool inSection = false;
  while (walker.Next(line)) {
    const std::string_view text(data.data() + line.begin, line.end - line.begin);
    if (auto name = SectionOf(text)) {
      if (inSection) break;  // the first section of that name is the one
      inSection = SameName(*name, section);
      if (inSection) {
        f.sectionFound = true;
        f.sectionInsertAt = line.next;
      }
      continue;
    }
    if (!inSection) continue;
    if (!Trimmed(text).empty()) f.sectionInsertAt = line.next;
    const std::size_t eq = text.find('=');
    if (eq != std::string_view::npos && SameName(Trimmed(text.substr(0, eq)), ident)) {
      f.key = line;
      break;
    }
  }
  return f;
}

AnsiString LineBreakOf(const AnsiString& data) {
  const std::size_t e = data.find('\n');
  if (e != AnsiString::npos && (e == 0 || data[e - 1] != '\r')) return "\n";
  return "\r\n";
}

// Ends the file's last line before a line is added behind it. A last line that ends in
// a lone CR gets its LF: another CR before it would be read as part of its value.
void EndLastLine(AnsiString& data, const AnsiString& br) {
  if (data.empty() || data.back() == '\n') return;
  data += data.back() == '\r' ? AnsiString("\n") : br;
}

}  // namespace

std::optional<AnsiString> ProfileString(const AnsiString& Text, const AnsiString& Section,
                                        const AnsiString& Ident) {
  const Found f = Locate(Text, Section, Ident);
  if (!f.key) return std::nullopt;
  const std::size_t eq = Text.find('=', f.key->begin);
  return Text.substr(eq + 1, f.key->end - eq - 1);
}

void ProfileWriteString(AnsiString& Text, const AnsiString& Section, const AnsiString& Ident,
                        const AnsiString& Value) {
  const AnsiString br = LineBreakOf(Text);
  const Found f = Locate(Text, Section, Ident);
  if (f.key) {
    const std::size_t eq = Text.find('=', f.key->begin);
    Text.replace(eq + 1, f.key->end - eq - 1, Value);
    return;
  }
  const AnsiString keyLine = Ident + "=" + Value + br;
  if (f.sectionFound) {
    std::size_t at = f.sectionInsertAt;
    // The section's last line may be the file's last, without a line break.
    if (at == Text.size()) {
      EndLastLine(Text, br);
      at = Text.size();
    }
    Text.insert(at, keyLine);
  } else {
    EndLastLine(Text, br);
    Text += "[" + Section + "]" + br + keyLine;
  }
}
