#include "main_network.h"

#include <gtest/gtest.h>

#include "scripted_network.h"

namespace {

TNetEntry Named(const char* remote, DWORD displayType = RESOURCEDISPLAYTYPE_DOMAIN) {
  TNetEntry e;
  if (remote) e.RemoteName = remote;
  e.DisplayType = displayType;
  e.Usage = RESOURCEUSAGE_CONTAINER;
  return e;
}

std::vector<std::string> Items(const TStringList& list) {
  std::vector<std::string> v;
  for (int i = 0; i < list.Count(); ++i) v.push_back(list.Strings(i));
  return v;
}

class NetworkListing : public ::testing::Test {
 protected:
  TScriptedNetwork net;
  TScriptedNetworkScope scope{net};
  TStringList list;

  void TwoProviders() {
    net.Containers.clear();
    net.Opened.clear();
    net.Containers[""].Items = {Named("P1", RESOURCEDISPLAYTYPE_NETWORK),
                                Named("P2", RESOURCEDISPLAYTYPE_NETWORK)};
    net.Containers["P1"].Items = {Named("WG1"), Named("WG2")};
    net.Containers["P2"].Items = {Named("DOM")};
  }
};

TEST_F(NetworkListing, WorkgroupsOfEveryProviderInOrder) {
  TwoProviders();
  list.Add("stale");
  EXPECT_TRUE(ListWorkgroups(list));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"WG1", "WG2", "DOM"}));
  // Each provider is opened with its entry as the root read gave it.
  ASSERT_EQ(net.Opened.size(), 2u);
  EXPECT_EQ(net.Opened[0].RemoteName, "P1");
  EXPECT_EQ(net.Opened[0].DisplayType, RESOURCEDISPLAYTYPE_NETWORK);
}

TEST_F(NetworkListing, RootFailuresGiveFalseAndAnEmptyList) {
  struct Case { const char* what; DWORD open; bool noEntries; DWORD close; };
  const Case cases[] = {
      {"root not opened", ERROR_NO_NETWORK, false, NO_ERROR},
      {"root without entries", NO_ERROR, true, NO_ERROR},
      {"root close failing", NO_ERROR, false, ERROR_EXTENDED_ERROR},
  };
  for (const auto& c : cases) {
    TwoProviders();
    net.Containers[""].Open = c.open;
    net.Containers[""].Close = c.close;
    if (c.noEntries) net.Containers[""].Items.clear();
    list.Add("stale");
    EXPECT_FALSE(ListWorkgroups(list)) << c.what;
    EXPECT_EQ(list.Count(), 0) << c.what;
  }
}

TEST_F(NetworkListing, FailuresBelowTheRootEndEarlyWithWhatWasGathered) {
  TwoProviders();
  net.Containers["P2"].Open = ERROR_BAD_NET_NAME;
  EXPECT_TRUE(ListWorkgroups(list));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"WG1", "WG2"}));

  TwoProviders();
  net.Containers["P1"].Close = ERROR_EXTENDED_ERROR;  // ends the whole listing
  EXPECT_TRUE(ListWorkgroups(list));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"WG1", "WG2"}));

  TwoProviders();
  // A read error after one good read ends only that provider.
  net.Containers["P1"].Items = {Named("WG1"), ERROR_EXTENDED_ERROR};
  EXPECT_TRUE(ListWorkgroups(list));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"WG1", "DOM"}));
}

TEST_F(NetworkListing, ComputersKeepTheNetworksNamesOrderAndDuplicates) {
  net.Containers["WG1"].Items = {Named("\\\\BETA", RESOURCEDISPLAYTYPE_SERVER),
                                 Named("\\\\ALPHA", RESOURCEDISPLAYTYPE_SERVER),
                                 Named("\\\\BETA", RESOURCEDISPLAYTYPE_SERVER),
                                 Named(nullptr, RESOURCEDISPLAYTYPE_SERVER)};
  EXPECT_TRUE(ListComputers("WG1", list));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"\\\\BETA", "\\\\ALPHA", "\\\\BETA", ""}));
  ASSERT_EQ(net.Opened.size(), 1u);
  const TNetEntry& r = net.Opened[0];
  EXPECT_EQ(r.Scope, RESOURCE_CONNECTED);
  EXPECT_EQ(r.Type, 0u);
  EXPECT_EQ(r.DisplayType, RESOURCEDISPLAYTYPE_SERVER);
  EXPECT_EQ(r.Usage, RESOURCEUSAGE_CONTAINER);
  EXPECT_EQ(r.RemoteName, "WG1");
  EXPECT_FALSE(r.LocalName.has_value());
  EXPECT_FALSE(r.Provider.has_value());
}

TEST_F(NetworkListing, ComputerListingResults) {
  struct Case { const char* what; DWORD open; bool readError; DWORD close; bool want; };
  const Case cases[] = {
      {"a workgroup without computers", NO_ERROR, false, NO_ERROR, true},
      {"not opened", ERROR_BAD_NET_NAME, false, NO_ERROR, false},
      {"a read error", NO_ERROR, true, NO_ERROR, false},
      {"a failed close", NO_ERROR, false, ERROR_EXTENDED_ERROR, false},
  };
  for (const auto& c : cases) {
    net.Containers["WG"] = TScript{c.open, {}, c.close};
    if (c.readError) net.Containers["WG"].Items = {ERROR_EXTENDED_ERROR};
    EXPECT_EQ(ListComputers("WG", list), c.want) << c.what;
    if (c.want) {
      EXPECT_EQ(list.Count(), 0) << c.what;
    }
  }
}

TEST_F(NetworkListing, AnEmptyWorkgroupListsWithNoRemoteName) {
  net.Containers["<null>"] = TScript{ERROR_BAD_NET_NAME, {}, NO_ERROR};
  EXPECT_FALSE(ListComputers("", list));
  ASSERT_EQ(net.Opened.size(), 1u);
  EXPECT_FALSE(net.Opened[0].RemoteName.has_value());
}

}  // namespace
