#include "main_network.h"

#include <memory>
#include <vector>

#include "wnet.h"

namespace {

// Every open asks for the containers of the global network.
constexpr DWORD kScope = RESOURCE_GLOBALNET;
constexpr DWORD kType = RESOURCETYPE_DISK;
constexpr DWORD kUsage = RESOURCEUSAGE_CONTAINER;
constexpr DWORD kBufferSize = 8192;
constexpr DWORD kAsManyAsFit = 0xFFFFFFFF;

// One read into a fresh buffer; the entries stay valid while the buffer lives.
struct TRead {
  DWORD Result = 0;
  DWORD Count = 0;
  std::unique_ptr<unsigned char[]> Buffer;
  const NETRESOURCEA* Entries() const {
    return reinterpret_cast<const NETRESOURCEA*>(Buffer.get());
  }
};

TRead ReadOnce(HANDLE Enum) {
  TRead r;
  r.Buffer = std::make_unique<unsigned char[]>(kBufferSize);
  r.Count = kAsManyAsFit;
  DWORD size = kBufferSize;
  r.Result = WNetEnumResourceA(Enum, &r.Count, r.Buffer.get(), &size);
  return r;
}

void AppendNames(const TRead& r, TStringList& List) {
  for (DWORD i = 0; i < r.Count; ++i) {
    const char* name = r.Entries()[i].lpRemoteName;
    List.Add(name ? AnsiString(name) : AnsiString());
  }
}

// Reads until a read returns non-zero, appending the names of every good read; gives
// that last result.
DWORD ReadAllNames(HANDLE Enum, TStringList& List) {
  for (;;) {
    const TRead r = ReadOnce(Enum);
    if (r.Result != NO_ERROR) return r.Result;
    AppendNames(r, List);
  }
}

}  // namespace

bool ListWorkgroups(TStringList& List) {
  List.Clear();
  HANDLE root = nullptr;
  if (WNetOpenEnumA(kScope, kType, kUsage, nullptr, &root) != NO_ERROR) return false;
  // The root is read once: the providers of that read are all that are listed.
  const TRead providers = ReadOnce(root);
  if (providers.Result != NO_ERROR) {
    WNetCloseEnum(root);
    return false;
  }
  if (WNetCloseEnum(root) != NO_ERROR) return false;
  for (DWORD i = 0; i < providers.Count; ++i) {
    const NETRESOURCEA provider = providers.Entries()[i];
    HANDLE e = nullptr;
    if (WNetOpenEnumA(kScope, kType, kUsage, &provider, &e) != NO_ERROR) break;
    // A failing read ends this provider's listing like its end does.
    ReadAllNames(e, List);
    if (WNetCloseEnum(e) != NO_ERROR) break;
  }
  return true;
}

bool ListComputers(const AnsiString& Workgroup, TStringList& List) {
  List.Clear();
  std::vector<char> name(Workgroup.begin(), Workgroup.end());
  name.push_back('\0');
  NETRESOURCEA container{};
  container.dwScope = RESOURCE_CONNECTED;
  container.dwDisplayType = RESOURCEDISPLAYTYPE_SERVER;
  container.dwUsage = RESOURCEUSAGE_CONTAINER;
  container.lpRemoteName = Workgroup.empty() ? nullptr : name.data();
  HANDLE e = nullptr;
  if (WNetOpenEnumA(kScope, kType, kUsage, &container, &e) != NO_ERROR) return false;
  if (ReadAllNames(e, List) != ERROR_NO_MORE_ITEMS) {
    WNetCloseEnum(e);
    return false;
  }
  return WNetCloseEnum(e) == NO_ERROR;
}
