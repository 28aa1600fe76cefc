// The network page of the main window over a scripted network: the workgroups listed
// once per run into the drop-down, and a workgroup's computers into the list.
#include <gtest/gtest.h>

#include "mainwindow_fixture.h"

namespace {

using Names = std::vector<AnsiString>;

TNetEntry Entry(const char* remote, DWORD displayType) {
  TNetEntry e;
  if (remote) e.RemoteName = remote;
  e.DisplayType = displayType;
  e.Usage = RESOURCEUSAGE_CONTAINER;
  return e;
}
TNetEntry Group(const char* name) { return Entry(name, RESOURCEDISPLAYTYPE_DOMAIN); }
TNetEntry Computer(const char* name) { return Entry(name, RESOURCEDISPLAYTYPE_SERVER); }

Names Items(TStrings* s) {
  Names v;
  for (int i = 0; i < s->Count(); ++i) v.push_back(s->Strings(i));
  return v;
}

class NetworkPageTest : public MainWindowTest {
 protected:
  // Two providers: P1 with WG1 and WG2, P2 with DOM; WG1 with two computers (one twice),
  // WG2 with none.
  void SetUp() override {
    MainWindowTest::SetUp();
    Script();
  }
  void Script() {
    Net.Containers.clear();
    Net.Containers[""].Items = {Entry("P1", RESOURCEDISPLAYTYPE_NETWORK),
                                Entry("P2", RESOURCEDISPLAYTYPE_NETWORK)};
    Net.Containers["P1"].Items = {Group("WG1"), Group("WG2")};
    Net.Containers["P2"].Items = {Group("DOM")};
    Net.Containers["WG1"].Items = {Computer("\\\\BETA"), Computer("\\\\ALPHA"),
                                   Computer("\\\\BETA")};
    Net.Containers["WG2"].Items = {};
  }
  void ShowNetwork() { Click(W->SpeedButton2, {10, 10}); }
  Names Workgroups() const { return Items(W->ComboBox1->Items()); }
  Names Computers() const { return Items(W->ListBox1->Items()); }
  // How often the first provider was listed.
  int ProviderListings() const {
    int n = 0;
    for (const TNetEntry& r : Net.Opened)
      if (r.RemoteName == "P1") ++n;
    return n;
  }
  // Chooses the drop-down's next entry with the keyboard, as the user steps through it.
  void ChooseNext() { Key(W->ComboBox1, Qt::Key_Down); }
};

TEST_F(NetworkPageTest, TheFirstClickListsTheWorkgroupsAndLaterOnesOnlySwitch) {
  Open();
  ShowNetwork();
  EXPECT_EQ(W->Notebook1->PageIndex(), 1);
  EXPECT_EQ(Workgroups(), (Names{"WG1", "WG2", "DOM"}));
  EXPECT_EQ(ProviderListings(), 1);
  Click(W->SpeedButton1, {10, 10});
  Net.Containers["P2"].Items = {Group("NEW")};
  ShowNetwork();
  EXPECT_EQ(W->Notebook1->PageIndex(), 1);
  EXPECT_EQ(W->BtnWH->Caption(), A("添加到快捷查看(&W)"));
  EXPECT_EQ(Workgroups(), (Names{"WG1", "WG2", "DOM"}));
  EXPECT_EQ(ProviderListings(), 1);
}

TEST_F(NetworkPageTest, FailedListingsFillTheDropDownWithWhatTheyGathered) {
  const struct {
    const char* what;
    std::function<void(TScriptedNetwork&)> fault;
    Names workgroups;
  } cases[] = {
      {"no network", [](TScriptedNetwork& n) { n.Containers[""].Open = ERROR_NO_NETWORK; }, {}},
      {"a root without entries", [](TScriptedNetwork& n) { n.Containers[""].Items.clear(); }, {}},
      {"the second provider failing",
       [](TScriptedNetwork& n) { n.Containers["P2"].Open = ERROR_BAD_NET_NAME; },
       {"WG1", "WG2"}},
      {"a read failing after one good read",
       [](TScriptedNetwork& n) {
         n.Containers["P1"].Items = {Group("WG1"), DWORD{ERROR_EXTENDED_ERROR}, Group("WG2")};
       },
       {"WG1", "DOM"}},
  };
  for (const auto& c : cases) {
    Script();
    c.fault(Net);
    Open();
    ShowNetwork();
    EXPECT_EQ(Workgroups(), c.workgroups) << c.what;
    // Tried once per run: a network that comes back later is not asked again.
    Net.Containers[""] = TScript{};
    Net.Containers[""].Items = {Entry("P1", RESOURCEDISPLAYTYPE_NETWORK)};
    Click(W->SpeedButton1, {10, 10});
    ShowNetwork();
    EXPECT_EQ(Workgroups(), c.workgroups) << c.what;
    EXPECT_TRUE(Boxes.empty()) << c.what;  // failures are silent
    delete W;
    W = nullptr;
  }
}

TEST_F(NetworkPageTest, ChoosingAWorkgroupListsItsComputersAsTheNetworkGivesThem) {
  Open();
  ShowNetwork();
  W->txtComputerList->SetText("kept");
  ChooseNext();
  EXPECT_EQ(W->ComboBox1->Text(), "WG1");
  EXPECT_EQ(Computers(), (Names{"\\\\BETA", "\\\\ALPHA", "\\\\BETA"}));
  ChooseNext();  // a workgroup without computers
  EXPECT_EQ(Computers(), Names{});
  EXPECT_EQ(W->txtComputerList->Text(), "kept");
  // The record names the workgroup as the drop-down shows it.
  const TNetEntry& opened = Net.Opened.back();
  EXPECT_EQ(opened.RemoteName, "WG2");
  EXPECT_EQ(opened.Scope, RESOURCE_CONNECTED);
  EXPECT_EQ(opened.DisplayType, RESOURCEDISPLAYTYPE_SERVER);
}

TEST_F(NetworkPageTest, AFailedComputerListingKeepsTheComputersShown) {
  const struct {
    const char* what;
    std::function<void(TScript&)> fault;
  } cases[] = {
      {"not opened", [](TScript& s) { s.Open = ERROR_BAD_NET_NAME; }},
      {"a read error",
       [](TScript& s) {
         s.Items = {Computer("\\\\X"), DWORD{ERROR_EXTENDED_ERROR}};
       }},
      {"a failed close", [](TScript& s) { s.Close = ERROR_EXTENDED_ERROR; }},
  };
  for (const auto& c : cases) {
    Script();
    Net.Containers["WG2"].Items = {Computer("\\\\GAMMA")};
    c.fault(Net.Containers["WG2"]);
    Open();
    ShowNetwork();
    ChooseNext();
    ChooseNext();
    EXPECT_EQ(Computers(), (Names{"\\\\BETA", "\\\\ALPHA", "\\\\BETA"})) << c.what;
    delete W;
    W = nullptr;
  }
}

TEST_F(NetworkPageTest, AnEntryWithoutANameIsAnEmptyItemAndListsWithoutOne) {
  Net.Containers["P1"].Items = {Group(nullptr), Group("WG1")};
  Net.Containers["<null>"].Items = {Computer(nullptr)};
  Open();
  ShowNetwork();
  EXPECT_EQ(Workgroups(), (Names{"", "WG1", "DOM"}));
  ChooseNext();
  EXPECT_FALSE(Net.Opened.back().RemoteName.has_value());
  EXPECT_EQ(Computers(), (Names{""}));
}

}  // namespace
