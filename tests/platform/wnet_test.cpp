#include "wnet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "scripted_network.h"
#include "wnet_backend.h"
#include "wnet_record.h"

namespace {

constexpr DWORD kAll = 0xFFFFFFFF;
constexpr DWORD kReadSize = 8192;

// A fresh read buffer as the listings use one, filled with junk so that a missing
// terminator or a stray write shows.
struct TReadBuffer {
  TReadBuffer() { std::memset(Bytes, 0xCC, sizeof Bytes); }
  const NETRESOURCEA& Record(DWORD i) const {
    return reinterpret_cast<const NETRESOURCEA*>(Bytes)[i];
  }
  alignas(NETRESOURCEA) char Bytes[kReadSize];
};

std::string Str(const char* s) { return s ? s : "<null>"; }

TNetEntry Entry(const char* remote, const char* provider = nullptr,
                DWORD displayType = RESOURCEDISPLAYTYPE_SERVER) {
  TNetEntry e;
  e.DisplayType = displayType;
  e.Usage = RESOURCEUSAGE_CONTAINER;
  if (remote) e.RemoteName = remote;
  if (provider) e.Provider = provider;
  return e;
}

std::vector<TNetEntry> Numbered(int n) {
  std::vector<TNetEntry> entries;
  for (int i = 0; i < n; ++i)
    entries.push_back(Entry(("\\\\HOST" + std::to_string(i)).c_str(), "SMB Network"));
  return entries;
}

// Every one of the count records lies at the start of the buffer, and every string
// after all records, inside the buffer, overlapping no other string.
void ExpectLayout(const TReadBuffer& buf, DWORD count) {
  const auto base = reinterpret_cast<std::uintptr_t>(buf.Bytes);
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
  for (DWORD i = 0; i < count; ++i) {
    const NETRESOURCEA& r = buf.Record(i);
    for (const char* s : {r.lpLocalName, r.lpRemoteName, r.lpComment, r.lpProvider}) {
      if (!s) continue;
      const auto start = reinterpret_cast<std::uintptr_t>(s);
      ASSERT_GE(start, base + count * sizeof(NETRESOURCEA));
      ASSERT_LT(start, base + sizeof buf.Bytes);
      const std::uintptr_t end = start + std::strlen(s) + 1;
      ASSERT_LE(end, base + sizeof buf.Bytes);
      spans.emplace_back(start, end);
    }
  }
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i)
    EXPECT_LE(spans[i - 1].second, spans[i].first);
}

struct TRead {
  DWORD Result;
  DWORD Count;
  std::vector<std::string> Names;  // lpRemoteName of each entry placed
};

TRead ReadOnce(TNetEntryReader& reader, DWORD wanted = kAll, DWORD size = kReadSize) {
  TReadBuffer buf;
  TRead read{};
  read.Count = wanted;
  read.Result = reader.Read(&read.Count, buf.Bytes, &size);
  if (read.Result == NO_ERROR) {
    ExpectLayout(buf, read.Count);
    for (DWORD i = 0; i < read.Count; ++i)
      read.Names.push_back(Str(buf.Record(i).lpRemoteName));
  }
  return read;
}

// --- Filling the buffer --------------------------------------------------------------

