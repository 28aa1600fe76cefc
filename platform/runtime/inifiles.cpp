#include "inifiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "sysutils.h"

namespace {

struct Line {
  std::size_t begin;  // first byte of the line
  std::size_t end;    // first byte of its line break (or the end of the file)
  std::size_t next;   // first byte of the next line
};

std::optional<AnsiString> ReadWholeFile(const AnsiString& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  AnsiString data;
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  close(fd);
  return data;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, const AnsiString& b) {
  return SameText(AnsiString(a), b);
}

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

// Where a key's value starts in a key line, or npos when the line holds no '='.
std::size_t EqualsOf(std::string_view line) { return line.find('='); }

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
    const std::size_t eq = EqualsOf(text);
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

// The file that a write replaces: a link is followed, so the link stays a link.
AnsiString WriteTarget(const AnsiString& path) {
  char buf[PATH_MAX];
  if (realpath(path.c_str(), buf)) return buf;
  return path;
}

bool WriteFileAtomically(const AnsiString& path, const AnsiString& data) {
  const AnsiString target = WriteTarget(path);
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || FileIsReadOnly(target))) return false;

  // So is a folder without any write permission: it takes no new file in place of one.
  struct stat folder {};
  if (stat(ExtractFilePath(target).c_str(), &folder) == 0 &&
      (folder.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return false;

  AnsiString temp = ExtractFilePath(target) + "." + ExtractFileName(target) + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, exists ? (old.st_mode & 07777) : 0644) == 0;
  if (ok && exists) {
    // Keep the owner when we may (root editing a user's file).
    if (fchown(fd, old.st_uid, old.st_gid) != 0) { /* not ours to change: keep ours */ }
  }
  std::size_t done = 0;
  while (ok && done < data.size()) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

}  // namespace

TIniFile::TIniFile(const AnsiString& FileName)
    : FFileName(FileName), FPath(ExpandFileName(FileName)) {}

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident,
                                const AnsiString& Default) const {
  const auto data = ReadWholeFile(FPath);
  if (!data) return Default;
  const Found f = Locate(*data, Section, Ident);
  if (!f.key) return Default;
  const std::size_t eq = data->find('=', f.key->begin);
  return data->substr(eq + 1, f.key->end - eq - 1);
}

int TIniFile::ReadInteger(const AnsiString& Section, const AnsiString& Ident,
                          int Default) const {
  return StrToIntDef(ReadString(Section, Ident, AnsiString()), Default);
}

bool TIniFile::ValueExists(const AnsiString& Section, const AnsiString& Ident) const {
  const auto data = ReadWholeFile(FPath);
  return data && Locate(*data, Section, Ident).key.has_value();
}

void TIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident,
                           const AnsiString& Value) {
  AnsiString data = ReadWholeFile(FPath).value_or(AnsiString());
  const AnsiString br = LineBreakOf(data);
  const Found f = Locate(data, Section, Ident);
  if (f.key) {
    const std::size_t eq = data.find('=', f.key->begin);
    data.replace(eq + 1, f.key->end - eq - 1, Value);
  } else {
    AnsiString keyLine = Ident + "=" + Value + br;
    if (f.sectionFound) {
      std::size_t at = f.sectionInsertAt;
      // The section's last line may be the file's last, without a line break.
      if (at == data.size()) {
        EndLastLine(data, br);
        at = data.size();
      }
      data.insert(at, keyLine);
    } else {
      EndLastLine(data, br);
      data += "[" + Section + "]" + br + keyLine;
    }
  }
  if (!WriteFileAtomically(FPath, data))
    throw EIniFileException(Format("Unable to write to %s", FPath.c_str()));
}

void TIniFile::WriteInteger(const AnsiString& Section, const AnsiString& Ident,
                            int Value) {
  WriteString(Section, Ident, IntToStr(Value));
}
