// The WNet listings on the SMB network, through a libsmbclient context of our own.

#include <libsmbclient.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "wnet_backend.h"

namespace {

constexpr char kProviderName[] = "SMB Network";

// Browsing shows only what a guest may see: log on with an empty user and password.
void AnonymousAuth(SMBCCTX*, const char*, const char*, char*, int, char* user,
                   int userLen, char* password, int passwordLen) {
  if (userLen > 0) user[0] = '\0';
  if (passwordLen > 0) password[0] = '\0';
}

DWORD ErrorFromErrno(int err) {
  switch (err) {
    case ENETDOWN: case ENETUNREACH: case EHOSTDOWN: case EHOSTUNREACH:
    case ECONNREFUSED: case ECONNRESET: case ECONNABORTED: case ETIMEDOUT: case ENOTCONN:
      return ERROR_NO_NETWORK;
    case ENOENT: return ERROR_BAD_NET_NAME;
    case EACCES: case EPERM: return ERROR_ACCESS_DENIED;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    // Also an errno of 0: a failure must never read as success or as the end.
    default: return ERROR_EXTENDED_ERROR;
  }
}

TNetEntry ProviderEntry() {
  TNetEntry e;
  e.DisplayType = RESOURCEDISPLAYTYPE_NETWORK;
  e.Usage = RESOURCEUSAGE_CONTAINER;
  e.RemoteName = kProviderName;
  e.Provider = kProviderName;
  return e;
}

// A workgroup or server as libsmbclient lists it; names come in UTF-8.
TNetEntry EntryOf(const smbc_dirent& d) {
  TNetEntry e;
  e.Usage = RESOURCEUSAGE_CONTAINER;
  e.Provider = kProviderName;
  if (d.smbc_type == SMBC_WORKGROUP) {
    e.DisplayType = RESOURCEDISPLAYTYPE_DOMAIN;
    e.RemoteName = Utf8ToAnsi(d.name);
  } else {
    e.DisplayType = RESOURCEDISPLAYTYPE_SERVER;
    e.RemoteName = "\\\\" + Utf8ToAnsi(d.name);
    if (d.comment && *d.comment) e.Comment = Utf8ToAnsi(d.comment);
  }
  return e;
}

bool IsProvider(const NETRESOURCEA& r) {
  return r.dwDisplayType == RESOURCEDISPLAYTYPE_NETWORK ||
         (r.lpRemoteName && std::strcmp(r.lpRemoteName, kProviderName) == 0);
}

std::string WorkgroupUrl(const AnsiString& name) {
  std::string utf8 = AnsiToUtf8(name);
  std::vector<char> encoded(3 * utf8.size() + 1);
  smbc_urlencode(encoded.data(), utf8.data(), static_cast<int>(encoded.size()));
  return std::string("smb://") + encoded.data();
}

struct TSmbEnum {
  SMBCFILE* Dir;  // null for a listing that needs no network
  TNetEntryReader Reader;
};

std::unique_ptr<TSmbEnum> FixedListing(std::vector<TNetEntry> entries) {
  return std::unique_ptr<TSmbEnum>(
      new TSmbEnum{nullptr, TNetEntryReader(std::move(entries))});
}

class TSmbBackend final : public TWNetBackend {
 public:
  DWORD OpenEnum(DWORD dwScope, DWORD dwType, DWORD dwUsage,
                 const NETRESOURCEA* lpNetResource, HANDLE* lphEnum) override;
  DWORD EnumResource(HANDLE hEnum, DWORD* lpcCount, void* lpBuffer,
                     DWORD* lpBufferSize) override;
  DWORD CloseEnum(HANDLE hEnum) override;

 private:
  DWORD EnsureContext();
  DWORD OpenDir(const std::string& url, unsigned smbcType,
                std::unique_ptr<TSmbEnum>& out);
  HANDLE Keep(std::unique_ptr<TSmbEnum> e);

