// The interpreter's parsing, seen through what each command receives.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "batch.h"
#include "codepage.h"

namespace {

using namespace std::string_literals;
using TSends = std::vector<std::pair<std::string, std::string>>;

class TRecordingSink : public TCommandSink {
 public:
  int NetSend(const AnsiString& name, const AnsiString& text) override {
    Sends.emplace_back(name, text);
    return SendResult;
  }
  int Delete(const AnsiString& path) override {
    Deletes.push_back(path);
    return 0;
  }
  void Echo(const AnsiString& text) override { Echoes.push_back(text); }
  void Error(const AnsiString& message) override { Errors.push_back(message); }

  TSends Sends;
  std::vector<std::string> Deletes, Echoes, Errors;
  int SendResult = 0;
};

class ShellBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("QUILLET_T_VALUE", "abc", 1);
    setenv("QUILLET_T_AMP", "x&y", 1);
    unsetenv("QUILLET_T_UNDEFINED");
  }
  void TearDown() override {
    unsetenv("QUILLET_T_VALUE");
    unsetenv("QUILLET_T_AMP");
    SetACP(0);
  }
  int Run(const std::string& batch, int codePage = CP_UTF8) {
    SetACP(codePage);
    return RunBatch(batch, ".\\send.bat", Sink);
  }
  TRecordingSink Sink;
};

struct TLineCase {
  const char* label;
  std::string batch;
  TSends sends;           // what net send received, in order
  bool error = false;     // a line was reported and not run
  int codePage = CP_UTF8;
};

const TLineCase kLineCases[] = {
    {"plain", "net send PC hello world", {{"PC", "hello world"}}},
    {"command in mixed case", "NeT SeNd PC hi", {{"PC", "hi"}}},
    {"leading blanks and @", "  @ net send PC hi", {{"PC", "hi"}}},
    {"double percent", "net send PC 100%% sure", {{"PC", "100% sure"}}},
    {"variable in any case", "net send PC [%QUILLET_T_VALUE%-%quillet_t_value%]",
     {{"PC", "[abc-abc]"}}},
    {"variable expands before operators", "net send PC %QUILLET_T_AMP%", {}, true},
    {"undefined variable", "net send PC a%QUILLET_T_UNDEFINED%b", {{"PC", "ab"}}},
    {"lone percent", "net send PC 50% off", {{"PC", "50 off"}}},
    {"percent to percent is a name", "net send PC 5% or 6% more", {{"PC", "5 more"}}},
    {"arguments", "net send PC [%1%*%9][%0][%~0]", {{"PC", "[][.\\send.bat][.\\send.bat]"}}},
    {"substring and replace", "net send PC %QUILLET_T_VALUE:~1,1%%QUILLET_T_VALUE:B=x%",
     {{"PC", "baxc"}}},
    {"undefined name and colon", "net send PC %QUILLET_T_UNDEFINED:x%y", {{"PC", "xy"}}},
    {"path operator modifiers", "net send PC %~f0", {}, true},
    {"carets escape", "net send PC a^&b^|c^<d^>e^^f^(g^)", {{"PC", "a&b|c<d>e^f(g)"}}},
    {"ampersand", "net send PC a&b", {}, true},
    {"pipe", "net send PC a|b", {}, true},
    {"redirection out", "net send PC a>b", {}, true},
    {"redirection in", "net send PC a<b", {}, true},
    {"block", "(net send PC hi)", {}, true},
    {"block after @", "@ (net send PC hi)", {}, true},
    {"closing parenthesis first", ")net send PC hi", {}, true},
    {"parentheses inside the text", "net send PC (hi) :)", {{"PC", "(hi) :)"}}},
    {"quotes keep operators and carets", "net send PC \"a&b|c^d\" e",
     {{"PC", "\"a&b|c^d\" e"}}},
    {"an escaped quote opens nothing", "net send PC ^\"a&b\"", {}, true},
    {"escaped quote", "net send PC ^\"a^&b\"", {{"PC", "\"a&b\""}}},
    {"quoted name", "net send \"PC 1\" hi", {{"PC 1", "hi"}}},
    {"doubled quote inside quotes", "net send \"a\"\"b c\" hi", {{"a\"b c", "hi"}}},
    {"two backslashes and a quote", "net send a\\\\\"b c\" hi", {{"a\\b c", "hi"}}},
    {"one backslash and a quote", "net send a\\\"b hi", {{"a\"b", "hi"}}},
    {"three backslashes and a quote", "net send a\\\\\\\"b hi", {{"a\\\"b", "hi"}}},
    {"backslashes alone", "net send \\\\a\\b hi", {{"\\\\a\\b", "hi"}}},
    {"one blank after the name", "net send PC  two  blanks ", {{"PC", " two  blanks "}}},
    {"text is raw", "net send PC \"quoted\" \\\"x\\\"", {{"PC", "\"quoted\" \\\"x\\\""}}},
    {"carriage returns", "net send PC a\rb\r\n", {{"PC", "ab"}}},
    {"ctrl-z ends the line", "net send PC ab\x1A" "net send PC cd", {{"PC", "ab"}, {"PC", "cd"}}},
    {"ctrl-z then an operator", "net send PC ab\x1A&cd", {{"PC", "ab"}}, true},
    {"nul ends the line's content", "net send PC ab\0&cd\nnet send PC ef"s,
     {{"PC", "ab"}, {"PC", "ef"}}},
    {"caret continues the line", "net send PC ab^\r\ncd\r\n", {{"PC", "abcd"}}},
    {"continued line starts escaped", "net send PC ab^\n&cd", {{"PC", "ab&cd"}}},
    {"caret before an empty line", "net send PC ab^\n\ncd", {{"PC", "ab\ncd"}}},
    {"GBK trail byte 0x7C", "net send PC \x83\x7C" "x", {{"PC", "\x83\x7C" "x"}}, false, CP_GBK},
    {"GBK trail byte 0x5E", "net send PC \x81\x5E&x", {}, true, CP_GBK},
    {"GBK trail byte 0x5C before a quote", "net send \x81\x5C\"a b\" hi",
     {{"\x81\x5C" "a b", "hi"}}, false, CP_GBK},
    {"UTF-8", "net send PC \xE4\xBD\xA0\xE5\xA5\xBD x", {{"PC", "\xE4\xBD\xA0\xE5\xA5\xBD x"}}},
    {"UTF-8 and an operator", "net send PC \xE4\xBD\xA0|x", {}, true},
    {"net alone", "net", {}, true},
    {"another net command", "net view", {}, true},
    {"no name", "net send", {}, true},
    {"no text", "net send PC", {}, true},
    {"unknown command", "netsend PC hi", {}, true},
};

