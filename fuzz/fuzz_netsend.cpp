// net send lines: for any recipient name and message, the line the program writes,
// run by the interpreter, hands net send exactly that name and that message, and
// runs nothing else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "batch.h"
#include "netsendline.h"

namespace {

class TRecorder : public TCommandSink {
 public:
  struct Send {
    AnsiString Name, Text;
  };
  std::vector<Send> Sends;
  int Others = 0;
  int NetSend(const AnsiString& name, const AnsiString& text) override {
    Sends.push_back({name, text});
    return 0;
  }
  int Delete(const AnsiString&) override { return ++Others, 0; }
  void Echo(const AnsiString&) override { ++Others; }
  void Error(const AnsiString&) override { ++Others; }
};

// What net send must receive of s: the bytes that cannot stand in a batch line (NUL,
// LF, Ctrl-Z) read as blanks, a lead byte left without its trail byte is '?', and
// carriage returns are gone (the interpreter removes them; from a name, before the line
// is written, so that they cannot spoil its quotes).
AnsiString Delivered(const AnsiString& s, bool isName) {
  AnsiString blanked;
  for (char c : s)
    if (!(isName && c == '\r')) blanked += c == '\0' || c == '\n' || c == '\x1A' ? ' ' : c;
  AnsiString out;
  for (std::size_t i = 0; i < blanked.size();) {
    const std::size_t n = CharLength(blanked, i);
    if (n == 1 && blanked[i] == '\r') {
    } else if (n == 1 && IsDBCSLeadByte(static_cast<unsigned char>(blanked[i]))) {
      out += '?';
    } else {
      out.append(blanked, i, n);
    }
    i += n;
  }
  return out;
}

// What went wrong, in hex, before the crash that libFuzzer records.
[[noreturn]] void Fail(const char* what, const AnsiString& line, const TRecorder& sink) {
  auto hex = [](const AnsiString& s) {
    for (unsigned char c : s) std::fprintf(stderr, "%02x", c);
    std::fprintf(stderr, "\n");
  };
  std::fprintf(stderr, "%s; the line: ", what);
  hex(line);
  for (const auto& send : sink.Sends) {
    std::fprintf(stderr, "sent to: ");
    hex(send.Name);
    std::fprintf(stderr, "text: ");
    hex(send.Text);
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  SetACP(Data[0] & 1 ? CP_GBK : CP_UTF8);
  const AnsiString rest(reinterpret_cast<const char*>(Data + 1), Size - 1);
  // The name runs to the first 0xFF byte, the message is the rest.
  const std::size_t cut = rest.find('\xFF');
  const AnsiString name = rest.substr(0, cut);
  const AnsiString message = cut == AnsiString::npos ? AnsiString() : rest.substr(cut + 1);
  // The program sends no message that is empty (the interpreter's net send would
  // refuse it with its usage text).
  if (Delivered(message, false).empty()) return 0;
  TRecorder sink;
  const AnsiString line = NetSendLine(name, message);
  RunBatch("@echo off\r\n" + line + "\r\n", "send.bat", sink);
  if (sink.Sends.size() != 1 || sink.Others != 0) Fail("not one net send alone", line, sink);
  if (sink.Sends[0].Name != Delivered(name, true)) Fail("another name", line, sink);
  if (sink.Sends[0].Text != Delivered(message, false)) Fail("another text", line, sink);
  return 0;
}
