#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "batch.h"
#include "netsendline.h"
#include "test_util.h"
#include "textfiles.h"

namespace {

using namespace std::string_literals;

// Everything the interpreter did while it ran a line.
class TRecorder : public TCommandSink {
 public:
  std::vector<std::pair<AnsiString, AnsiString>> Sends;
  std::vector<AnsiString> Others;  // any other command, echo or error

  int NetSend(const AnsiString& name, const AnsiString& text) override {
    Sends.emplace_back(name, text);
    return 0;
  }
  int Delete(const AnsiString& path) override {
    Others.push_back("del " + path);
    return 0;
  }
  void Echo(const AnsiString& text) override { Others.push_back("echo " + text); }
  void Error(const AnsiString& message) override { Others.push_back("error " + message); }
};

struct Case {
  int codePage;
  std::string name, message;
  std::string wantName, wantText;  // what net send must receive
};

// A name or a message that is its own expectation.
Case Same(int cp, const std::string& name, const std::string& message) {
  return {cp, name, message, name, message};
}

// Each line runs through the interpreter as the batch would run it, in a folder of its
// own: net send gets exactly the name and the text, nothing else runs, no file appears.
TEST(NetSendLine, TheInterpreterHandsNetSendExactlyTheNameAndTheMessage) {
  TempDir dir;
  ChangeDir cd(dir.Path());
  setenv("QUILLET_T", "EXPANDED", 1);  // what an unescaped %QUILLET_T% would become
  const std::string yi = "\x83\x7C";   // 億 in CP936: trail byte '|'
  const std::string wei = "\x83\x5E";  // 僞: trail byte '^'
  const std::string jian = "\x83\x5C"; // 僜: trail byte '\'
  const Case cases[] = {
      Same(936, "PC1", "hello world"),
      Same(936, "PC1", "a^b ^^c ^"),
      Same(936, "PC1", "say \"hi\" & bye | x < y > z (ok) >> f 2>&1"),
      Same(936, "PC1", "\"quoted & | < >\" then & outside"),
      Same(936, "PC1", "\"unbalanced & | <"),
      Same(936, "PC1", "%PATH% %QUILLET_T% %1 %* %0 %~dp0 %% 100% %"),
      Same(936, "PC1", "!QUILLET_T! &|<>()! !"),
      Same(936, "PC1", "  leading and trailing blanks  "),
      Same(936, "PC1", "ends with a backslash \\"),
      {936, "PC1", "line one\rline two\r", "PC1", "line oneline two"},
      {936, "PC1", "a\x1A" "b\nc\0d"s, "PC1", "a b c d"},
      Same(936, "PC1", yi + wei + jian + "|^" + yi + "&" + wei),
      Same(936, yi + wei, "x"),
      Same(936, "x " + jian, "y"),                // quoted, ends in a trail byte '\'
      Same(936, jian + "\"" + yi, "y"),            // a trail byte '\' before a quote
      {936, "PC" "\x83", "x" "\x83", "PC?", "x?"},  // lead bytes without their trail
      Same(65001, "机器", "你好 & 世界 | ^ %PATH%"),
      Same(65001, "机 器", "\xE4\xB8\x80|"),
      Same(936, "my pc", "x"),
      Same(936, "a\"b", "x"),
      Same(936, "a\\\"b", "x"),
      Same(936, "a\\\\\"b\"", "x"),
      Same(936, "d ir\\", "x"),
      Same(936, "d ir\\\\", "x"),
      Same(936, "\"", "x"),
      Same(936, "", "first word is no name"),
      Same(936, "%PATH%", "x"),
      Same(936, "%QUILLET_T%", "x"),
      Same(936, "a&b|c<d>e(f)g^h", "x"),
      Same(936, "a,b;c=d", "x"),
      Same(936, "-x", "y"),
      Same(936, "\tTab", "y"),
      {936, "a\rb", "x", "ab", "x"},
      {936, "a\x1A" "b", "x", "a b", "x"},
      {936, "a\nb", "x", "a b", "x"},
  };
  for (const Case& c : cases) {
    CodePageScope cp(c.codePage);
    const AnsiString line = NetSendLine(c.name, c.message);
    TRecorder sink;
    RunBatch("@echo off\r\n" + line + "\r\n", "send.bat", sink);
    const std::vector<std::pair<AnsiString, AnsiString>> want = {{c.wantName, c.wantText}};
    EXPECT_EQ(sink.Sends, want) << "line: " << line;
    EXPECT_TRUE(sink.Others.empty()) << "line: " << line << "\nfirst: " << sink.Others[0];
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "line: " << line;
  }
  unsetenv("QUILLET_T");
}

// Runs send.bat in the current folder with the built interpreter, stand-ins for
// smbclient (recording each message's name and text in order) and testparm first on
// PATH, and a configuration whose dos charset is 936: the bytes arrive unconverted.
std::vector<std::pair<std::string, std::string>> RunWithRealInterpreter(const TempDir& tools) {
  std::filesystem::create_directories(tools.File(".smb"));
  std::filesystem::create_directories(tools.File("sent"));
  WriteFileBytes(tools.File(".smb/smb.conf"), "[global]\ndos charset = CP936\n");
  const std::string sent = tools.File("sent");
  WriteFileBytes(tools.File("smbclient"),
                 "#!/bin/sh\nn=$(ls '" + sent + "' | wc -l)\n"
                 "for a in \"$@\"; do case \"$a\" in --message=*) m=\"${a#--message=}\";; esac; done\n"
                 "printf '%s' \"$m\" > '" + sent + "/tmp'\ncat >> '" + sent + "/tmp'\n"
                 "mv '" + sent + "/tmp' '" + sent + "/'$(printf %04d $n)\n");
  WriteFileBytes(tools.File("testparm"), "#!/bin/sh\nexit 1\n");
  chmod(tools.File("smbclient").c_str(), 0755);
  chmod(tools.File("testparm").c_str(), 0755);
  std::vector<std::string> env = {"PATH=" + tools.Path() + ":" + std::getenv("PATH"),
                                  "HOME=" + tools.Path(), "QUILLET_ACP=936"};
  std::vector<char*> envp;
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  const char* argv[] = {QUILLET_BIN_DIR "/cmd", "/c", ".\\send.bat", nullptr};
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), envp.data()) != 0 ||
      waitpid(pid, &status, 0) != pid)
    ADD_FAILURE() << "cmd did not run";
  std::vector<std::pair<std::string, std::string>> messages;
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(sent)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  // The name ends at the first byte the text cannot start with here: each text below
  // begins with '|'.
  for (const std::string& f : files) {
    const std::string bytes = ReadFileBytes(f);
    const std::size_t bar = bytes.find('|');
    messages.emplace_back(bytes.substr(0, bar), bar == std::string::npos ? "" : bytes.substr(bar));
  }
  return messages;
}

