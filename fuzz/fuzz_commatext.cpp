// Comma text: splitting any bytes never fails, the count agrees with the split, and
// what the splitter gives, written back and split again, is the same list.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "classes.h"
#include "codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  // The first byte picks the code page: its double-byte walks differ.
  SetACP(Data[0] & 1 ? CP_GBK : CP_UTF8);
  const AnsiString text(reinterpret_cast<const char*>(Data + 1), Size - 1);
  const std::vector<AnsiString> items = SplitCommaText(text);
  if (CommaTextCount(text) != static_cast<int>(items.size())) std::abort();
  const AnsiString written = JoinCommaText(items);
  const std::vector<AnsiString> again = SplitCommaText(written);
  // A single empty item is written as "" and read back as itself; everything else
  // must come back item for item.
  if (again != items) std::abort();
  return 0;
}