TEST_F(ShellBatch, NetSendReceivesWhatTheLineMeans) {
  for (const TLineCase& c : kLineCases) {
    SCOPED_TRACE(c.label);
    Sink = TRecordingSink();
    Run(c.batch, c.codePage);
    EXPECT_EQ(Sink.Sends, c.sends);
    EXPECT_EQ(!Sink.Errors.empty(), c.error);
  }
}

TEST_F(ShellBatch, EchoesEachCommandUntilEchoOff) {
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::string prompt = std::string(cwd) + ">";
  Run("echo hi\n@echo off\necho  two\necho\nECHO ON\nnet send PC x\n");
  const std::vector<std::string> expected = {
      "", prompt + "echo hi", "hi", " two", "ECHO is off.", "", prompt + "net send PC x"};
  EXPECT_EQ(Sink.Echoes, expected);
}

TEST_F(ShellBatch, DelTakesEachPathAsWritten) {
  Run("@echo off\n del .\\send.bat\ndel \"a b.txt\",c\ndel\ndel /q x\n");
  const std::vector<std::string> expected = {".\\send.bat", "a b.txt", "c"};
  EXPECT_EQ(Sink.Deletes, expected);
  EXPECT_EQ(Sink.Errors.size(), 2u);
}

TEST_F(ShellBatch, ReturnsTheLastCommandsExitCode) {
  Sink.SendResult = 5;
  EXPECT_EQ(Run("@echo off\nnet send PC x\n"), 5);
  EXPECT_EQ(Run("@echo off\nnet send PC x\nfoo\n"), 9009);
  Sink.SendResult = 0;
  EXPECT_EQ(Run("@echo off\nfoo\nnet send PC x\n"), 0);
}

}  // namespace
