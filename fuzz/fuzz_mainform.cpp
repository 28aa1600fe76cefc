// Reading a form resource into the main window: any text either reads or raises the
// reader's error; nothing else may happen, and the window can be freed either way.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "forms.h"
#include "main.h"
#include "streaming.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application->Initialize();
  // Handlers that reach the friend file find an empty folder of their own.
  static char folder[] = "/tmp/quillet-fuzz-XXXXXX";
  if (mkdtemp(folder)) SetFriendFolderForTesting(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  auto* form = new TfrmMain(nullptr);
  try {
    ReadComponentRes(form, std::string_view(reinterpret_cast<const char*>(Data), Size),
                     "main.dfm");
  } catch (const Exception&) {
  }
  delete form;
  return 0;
}
