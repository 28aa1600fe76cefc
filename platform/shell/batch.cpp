#include "batch.h"

#include <unistd.h>

#include <climits>
#include <utility>

#include "builtins.h"
#include "lineparse.h"
#include "percent.h"
#include "sysutils.h"

namespace {

// The batch's lines with percent expansion done. A line ends at LF, and Ctrl-Z reads
// as LF; neither byte can be the trail byte of a double-byte character. A NUL ends
// what the line holds, as it ends the interpreter's line buffer.
class TBatchLines {
 public:
  TBatchLines(const AnsiString& text, const AnsiString& batchPath)
      : FText(text), FBatchPath(batchPath) {}

  bool Next(AnsiString& line) {
    if (FPos >= FText.size()) return false;
    std::size_t end = FText.find_first_of(AnsiString("\n\x1A", 2), FPos);
    if (end == AnsiString::npos) end = FText.size();
    AnsiString raw = FText.substr(FPos, end - FPos);
    FPos = end + 1;
    ++FNumber;
    raw.resize(raw.find('\0') == AnsiString::npos ? raw.size() : raw.find('\0'));
    TPercentExpansion expanded = ExpandPercents(raw, FBatchPath);
    if (FError.empty()) FError = expanded.Error;
    line = std::move(expanded.Text);
    return true;
  }
  int Number() const { return FNumber; }
  // The first expansion error since the last call.
  AnsiString TakeError() { return std::exchange(FError, AnsiString()); }

 private:
  const AnsiString& FText;
  const AnsiString& FBatchPath;
  std::size_t FPos = 0;
  int FNumber = 0;
  AnsiString FError;
};

AnsiString Prompt() {
  char cwd[PATH_MAX];
  return AnsiString(getcwd(cwd, sizeof cwd) ? cwd : "") + ">";
}

}  // namespace

int RunBatch(const AnsiString& text, const AnsiString& batchPath, TCommandSink& sink) {
  TBatchLines lines(text, batchPath);
  bool echoOn = true;
  int exitCode = 0;
  AnsiString line;
  while (lines.Next(line)) {
    const int number = lines.Number();
    const TParsedLine parsed =
        ParseLine(line, [&lines](AnsiString& more) { return lines.Next(more); });
    AnsiString error = lines.TakeError();
    if (error.empty() && !parsed.Operator.empty())
      error = "unsupported operator '" + parsed.Operator + "'";
    if (!error.empty()) {
      sink.Error(Format("%s line %d not run: ", batchPath.c_str(), number) + error);
      exitCode = 1;
      continue;
    }
    if (parsed.Text.empty()) continue;
    if (echoOn && !parsed.Hidden) {
      sink.Echo("");
      sink.Echo(Prompt() + parsed.Text);
    }
    exitCode = RunCommand(parsed, echoOn, sink);
  }
  return exitCode;
}