TEST(NetEntryReader, PlacesRecordsAndTheirStringsInTheOneBuffer) {
  TNetEntry full;
  full.Scope = RESOURCE_CONNECTED;
  full.Type = RESOURCETYPE_DISK;
  full.DisplayType = RESOURCEDISPLAYTYPE_SHARE;
  full.Usage = RESOURCEUSAGE_CONNECTABLE;
  full.LocalName = "Z:";
  full.RemoteName = "\\\\QPEER\\docs";
  full.Comment = "";
  full.Provider = "SMB Network";
  TNetEntryReader reader({full, TNetEntry{}, Entry("QUILLETWG", "SMB Network")});

  TReadBuffer buf;
  DWORD count = kAll, size = kReadSize;
  ASSERT_EQ(reader.Read(&count, buf.Bytes, &size), NO_ERROR);
  ASSERT_EQ(count, 3u);
  ExpectLayout(buf, 3);
  const NETRESOURCEA& a = buf.Record(0);
  EXPECT_EQ(a.dwScope, RESOURCE_CONNECTED);
  EXPECT_EQ(a.dwType, RESOURCETYPE_DISK);
  EXPECT_EQ(a.dwDisplayType, RESOURCEDISPLAYTYPE_SHARE);
  EXPECT_EQ(a.dwUsage, RESOURCEUSAGE_CONNECTABLE);
  EXPECT_EQ(Str(a.lpLocalName), "Z:");
  EXPECT_EQ(Str(a.lpRemoteName), "\\\\QPEER\\docs");
  ASSERT_NE(a.lpComment, nullptr);  // an empty string is not a missing one
  EXPECT_EQ(Str(a.lpComment), "");
  EXPECT_EQ(Str(a.lpProvider), "SMB Network");
  const NETRESOURCEA& b = buf.Record(1);
  EXPECT_EQ(b.lpLocalName, nullptr);
  EXPECT_EQ(b.lpRemoteName, nullptr);
  EXPECT_EQ(b.lpComment, nullptr);
  EXPECT_EQ(b.lpProvider, nullptr);
  EXPECT_EQ(Str(buf.Record(2).lpRemoteName), "QUILLETWG");

  count = kAll;
  EXPECT_EQ(reader.Read(&count, buf.Bytes, &size), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(count, 0u);
}

TEST(NetEntryReader, ACountLimitsARead) {
  TNetEntryReader reader(Numbered(3));
  EXPECT_EQ(ReadOnce(reader, 2).Names,
            (std::vector<std::string>{"\\\\HOST0", "\\\\HOST1"}));
  EXPECT_EQ(ReadOnce(reader, 2).Names, (std::vector<std::string>{"\\\\HOST2"}));
  EXPECT_EQ(ReadOnce(reader, 2).Result, ERROR_NO_MORE_ITEMS);
}

TEST(NetEntryReader, WhatDoesNotFitComesWithTheNextRead) {
  const int total = 300;  // more than one 8192-byte buffer holds
  TNetEntryReader reader(Numbered(total));
  std::vector<std::string> names;
  int reads = 0;
  for (TRead r = ReadOnce(reader); r.Result == NO_ERROR; r = ReadOnce(reader)) {
    ASSERT_GT(r.Count, 0u);
    names.insert(names.end(), r.Names.begin(), r.Names.end());
    ++reads;
  }
  EXPECT_GE(reads, 2);
  ASSERT_EQ(names.size(), std::size_t(total));
  for (int i = 0; i < total; ++i) EXPECT_EQ(names[i], "\\\\HOST" + std::to_string(i));
}

TEST(NetEntryReader, AnEntryThatDoesNotFitAsksForItsSize) {
  TNetEntryReader reader({Entry("QUILLETWG", "SMB Network")});
  const DWORD needed = sizeof(NETRESOURCEA) + sizeof "QUILLETWG" + sizeof "SMB Network";
  for (DWORD small : {DWORD(0), DWORD(sizeof(NETRESOURCEA)), needed - 1}) {
    TReadBuffer buf;
    DWORD count = kAll, size = small;
    EXPECT_EQ(reader.Read(&count, buf.Bytes, &size), ERROR_MORE_DATA) << small;
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(size, needed);
  }
  EXPECT_EQ(ReadOnce(reader, kAll, needed).Names,
            (std::vector<std::string>{"QUILLETWG"}));
  EXPECT_EQ(ReadOnce(reader).Result, ERROR_NO_MORE_ITEMS);
}

TEST(NetEntryReader, AnErrorAfterEntriesComesWithTheNextReadAndStays) {
  int asked = 0;
  TNetEntryReader reader([&](TNetEntry& e) -> DWORD {
    if (++asked > 2) return ERROR_NO_NETWORK;
    e = Entry(asked == 1 ? "\\\\A" : "\\\\B");
    return NO_ERROR;
  });
  EXPECT_EQ(ReadOnce(reader).Names, (std::vector<std::string>{"\\\\A", "\\\\B"}));
  EXPECT_EQ(ReadOnce(reader).Result, ERROR_NO_NETWORK);
  EXPECT_EQ(ReadOnce(reader).Result, ERROR_NO_NETWORK);
  EXPECT_EQ(asked, 3);
}

TEST(NetEntryReader, RefusesMissingArguments) {
  TNetEntryReader reader(Numbered(1));
  TReadBuffer buf;
  DWORD count = kAll, none = 0, size = kReadSize;
  EXPECT_EQ(reader.Read(nullptr, buf.Bytes, &size), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(reader.Read(&count, nullptr, &size), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(reader.Read(&count, buf.Bytes, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(reader.Read(&none, buf.Bytes, &size), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(ReadOnce(reader).Count, 1u);  // nothing was lost
}

// --- The SMB network, where it needs no network ---------------------------------------

// Reads with a fresh buffer per read until a read returns non-zero, as the listings do.
TRead ReadAll(HANDLE h) {
  TRead all{};
  for (;;) {
    TReadBuffer buf;
    DWORD count = kAll, size = kReadSize;
    all.Result = WNetEnumResourceA(h, &count, buf.Bytes, &size);
    if (all.Result != NO_ERROR) return all;
    for (DWORD i = 0; i < count; ++i)
      all.Names.push_back(Str(buf.Record(i).lpRemoteName));
    all.Count += count;
  }
}

TEST(SmbNetwork, TheRootHoldsOneProvider) {
  HANDLE h = nullptr;
  ASSERT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK, RESOURCEUSAGE_CONTAINER,
                          nullptr, &h),
            NO_ERROR);
  TReadBuffer buf;
  DWORD count = kAll, size = kReadSize;
  ASSERT_EQ(WNetEnumResourceA(h, &count, buf.Bytes, &size), NO_ERROR);
  ASSERT_EQ(count, 1u);
  const NETRESOURCEA& p = buf.Record(0);
  EXPECT_EQ(p.dwScope, RESOURCE_GLOBALNET);
  EXPECT_EQ(p.dwType, RESOURCETYPE_ANY);
  EXPECT_EQ(p.dwDisplayType, RESOURCEDISPLAYTYPE_NETWORK);
  EXPECT_EQ(p.dwUsage, RESOURCEUSAGE_CONTAINER);
  EXPECT_EQ(Str(p.lpRemoteName), WNetProviderName());
  EXPECT_EQ(Str(p.lpProvider), WNetProviderName());
  EXPECT_EQ(ReadAll(h).Result, ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(WNetCloseEnum(h), NO_ERROR);
}

TEST(SmbNetwork, ListingsWithNothingToShowOpenAndEndAtOnce) {
  char server[] = "\\\\QPEER";
  const NETRESOURCEA serverRecord = ContainerRecord(server);
  struct Case {
    const char* what;
    DWORD scope, usage;
    const NETRESOURCEA* record;
  } cases[] = {
      {"a server: no shares", RESOURCE_GLOBALNET, RESOURCEUSAGE_CONTAINER, &serverRecord},
      {"connected resources", RESOURCE_CONNECTED, 0, nullptr},
      {"remembered connections", RESOURCE_REMEMBERED, 0, nullptr},
      {"no containers wanted", RESOURCE_GLOBALNET, RESOURCEUSAGE_CONNECTABLE, nullptr},
  };
  for (const Case& c : cases) {
    HANDLE h = nullptr;
    ASSERT_EQ(WNetOpenEnumA(c.scope, RESOURCETYPE_DISK, c.usage, c.record, &h), NO_ERROR)
        << c.what;
    const TRead all = ReadAll(h);
    EXPECT_EQ(all.Result, ERROR_NO_MORE_ITEMS) << c.what;
    EXPECT_EQ(all.Count, 0u) << c.what;
    EXPECT_EQ(WNetCloseEnum(h), NO_ERROR) << c.what;
  }
}

TEST(SmbNetwork, RefusesWhatNamesNoContainer) {
  char empty[] = "", group[] = "QUILLETWG";
  NETRESOURCEA notContainer = ContainerRecord(group);
  notContainer.dwUsage = RESOURCEUSAGE_CONNECTABLE;
  struct Case {
    const char* what;
    NETRESOURCEA record;
    DWORD expected;
  } cases[] = {
      {"no remote name", ContainerRecord(nullptr), ERROR_BAD_NET_NAME},
      {"an empty remote name", ContainerRecord(empty), ERROR_BAD_NET_NAME},
      {"not a container", notContainer, ERROR_NOT_CONTAINER},
  };
  for (const Case& c : cases) {
    HANDLE h = nullptr;
    EXPECT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK,
                            RESOURCEUSAGE_CONTAINER, &c.record, &h),
              c.expected)
        << c.what;
    EXPECT_EQ(h, nullptr) << c.what;
  }
  EXPECT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK, RESOURCEUSAGE_CONTAINER,
                          nullptr, nullptr),
            ERROR_INVALID_PARAMETER);
}

TEST(SmbNetwork, AClosedHandleIsNoLongerValid) {
  HANDLE h = nullptr;
  ASSERT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK, RESOURCEUSAGE_CONTAINER,
                          nullptr, &h),
            NO_ERROR);
  ASSERT_EQ(WNetCloseEnum(h), NO_ERROR);
  TReadBuffer buf;
  DWORD count = kAll, size = kReadSize;
  EXPECT_EQ(WNetEnumResourceA(h, &count, buf.Bytes, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(WNetCloseEnum(h), ERROR_INVALID_HANDLE);
  EXPECT_EQ(WNetCloseEnum(nullptr), ERROR_INVALID_HANDLE);
}

// --- A scripted network behind the seam ----------------------------------------------

class ScriptedNetwork : public ::testing::Test {
 protected:
  void SetUp() override { SetWNetBackendForTesting(&net); }
  void TearDown() override { SetWNetBackendForTesting(nullptr); }

  static DWORD Open(const NETRESOURCEA* r, HANDLE* h) {
    return WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK, RESOURCEUSAGE_CONTAINER,
                         r, h);
  }

  TScriptedNetwork net;
};

