#include <cstring>

#include "wnet_backend.h"

namespace {

DWORD StringSize(const std::optional<AnsiString>& s) {
  return s ? static_cast<DWORD>(s->size() + 1) : 0;
}

// Bytes one entry takes in a buffer: its record and its strings with their nulls.
DWORD EntrySize(const TNetEntry& e) {
  return sizeof(NETRESOURCEA) + StringSize(e.LocalName) + StringSize(e.RemoteName) +
         StringSize(e.Comment) + StringSize(e.Provider);
}

// Fills a caller's buffer: records upwards from the start, strings downwards from the
// end, so that both grow towards the free middle.
class TPacker {
 public:
  TPacker(void* buffer, DWORD size) : FBuffer(static_cast<char*>(buffer)), FHigh(size) {}

  bool Place(const TNetEntry& e) {
    if (FHigh - FLow < EntrySize(e)) return false;
    NETRESOURCEA r;
    r.dwScope = e.Scope;
    r.dwType = e.Type;
    r.dwDisplayType = e.DisplayType;
    r.dwUsage = e.Usage;
    r.lpLocalName = PutString(e.LocalName);
    r.lpRemoteName = PutString(e.RemoteName);
    r.lpComment = PutString(e.Comment);
    r.lpProvider = PutString(e.Provider);
    // The caller's buffer need not be aligned for the pointers inside the record.
    std::memcpy(FBuffer + FLow, &r, sizeof r);
    FLow += sizeof r;
    return true;
  }

 private:
  char* PutString(const std::optional<AnsiString>& s) {
    if (!s) return nullptr;
    FHigh -= StringSize(s);
    std::memcpy(FBuffer + FHigh, s->c_str(), s->size() + 1);
    return FBuffer + FHigh;
  }

  char* FBuffer;
  DWORD FLow = 0;  // end of the records
  DWORD FHigh;     // start of the strings
};

}  // namespace

TNetEntryReader::TNetEntryReader(TSource Source) : FSource(std::move(Source)) {}

TNetEntryReader::TNetEntryReader(std::vector<TNetEntry> Entries)
    : FWaiting(std::make_move_iterator(Entries.begin()),
               std::make_move_iterator(Entries.end())),
      FEnd(ERROR_NO_MORE_ITEMS) {}

DWORD TNetEntryReader::Read(DWORD* lpcCount, void* lpBuffer, DWORD* lpBufferSize) {
  if (!lpcCount || !lpBuffer || !lpBufferSize || *lpcCount == 0)
    return ERROR_INVALID_PARAMETER;
  const DWORD wanted = *lpcCount;
  TPacker packer(lpBuffer, *lpBufferSize);
  DWORD placed = 0;
  while (placed < wanted) {
    if (FWaiting.empty()) {
      if (FEnd != NO_ERROR) break;
      TNetEntry next;
      const DWORD result = FSource(next);
      if (result != NO_ERROR) {
        FEnd = result;
        break;
      }
      FWaiting.push_back(std::move(next));
    }
    if (!packer.Place(FWaiting.front())) break;
    FWaiting.pop_front();
    ++placed;
  }
  *lpcCount = placed;
  if (placed > 0) return NO_ERROR;
  if (!FWaiting.empty()) {
    *lpBufferSize = EntrySize(FWaiting.front());
    return ERROR_MORE_DATA;
  }
  return FEnd;
}
