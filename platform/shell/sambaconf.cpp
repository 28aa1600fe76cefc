/*
 * Finds what a Samba configuration says of one global parameter. A reader walks the text line by
 * line, follows each include at the place where it stands, and carries the section, the latest
 * value and an unknown flag across the files it reads. That flag stops the walk and outweighs a
 * value already found. A switch to another configuration file is only noted during the walk;
 * GlobalParameterIn acts on it afterwards, dropping the value and starting over with the new file.
 */
#include "sambaconf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <optional>
#include <utility>

#include "posixio.h"

namespace {

// These bounds also end cycles: a file that includes itself, or two that name each other as the
// configuration file.
constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxConfigSwitches = 8;

// Samba compares parameter and section names without regard to case or blanks.
std::string Normal(const std::string& s) {
  std::string out;
  for (unsigned char c : s)
    if (c != ' ' && c != '\t') out += static_cast<char>(std::tolower(c));
  return out;
}

std::string Trimmed(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// nullopt when the file cannot be read; "missing" set when it does not exist.
std::optional<std::string> ReadWhole(const std::string& path, bool& missing) {
  missing = false;
  const TFileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) {
    missing = errno == ENOENT || errno == ENOTDIR;
    return std::nullopt;
  }
  std::string text;
  if (ReadAll(fd.Get(), text) != 0) return std::nullopt;
  return text;
}

class TConfReader {
 public:
  explicit TConfReader(std::string name) : FName(Normal(name)) {}

  void ReadText(const std::string& text, int depth) {
    std::size_t pos = 0;
    while (!FUnknown && pos < text.size()) {
      // Trimming comes before the backslash test, so one followed by blanks or a carriage return
      // still continues the line. "dos charset = CP\" and "850" join to "dos charset = CP850". A
      // backslash on the last line of the text stays.
      std::string line = NextLine(text, pos);
      // A backslash at the end of a line continues it on the next.
      for (std::string t = Trimmed(line); !t.empty() && t.back() == '\\' && pos < text.size();
           t = Trimmed(line)) {
        t.pop_back();
        line = t + NextLine(text, pos);
      }
      Line(Trimmed(line), depth);
    }
  }

  // A missing file counts as empty, but one that exists and cannot be read may hold the parameter,
  // so the answer becomes Unknown.
  void ReadFile(const std::string& path, int depth) {
    bool missing;
    const std::optional<std::string> text = ReadWhole(path, missing);
    if (text) ReadText(*text, depth);
    else if (!missing) FUnknown = true;
  }

  TSambaAnswer Answer(std::string& value) const {
    if (FUnknown) return TSambaAnswer::Unknown;
    if (!FValue) return TSambaAnswer::NotSet;
    value = *FValue;
    return TSambaAnswer::Set;
  }
  // "config file =" named another file: Samba reads that one instead.
  std::string TakeSwitch() { return std::exchange(FSwitchTo, std::string()); }
  // FUnknown is left alone, so doubt raised by an earlier file survives the switch.
  void Restart() {
    FValue.reset();
    FGlobal = true;
  }

 private:
  static std::string NextLine(const std::string& text, std::size_t& pos) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    return line;
  }

  void Line(const std::string& line, int depth) {
    if (line.empty() || line[0] == '#' || line[0] == ';') return;
    if (line[0] == '[') {
      // Without a closing bracket the count is huge and substr takes the rest of the line.
      const std::string section = Normal(line.substr(1, line.find(']') - 1));
      FGlobal = section == "global" || section == "globals";
      return;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return;  // Samba passes over it
    const std::string key = Normal(line.substr(0, eq));
    const std::string value = Trimmed(line.substr(eq + 1));
    // Handled before the section test, so includes are followed in any section. FGlobal is not
    // restored afterwards: a section opened in the included file still holds for the lines behind
    // the include.
    if (key == "include") {
      if (value.find('%') != std::string::npos || depth >= kMaxIncludeDepth)
        FUnknown = true;
      else
        ReadFile(value, depth + 1);
      return;
    }
    if (!FGlobal) return;
    // Normal has removed the blank from "config file", so keys are compared in their joined form.
    if (key == "configfile") {
      if (value.find('%') != std::string::npos) FUnknown = true;
      else FSwitchTo = value;
    } else if (key == "configbackend") {
      if (Normal(value) != "file") FUnknown = true;
    } else if (key == FName) {
      // A later setting replaces an earlier one, including one from an included file.
      FValue = value;
    }
  }

  std::string FName;
  bool FGlobal = true;
  bool FUnknown = false;
  std::optional<std::string> FValue;
  std::string FSwitchTo;
};

}  // namespace

TSambaAnswer GlobalParameterOf(const std::string& confText, const std::string& name,
                               std::string& value) {
  TConfReader reader(name);
  // value is written only when the answer is Set; otherwise the caller's string is untouched.
  reader.ReadText(confText, 0);
  // A dump such as testparm's switches nowhere: what it says stands.
  reader.TakeSwitch();
  return reader.Answer(value);
}

TSambaAnswer GlobalParameterIn(const std::string& confFile, const std::string& name,
                               std::string& value) {
  TConfReader reader(name);
  std::string file = confFile;
  reader.ReadFile(file, 0);
  for (int switches = 0; switches < kMaxConfigSwitches; ++switches) {
    const std::string next = reader.TakeSwitch();
    bool missing;
    // An empty name, the current file again or a missing file ends the chain and keeps what has
    // been read. A file that exists but cannot be read goes on to ReadFile, which makes the answer
    // Unknown.
    if (next.empty() || next == file || (!ReadWhole(next, missing) && missing)) break;
    file = next;
    reader.Restart();
    reader.ReadFile(file, 0);
  }
  return reader.Answer(value);
}
