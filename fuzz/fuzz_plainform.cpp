// Reading a form resource into a plain form, whose children may be of any class the
// resources can name: any text either reads or raises the reader's error, and the
// form can be freed either way.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "forms.h"
#include "nimStringGrid1.h"
#include "streaming.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application->Initialize();
  RegisterClasses({&TPowerStringGrid::StaticClassInfo()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  auto* form = new TForm(nullptr);
  try {
    ReadComponentRes(form, std::string_view(reinterpret_cast<const char*>(Data), Size));
  } catch (const Exception&) {
  }
  delete form;
  return 0;
}