// Control bytes in a name, a CR before a closing quote above all, cannot move the
// boundary between name and text: each name reaches net send as one argument, with
// its CRs dropped as the interpreter drops them and LF, Ctrl-Z and NUL as blanks.
TEST(NetSendLine, ControlBytesInANameCannotMoveItsEndThroughTheRealInterpreter) {
  TempDir dir, tools;
  ChangeDir cd(dir.Path());
  CodePageScope cp(936);
  const struct {
    std::string name, wantName;
  } cases[] = {
      {"a\\\r", "a\\"},
      {"bob\\\r\" PWNED", "bob\\\" PWNED"},
      {"bob\\\\\r\r\"\r x", "bob\\\\\" x"},
      {"\r\"\r", "\""},
      {"x\\\r\\\r", "x\\\\"},
      {"\r", ""},
      {"a\nb\\\n\"c", "a b\\ \"c"},
      {"a\x1A\\\r\x1A", "a \\ "},
      {"a\0b\\"s, "a b\\"},
      {"t\tab\x01\x02\x1B\x7F\\", "t\tab\x01\x02\x1B\x7F\\"},
      {"\x1F\\\"", "\x1F\\\""},
  };
  TextFile batch;
  AssignFile(batch, ".\\send.bat");
  Rewrite(batch);
  Writeln(batch, "@echo off");
  std::vector<std::pair<std::string, std::string>> want;
  int n = 0;
  for (const auto& c : cases) {
    const std::string text = "|message " + std::to_string(n++) + " \" PWNED";
    Writeln(batch, NetSendLine(c.name, text));
    want.emplace_back(c.wantName, text);
  }
  CloseFile(batch);
  EXPECT_EQ(RunWithRealInterpreter(tools), want);
}

}  // namespace
