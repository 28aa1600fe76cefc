// Batch text: percent expansion and the line parser on any bytes, run by the
// interpreter against a recorder in place of the system's commands.
#include <cstdint>
#include <cstdlib>

#include "batch.h"
#include "percent.h"

namespace {

class TRecorder : public TCommandSink {
 public:
  int NetSend(const AnsiString& name, const AnsiString& text) override {
    Bytes += name.size() + text.size();
    return 0;
  }
  int Delete(const AnsiString& path) override {
    Bytes += path.size();
    return 0;
  }
  void Echo(const AnsiString& text) override { Bytes += text.size(); }
  void Error(const AnsiString& message) override { Bytes += message.size(); }
  std::size_t Bytes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Variables for %NAME%, %NAME:~start,length% and %NAME:find=replace% to work on.
  setenv("QUILLET_FUZZ", "Value with blanks, ^carets^ & \"quotes\"", 1);
  setenv("Q", "%Q%", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  SetACP(Data[0] & 1 ? CP_GBK : CP_UTF8);
  const AnsiString text(reinterpret_cast<const char*>(Data + 1), Size - 1);
  // One line alone, as the expansion sees it, and the text as a whole batch.
  (void)ExpandPercents(text.substr(0, text.find('\n')), "C:\\send.bat");
  TRecorder sink;
  RunBatch(text, "C:\\send.bat", sink);
  return 0;
}
