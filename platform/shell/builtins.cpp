#include "builtins.h"

#include <vector>

#include "crtargs.h"
#include "sysutils.h"

namespace {

int Echo(const AnsiString& rest, bool& echoOn, TCommandSink& sink) {
  const AnsiString arg = Trim(rest);
  if (arg.empty()) {
    sink.Echo(echoOn ? "ECHO is on." : "ECHO is off.");
  } else if (SameText(arg, "on") || SameText(arg, "off")) {
    echoOn = SameText(arg, "on");
  } else {
    sink.Echo(rest.substr(1));  // all after the one delimiter behind "echo"
  }
  return 0;
}

// del's file names: separated by delimiters outside quotes, the quotes dropped.
std::vector<AnsiString> DelArguments(const AnsiString& rest) {
  std::vector<AnsiString> names;
  AnsiString name;
  bool quoted = false;
  for (std::size_t i = 0; i < rest.size();) {
    const std::size_t n = CharLength(rest, i);
    if (n == 1 && rest[i] == '"') {
      quoted = !quoted;
    } else if (n == 1 && !quoted && IsTokenDelimiter(rest[i])) {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else {
      name.append(rest, i, n);
    }
    i += n;
  }
  if (!name.empty()) names.push_back(name);
  return names;
}

int Del(const AnsiString& rest, TCommandSink& sink) {
  const std::vector<AnsiString> names = DelArguments(rest);
  if (names.empty()) {
    sink.Error("The syntax of the command is incorrect.");
    return 1;
  }
  for (const AnsiString& name : names) {
    if (name[0] == '/') {  // a switch, never a path; none is supported
      sink.Error("Invalid switch - " + name.substr(1));
      return 1;
    }
  }
  int result = 0;
  for (const AnsiString& name : names)
    if (const int r = sink.Delete(name)) result = r;
  return result;
}

// net sees the command line as cmd hands it on, quotes kept, and reads it by the C
// run-time's rules; the message is the raw rest after the blank behind the name.
int Net(const AnsiString& commandLine, TCommandSink& sink) {
  AnsiString subcommand, name;
  std::size_t pos = NextArgument(commandLine, SkipProgramName(commandLine), subcommand);
  if (pos == AnsiString::npos || !SameText(subcommand, "send")) {
    sink.Error("Only NET SEND is supported here, not: " + commandLine);
    return 1;
  }
  pos = NextArgument(commandLine, pos, name);
  if (pos != AnsiString::npos && pos < commandLine.size()) ++pos;  // the one blank
  const AnsiString text =
      pos == AnsiString::npos ? AnsiString() : commandLine.substr(pos);
  if (text.empty()) {
    sink.Error("The syntax of this command is:\n\n"
               "NET SEND {name | * | /DOMAIN[:name] | /USERS} message");
    return 1;
  }
  return sink.NetSend(name, text);
}

}  // namespace

int RunCommand(const TParsedLine& line, bool& echoOn, TCommandSink& sink) {
  const AnsiString name = line.Text.substr(0, line.CommandEnd);
  const AnsiString rest = line.Text.substr(line.CommandEnd);
  if (SameText(name, "echo")) return Echo(rest, echoOn, sink);
  if (SameText(name, "del")) return Del(rest, sink);
  if (SameText(name, "net")) return Net(line.Text, sink);
  sink.Error("'" + name +
             "' is not recognized as an internal or external command,\n"
             "operable program or batch file.");
  return 9009;
}