  // One context, used by one call at a time: libsmbclient's are not thread-safe.
  std::mutex FLock;
  SMBCCTX* FContext = nullptr;
  std::map<HANDLE, std::unique_ptr<TSmbEnum>> FOpen;
};

DWORD TSmbBackend::EnsureContext() {
  if (FContext) return NO_ERROR;
  // The first context of the process reads $HOME/.smb/smb.conf (else the system's).
  SMBCCTX* ctx = smbc_new_context();
  if (!ctx) return ERROR_NOT_ENOUGH_MEMORY;
  smbc_setFunctionAuthDataWithContext(ctx, AnonymousAuth);
  // Browse lists are served over SMB1 only. libsmbclient keeps this for all its contexts
  // in this process (ours is the only one); no configuration file changes, and the
  // smbclient that sends messages is not affected.
  smbc_setOptionProtocols(ctx, "NT1", "NT1");
  if (!smbc_init_context(ctx)) {
    smbc_free_context(ctx, 1);
    return ERROR_NO_NETWORK;
  }
  FContext = ctx;
  return NO_ERROR;
}

DWORD TSmbBackend::OpenDir(const std::string& url, unsigned smbcType,
                           std::unique_ptr<TSmbEnum>& out) {
  if (const DWORD r = EnsureContext()) return r;
  errno = 0;
  SMBCFILE* dir = smbc_getFunctionOpendir(FContext)(FContext, url.c_str());
  if (!dir) return ErrorFromErrno(errno);
  SMBCCTX* ctx = FContext;
  // Only containers of the kind asked for: a name that turns out to be a server would
  // otherwise list its shares as computers.
  auto next = [ctx, dir, smbcType](TNetEntry& entry) -> DWORD {
    for (;;) {
      errno = 0;
      const smbc_dirent* d = smbc_getFunctionReaddir(ctx)(ctx, dir);
      if (!d) return errno == 0 ? ERROR_NO_MORE_ITEMS : ErrorFromErrno(errno);
      if (d->smbc_type != smbcType) continue;
      entry = EntryOf(*d);
      return NO_ERROR;
    }
  };
  out.reset(new TSmbEnum{dir, TNetEntryReader(next)});
  return NO_ERROR;
}

HANDLE TSmbBackend::Keep(std::unique_ptr<TSmbEnum> e) {
  HANDLE h = e.get();
  FOpen.emplace(h, std::move(e));
  return h;
}

DWORD TSmbBackend::OpenEnum(DWORD dwScope, DWORD dwType, DWORD dwUsage,
                            const NETRESOURCEA* lpNetResource, HANDLE* lphEnum) {
  if (!lphEnum || dwScope < RESOURCE_CONNECTED || dwScope > RESOURCE_REMEMBERED ||
      dwType > RESOURCETYPE_PRINT)
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(FLock);
  std::unique_ptr<TSmbEnum> e;
  const NETRESOURCEA* r = lpNetResource;
  // Everything listed here is a container, and no connections are kept.
  const bool containers = dwUsage == 0 || (dwUsage & RESOURCEUSAGE_CONTAINER);
  if (dwScope != RESOURCE_GLOBALNET || !containers) {
    e = FixedListing({});
  } else if (!r) {
    e = FixedListing({ProviderEntry()});
  } else if (!(r->dwUsage & RESOURCEUSAGE_CONTAINER)) {
    return ERROR_NOT_CONTAINER;
  } else if (IsProvider(*r)) {
    if (const DWORD result = OpenDir("smb://", SMBC_WORKGROUP, e)) return result;
  } else if (!r->lpRemoteName || !*r->lpRemoteName) {
    // No name names no container: `smb://` would list the workgroups again, among
    // the computers of a workgroup.
    return ERROR_BAD_NET_NAME;
  } else if (std::strncmp(r->lpRemoteName, "\\\\", 2) == 0) {
    // A server: its shares are not listed.
    e = FixedListing({});
  } else {
    if (const DWORD result = OpenDir(WorkgroupUrl(r->lpRemoteName), SMBC_SERVER, e))
      return result;
  }
  *lphEnum = Keep(std::move(e));
  return NO_ERROR;
}

DWORD TSmbBackend::EnumResource(HANDLE hEnum, DWORD* lpcCount, void* lpBuffer,
                                DWORD* lpBufferSize) {
  std::lock_guard<std::mutex> lock(FLock);
  const auto it = FOpen.find(hEnum);
  if (it == FOpen.end()) return ERROR_INVALID_HANDLE;
  return it->second->Reader.Read(lpcCount, lpBuffer, lpBufferSize);
}

DWORD TSmbBackend::CloseEnum(HANDLE hEnum) {
  std::lock_guard<std::mutex> lock(FLock);
  const auto it = FOpen.find(hEnum);
  if (it == FOpen.end()) return ERROR_INVALID_HANDLE;
  const std::unique_ptr<TSmbEnum> e = std::move(it->second);
  FOpen.erase(it);
  if (!e->Dir) return NO_ERROR;
  errno = 0;
  if (smbc_getFunctionClosedir(FContext)(FContext, e->Dir) < 0)
    return ErrorFromErrno(errno);
  return NO_ERROR;
}

}  // namespace

const char* WNetProviderName() { return kProviderName; }

// Never destroyed: libsmbclient's own state may be gone by the time statics are.
TWNetBackend& SmbWNetBackend() {
  static TSmbBackend* const backend = new TSmbBackend;
  return *backend;
}
