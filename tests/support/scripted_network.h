// A scripted network behind the WNet calls, for tests of what lists the network.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "wnet_backend.h"

// What one container does when opened: the open's and close's results, and what its
// reads give, an entry or an error at a time.
struct TScript {
  DWORD Open = NO_ERROR;
  std::vector<std::variant<TNetEntry, DWORD>> Items;
  DWORD Close = NO_ERROR;
};

// Containers by remote name, "" for the root; remembers each record it was opened with.
class TScriptedNetwork final : public TWNetBackend {
 public:
  std::map<std::string, TScript> Containers;
  // The records each open was given, strings copied (their buffers may be gone).
  std::vector<TNetEntry> Opened;

  DWORD OpenEnum(DWORD, DWORD, DWORD, const NETRESOURCEA* r, HANDLE* h) override {
    if (r) {
      auto str = [](const char* c) { return c ? std::optional<AnsiString>(c) : std::nullopt; };
      Opened.push_back(TNetEntry{r->dwScope, r->dwType, r->dwDisplayType, r->dwUsage,
                                 str(r->lpLocalName), str(r->lpRemoteName),
                                 str(r->lpComment), str(r->lpProvider)});
    }
    const TScript& script = Containers.at(r ? (r->lpRemoteName ? std::string(r->lpRemoteName) : std::string("<null>")) : "");
    if (script.Open != NO_ERROR) return script.Open;
    auto e = std::make_unique<TEnum>(script);
    *h = e.get();
    FOpen.push_back(std::move(e));
    return NO_ERROR;
  }
  DWORD EnumResource(HANDLE h, DWORD* count, void* buffer, DWORD* size) override {
    return static_cast<TEnum*>(h)->Reader.Read(count, buffer, size);
  }
  DWORD CloseEnum(HANDLE h) override { return static_cast<TEnum*>(h)->Script.Close; }

 private:
  struct TEnum {
    explicit TEnum(const TScript& s)
        : Script(s), Reader([this](TNetEntry& e) -> DWORD {
            if (Next == Script.Items.size()) return ERROR_NO_MORE_ITEMS;
            const auto& item = Script.Items[Next++];
            if (const DWORD* error = std::get_if<DWORD>(&item)) return *error;
            e = std::get<TNetEntry>(item);
            return NO_ERROR;
          }) {}
    TScript Script;
    std::size_t Next = 0;
    TNetEntryReader Reader;
  };
  std::vector<std::unique_ptr<TEnum>> FOpen;
};

// Puts a scripted network behind the WNet calls for the lifetime of the object.
class TScriptedNetworkScope {
 public:
  explicit TScriptedNetworkScope(TScriptedNetwork& Net) { SetWNetBackendForTesting(&Net); }
  ~TScriptedNetworkScope() { SetWNetBackendForTesting(nullptr); }
};
