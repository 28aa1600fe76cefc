#include "wnet.h"

#include <atomic>

#include "wnet_backend.h"

namespace {

std::atomic<TWNetBackend*> g_testBackend{nullptr};

TWNetBackend& Backend() {
  TWNetBackend* backend = g_testBackend.load();
  return backend ? *backend : SmbWNetBackend();
}

}  // namespace

void SetWNetBackendForTesting(TWNetBackend* Backend) { g_testBackend.store(Backend); }

DWORD WNetOpenEnumA(DWORD dwScope, DWORD dwType, DWORD dwUsage,
                    const NETRESOURCEA* lpNetResource, HANDLE* lphEnum) {
  return Backend().OpenEnum(dwScope, dwType, dwUsage, lpNetResource, lphEnum);
}

DWORD WNetEnumResourceA(HANDLE hEnum, DWORD* lpcCount, void* lpBuffer,
                        DWORD* lpBufferSize) {
  return Backend().EnumResource(hEnum, lpcCount, lpBuffer, lpBufferSize);
}

DWORD WNetCloseEnum(HANDLE hEnum) { return Backend().CloseEnum(hEnum); }
