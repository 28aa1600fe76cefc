// Browsing the SMB network neighbourhood through the WNet calls against the real peer.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "samba_peer.h"
#include "wnet.h"
#include "wnet_record.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The browse list fills in after the election, so listings are retried until this.
constexpr auto kListLimit = 60s;

struct ListedEntry {
  DWORD displayType, usage;
  std::string remoteName, provider;
};

struct Listing {
  DWORD open = NO_ERROR, end = NO_ERROR, close = NO_ERROR;
  std::vector<ListedEntry> entries;

  bool Succeeded() const {
    return open == NO_ERROR && end == ERROR_NO_MORE_ITEMS && close == NO_ERROR;
  }
  const ListedEntry* Find(const std::string& name) const {
    for (const ListedEntry& e : entries)
      if (e.remoteName == name) return &e;
    return nullptr;
  }
};

std::string Str(const char* s) { return s ? s : ""; }

// One listing as the program's listings make it: every open with the same three values,
// a fresh 8192-byte buffer for every read, reading until a read returns non-zero.
Listing List(const NETRESOURCEA* container) {
  Listing l;
  HANDLE h = nullptr;
  l.open = WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK, RESOURCEUSAGE_CONTAINER,
                         container, &h);
  if (l.open != NO_ERROR) return l;
  for (;;) {
    alignas(NETRESOURCEA) char buffer[8192];
    DWORD count = 0xFFFFFFFF, size = sizeof buffer;
    l.end = WNetEnumResourceA(h, &count, buffer, &size);
    if (l.end != NO_ERROR) break;
    const auto* records = reinterpret_cast<const NETRESOURCEA*>(buffer);
    for (DWORD i = 0; i < count; ++i)
      l.entries.push_back({records[i].dwDisplayType, records[i].dwUsage,
                           Str(records[i].lpRemoteName), Str(records[i].lpProvider)});
  }
  l.close = WNetCloseEnum(h);
  return l;
}

// Lists again until a complete listing names `wanted` or the limit passes.
Listing ListUntilFound(const NETRESOURCEA* container, const std::string& wanted,
                       Clock::duration* took) {
  const auto start = Clock::now();
  for (;;) {
    Listing l = List(container);
    *took = Clock::now() - start;
    if ((l.Succeeded() && l.Find(wanted)) || *took >= kListLimit) return l;
    std::this_thread::sleep_for(250ms);
  }
}

std::string Names(const Listing& l) {
  std::string s = "open " + std::to_string(l.open) + ", end " + std::to_string(l.end) +
                  ", close " + std::to_string(l.close) + ":";
  for (const ListedEntry& e : l.entries) s += " [" + e.remoteName + "]";
  return s;
}

class BrowseE2ETest : public SambaPeerTest {
 protected:
  static double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
  }
};

TEST_F(BrowseE2ETest, TheProviderAtTheRootListsTheWorkgroup) {
  HANDLE root = nullptr;
  ASSERT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK, RESOURCEUSAGE_CONTAINER,
                          nullptr, &root),
            NO_ERROR);
  alignas(NETRESOURCEA) char rootBuffer[8192];  // the provider's record stays valid in it
  DWORD count = 0xFFFFFFFF, size = sizeof rootBuffer;
  ASSERT_EQ(WNetEnumResourceA(root, &count, rootBuffer, &size), NO_ERROR);
  ASSERT_EQ(count, 1u);
  alignas(NETRESOURCEA) char next[8192];
  DWORD more = 0xFFFFFFFF, nextSize = sizeof next;
  EXPECT_EQ(WNetEnumResourceA(root, &more, next, &nextSize), ERROR_NO_MORE_ITEMS);
  ASSERT_EQ(WNetCloseEnum(root), NO_ERROR);
  const NETRESOURCEA* provider = reinterpret_cast<const NETRESOURCEA*>(rootBuffer);
  EXPECT_EQ(provider->dwDisplayType, RESOURCEDISPLAYTYPE_NETWORK);

  Clock::duration took{};
  const Listing groups = ListUntilFound(provider, SambaPeer::Workgroup, &took);
  RecordProperty("seconds_until_workgroup_listed", std::to_string(Seconds(took)));
  ASSERT_TRUE(groups.Succeeded()) << Names(groups);
  const ListedEntry* group = groups.Find(SambaPeer::Workgroup);
  ASSERT_NE(group, nullptr) << Names(groups);
  EXPECT_EQ(group->displayType, RESOURCEDISPLAYTYPE_DOMAIN);
  EXPECT_EQ(group->usage & RESOURCEUSAGE_CONTAINER, RESOURCEUSAGE_CONTAINER);
  EXPECT_EQ(group->provider, WNetProviderName());
}

TEST_F(BrowseE2ETest, TheWorkgroupListsThePeer) {
  char name[] = "QUILLETWG";
  const NETRESOURCEA record = ContainerRecord(name);
  const std::string peer = std::string("\\\\") + SambaPeer::NetbiosName;
  Clock::duration took{};
  const Listing computers = ListUntilFound(&record, peer, &took);
  RecordProperty("seconds_until_peer_listed", std::to_string(Seconds(took)));
  ASSERT_TRUE(computers.Succeeded()) << Names(computers);
  const ListedEntry* server = computers.Find(peer);
  ASSERT_NE(server, nullptr) << Names(computers);
  EXPECT_EQ(server->displayType, RESOURCEDISPLAYTYPE_SERVER);
  EXPECT_EQ(server->usage & RESOURCEUSAGE_CONTAINER, RESOURCEUSAGE_CONTAINER);
  EXPECT_EQ(server->provider, WNetProviderName());
  // Only computers: the workgroup itself is not among them.
  EXPECT_EQ(computers.Find(SambaPeer::Workgroup), nullptr) << Names(computers);
}

TEST_F(BrowseE2ETest, AWorkgroupNobodyServesFailsToOpen) {
  char name[] = "NOSUCHWG";
  const NETRESOURCEA record = ContainerRecord(name);
  HANDLE h = nullptr;
  const DWORD open = WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK,
                                   RESOURCEUSAGE_CONTAINER, &record, &h);
  EXPECT_NE(open, NO_ERROR);
  EXPECT_NE(open, ERROR_NO_MORE_ITEMS);
  if (open == NO_ERROR) WNetCloseEnum(h);
}

}  // namespace