TEST_F(ScriptedNetwork, TheRootNotOpening) {
  net.Containers[""].Open = ERROR_NO_NETWORK;
  HANDLE h = nullptr;
  EXPECT_EQ(Open(nullptr, &h), ERROR_NO_NETWORK);
}

TEST_F(ScriptedNetwork, TheRootWithNoEntries) {
  net.Containers[""];  // opens, and holds nothing
  HANDLE h = nullptr;
  ASSERT_EQ(Open(nullptr, &h), NO_ERROR);
  const TRead all = ReadAll(h);
  EXPECT_EQ(all.Result, ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(all.Count, 0u);
}

TEST_F(ScriptedNetwork, TheSecondProviderNotOpening) {
  const DWORD network = RESOURCEDISPLAYTYPE_NETWORK;
  net.Containers[""].Items = {Entry("First", "First", network),
                              Entry("Second", "Second", network)};
  net.Containers["First"].Items = {Entry("WG1", "First", RESOURCEDISPLAYTYPE_DOMAIN)};
  net.Containers["Second"].Open = ERROR_BAD_NET_NAME;

  HANDLE root = nullptr;
  ASSERT_EQ(Open(nullptr, &root), NO_ERROR);
  TReadBuffer rootBuf;  // the providers' records stay valid in it while they are opened
  DWORD count = kAll, size = kReadSize;
  ASSERT_EQ(WNetEnumResourceA(root, &count, rootBuf.Bytes, &size), NO_ERROR);
  ASSERT_EQ(count, 2u);
  ASSERT_EQ(WNetCloseEnum(root), NO_ERROR);

  HANDLE first = nullptr, second = nullptr;
  ASSERT_EQ(Open(&rootBuf.Record(0), &first), NO_ERROR);
  const TRead groups = ReadAll(first);
  EXPECT_EQ(groups.Names, std::vector<std::string>{"WG1"});
  EXPECT_EQ(groups.Result, ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(WNetCloseEnum(first), NO_ERROR);
  EXPECT_EQ(Open(&rootBuf.Record(1), &second), ERROR_BAD_NET_NAME);

  ASSERT_EQ(net.Opened.size(), 2u);
  EXPECT_EQ(net.Opened[1].RemoteName, "Second");
  EXPECT_EQ(net.Opened[1].Provider, "Second");
  EXPECT_EQ(net.Opened[1].DisplayType, network);
}

TEST_F(ScriptedNetwork, AReadFailingAfterOneGoodRead) {
  net.Containers["QUILLETWG"].Items = {Entry("\\\\A"), Entry("\\\\B"),
                                       ERROR_EXTENDED_ERROR};
  char group[] = "QUILLETWG";
  const NETRESOURCEA record = ContainerRecord(group);
  HANDLE h = nullptr;
  ASSERT_EQ(Open(&record, &h), NO_ERROR);
  const TRead all = ReadAll(h);
  EXPECT_EQ(all.Names, (std::vector<std::string>{"\\\\A", "\\\\B"}));
  EXPECT_EQ(all.Result, ERROR_EXTENDED_ERROR);
}

TEST_F(ScriptedNetwork, AFailedClose) {
  net.Containers["QUILLETWG"].Close = ERROR_NO_NETWORK;
  char group[] = "QUILLETWG";
  const NETRESOURCEA record = ContainerRecord(group);
  HANDLE h = nullptr;
  ASSERT_EQ(Open(&record, &h), NO_ERROR);
  EXPECT_EQ(ReadAll(h).Result, ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(WNetCloseEnum(h), ERROR_NO_NETWORK);
}

TEST_F(ScriptedNetwork, NullPutsTheSmbNetworkBack) {
  net.Containers[""].Items = {Entry("Scripted")};
  SetWNetBackendForTesting(nullptr);
  HANDLE h = nullptr;
  ASSERT_EQ(Open(nullptr, &h), NO_ERROR);
  EXPECT_EQ(ReadAll(h).Names, std::vector<std::string>{WNetProviderName()});
  EXPECT_EQ(WNetCloseEnum(h), NO_ERROR);
  EXPECT_TRUE(net.Opened.empty());
}

}  // namespace
