// The form tokenizer: any bytes give tokens up to the end or a syntax error.
#include <cstdint>
#include <string_view>

#include "streaming_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TFormParser parser(std::string_view(reinterpret_cast<const char*>(Data), Size));
  try {
    // A binary value is read where the reader would read one: behind '='.
    bool afterEquals = false;
    for (parser.Next(); parser.Token() != tokEOF;) {
      if (afterEquals && parser.IsSymbol('{')) {
        (void)parser.ReadBinary();
        afterEquals = false;
        continue;
      }
      afterEquals = parser.IsSymbol('=');
      (void)parser.TokenText();
      parser.Next();
    }
  } catch (const TFormSyntaxError&) {
  }
  return 0;
}
