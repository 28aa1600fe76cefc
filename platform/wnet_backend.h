// What stands behind the WNet calls: the SMB network by default, a scripted one in
// tests. Both fill the caller's buffer through TNetEntryReader, so the buffer rules are
// the same whatever lists the entries.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "codepage.h"
#include "wnet.h"

// A listed resource before it is placed in a buffer; an absent string is a null pointer.
struct TNetEntry {
  DWORD Scope = RESOURCE_GLOBALNET;
  DWORD Type = RESOURCETYPE_ANY;
  DWORD DisplayType = RESOURCEDISPLAYTYPE_GENERIC;
  DWORD Usage = 0;
  std::optional<AnsiString> LocalName, RemoteName, Comment, Provider;
};

// One listing, handed out read by read by the buffer rules of WNetEnumResourceA.
// The source gives NO_ERROR with the next entry, ERROR_NO_MORE_ITEMS at the end, or an
// error; it is not asked again after either. An error that comes after entries were
// placed is kept for the next read, so those entries still reach the caller.
class TNetEntryReader {
 public:
  using TSource = std::function<DWORD(TNetEntry& Entry)>;
  explicit TNetEntryReader(TSource Source);
  explicit TNetEntryReader(std::vector<TNetEntry> Entries);

  DWORD Read(DWORD* lpcCount, void* lpBuffer, DWORD* lpBufferSize);

 private:
  TSource FSource;
  std::deque<TNetEntry> FWaiting;
  DWORD FEnd = NO_ERROR;  // what the source ended with, once it has
};

class TWNetBackend {
 public:
  virtual ~TWNetBackend() = default;
  virtual DWORD OpenEnum(DWORD dwScope, DWORD dwType, DWORD dwUsage,
                         const NETRESOURCEA* lpNetResource, HANDLE* lphEnum) = 0;
  virtual DWORD EnumResource(HANDLE hEnum, DWORD* lpcCount, void* lpBuffer,
                             DWORD* lpBufferSize) = 0;
  virtual DWORD CloseEnum(HANDLE hEnum) = 0;
};

// The SMB network through libsmbclient.
TWNetBackend& SmbWNetBackend();

// Puts a backend behind the WNet calls; nullptr puts the SMB network back.
void SetWNetBackendForTesting(TWNetBackend* Backend);
