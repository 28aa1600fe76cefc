// A real Samba peer (nmbd + smbd) for the end-to-end tests, and the client side that
// points our sending and browsing at it. It runs only inside the network namespace that
// run-in-netns.sh makes, on the veth addresses given there, so nothing reaches a network
// of the host's.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "test_util.h"

// One SMB message as the peer's message command dropped it.
struct ArrivedMessage {
  std::string sender;  // the sending login, as Samba passes it (other than a-z0-9: '_')
  std::string text;    // the bytes the peer wrote: its unix charset, UTF-8
};
using ArrivedMessages = std::vector<ArrivedMessage>;

class SambaPeer {
 public:
  static constexpr const char* Workgroup = "QUILLETWG";
  static constexpr const char* NetbiosName = "QPEER";
  static constexpr const char* DosCharset = "CP936";
  static constexpr const char* UnixCharset = "UTF-8";

  // Writes the peer's and the client's configuration into a fresh folder and points
  // HOME at the client's (so $HOME/.smb/smb.conf is what smbclient and libsmbclient
  // read); the destructor stops the daemons, restores HOME and removes the folder.
  SambaPeer(std::string peerAddress, std::string clientAddress, int prefix);
  ~SambaPeer();
  SambaPeer(const SambaPeer&) = delete;
  SambaPeer& operator=(const SambaPeer&) = delete;

  // Starts nmbd and smbd and waits, at most `limit`, until smbd takes connections and
  // nmbd is the workgroup's browse master with the workgroup in its browse list.
  // Throws std::runtime_error, with the daemons' log tails, when that does not happen.
  void Start(std::chrono::seconds limit);

  const std::string& PeerAddress() const { return FPeerAddress; }
  std::string ClientConf() const;
  // The client's configuration; without charsets it leaves both at Samba's defaults.
  std::string ClientConfText(bool withCharsets) const;
  // The messages that arrived since the last call, taken away from the drop folder.
  ArrivedMessages TakeMessages();
  // Takes messages until `enough` holds for all taken so far, or `limit` passes.
  ArrivedMessages WaitForMessages(const std::function<bool(const ArrivedMessages&)>& enough,
                                  std::chrono::seconds limit);

 private:
  std::string Path(const std::string& relative) const { return FRoot.File(relative); }
  std::string NmbdSocketDir() const { return Path("peer/nmbd"); }
  void WriteServerConf() const;
  void WriteClientConf() const;
  bool SmbdListening() const;
  bool NmbdIsMaster() const;
  bool BrowseListHasWorkgroup() const;
  std::string Diagnostics() const;

  std::string FPeerAddress, FClientAddress;
  int FPrefix;
  TempDir FRoot;
  std::string FOldHome;
  bool FHadHome = false;
  pid_t FNmbd = 0, FSmbd = 0;
};

// Base of the end-to-end tests: the peer that the whole test binary shares, started on
// first use (the browse master election alone takes about 20 s) and stopped after the
// last test. Outside run-in-netns.sh's namespace the tests are skipped.
class SambaPeerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  SambaPeer& Peer() { return *FPeer; }

 private:
  SambaPeer* FPeer = nullptr;
};
