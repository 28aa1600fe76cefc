// Network neighbourhood enumeration with the WNet calls, on the SMB
// network through libsmbclient.
//
// The root holds one provider, the SMB network (WNetProviderName()). Opening the
// provider (display type NETWORK, or its name as remote name) lists the workgroups and
// domains as DOMAIN containers; opening a record with any other remote name W lists the
// servers of W as SERVER containers named "\\NAME"; a record whose remote name starts
// with "\\" lists nothing. All strings are in the code page in force.
#pragma once

#include <cstdint>

using DWORD = std::uint32_t;
using HANDLE = void*;

// One listed resource. A read places these one after another from the start of the
// caller's buffer and the strings they point to in the same buffer, after them. On this
// 64-bit system a record is 48 bytes (four DWORDs and four pointers), not 32.
struct NETRESOURCEA {
  DWORD dwScope;
  DWORD dwType;
  DWORD dwDisplayType;
  DWORD dwUsage;
  char* lpLocalName;
  char* lpRemoteName;
  char* lpComment;
  char* lpProvider;
};

constexpr DWORD RESOURCE_CONNECTED = 1;
constexpr DWORD RESOURCE_GLOBALNET = 2;
constexpr DWORD RESOURCE_REMEMBERED = 3;

constexpr DWORD RESOURCETYPE_ANY = 0;
constexpr DWORD RESOURCETYPE_DISK = 1;
constexpr DWORD RESOURCETYPE_PRINT = 2;

constexpr DWORD RESOURCEUSAGE_CONNECTABLE = 1;
constexpr DWORD RESOURCEUSAGE_CONTAINER = 2;

constexpr DWORD RESOURCEDISPLAYTYPE_GENERIC = 0;
constexpr DWORD RESOURCEDISPLAYTYPE_DOMAIN = 1;
constexpr DWORD RESOURCEDISPLAYTYPE_SERVER = 2;
constexpr DWORD RESOURCEDISPLAYTYPE_SHARE = 3;
constexpr DWORD RESOURCEDISPLAYTYPE_NETWORK = 6;

constexpr DWORD NO_ERROR = 0;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_BAD_NET_NAME = 67;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_MORE_DATA = 234;
constexpr DWORD ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD ERROR_NOT_CONTAINER = 1207;
constexpr DWORD ERROR_EXTENDED_ERROR = 1208;
constexpr DWORD ERROR_NO_NETWORK = 1222;

// The name of the one provider at the root ("SMB Network").
const char* WNetProviderName();

// Opens the listing of the container lpNetResource describes (null: the root).
// dwScope CONNECTED or REMEMBERED, and a dwUsage that asks for no containers, give an
// empty listing (this system keeps no connections). ERROR_INVALID_PARAMETER for no
// lphEnum or an unknown scope or type; ERROR_NOT_CONTAINER for a record whose usage is
// not CONTAINER; ERROR_BAD_NET_NAME for a record without a remote name (only the root
// is opened without one). The network is asked here, so a failing network fails the
// open: ERROR_NO_NETWORK when it cannot be reached, ERROR_BAD_NET_NAME for a name it
// does not know, ERROR_ACCESS_DENIED, ERROR_NOT_ENOUGH_MEMORY or ERROR_EXTENDED_ERROR.
DWORD WNetOpenEnumA(DWORD dwScope, DWORD dwType, DWORD dwUsage,
                    const NETRESOURCEA* lpNetResource, HANDLE* lphEnum);

// Reads the next entries into lpBuffer. *lpcCount in: the most entries wanted
// (0xFFFFFFFF: as many as fit); out: the number placed. Returns NO_ERROR when at least
// one entry was placed, ERROR_MORE_DATA with the needed size in *lpBufferSize when the
// next entry does not fit, ERROR_NO_MORE_ITEMS when the listing is exhausted, or the
// error of the network; entries not placed come with the next read.
DWORD WNetEnumResourceA(HANDLE hEnum, DWORD* lpcCount, void* lpBuffer,
                        DWORD* lpBufferSize);

// Ends a listing; non-zero when the network reports a failure (the handle is gone all
// the same).
DWORD WNetCloseEnum(HANDLE hEnum);
