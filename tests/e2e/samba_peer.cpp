#include "samba_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "child_process.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kToolLimit = 20s;  // one nmblookup or smbclient run while polling
constexpr auto kStopGrace = 5s;

// Folders Samba writes: the peer's and the client tools' each inside their own folder,
// so that neither touches the host's Samba state.
struct SambaDir {
  const char* parameter;
  const char* folder;
};
const SambaDir kSambaDirs[] = {{"lock directory", "lock"},   {"state directory", "state"},
                               {"cache directory", "cache"}, {"pid directory", "pid"},
                               {"private dir", "private"},   {"ncalrpc dir", "ncalrpc"}};

// The peer's nmbd and the client tools share nmbd's socket folder; by default it is
// the host's /run/samba/nmbd, seen from every namespace alike.
std::string DirLines(const std::string& base, const std::string& nmbdSocketDir) {
  std::string lines;
  for (const SambaDir& d : kSambaDirs)
    lines += std::string(d.parameter) + " = " + base + "/" + d.folder + "\n";
  return lines + "nmbd:socket dir = " + nmbdSocketDir + "\n";
}

// The message command is a line for Samba's /bin/sh, so the folder must be plain.
void RequirePlainPath(const std::string& path) {
  for (char c : path)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '.' && c != '_' && c != '-')
      throw std::runtime_error("temporary folder unfit for smb.conf: " + path);
}

std::string Tail(const std::string& file, std::size_t lines) {
  const std::string text = ReadFileBytes(file);
  std::size_t start = text.size(), seen = 0;
  while (start > 0 && seen <= lines)
    if (text[--start] == '\n') ++seen;
  return text.substr(start);
}

// run-in-netns.sh names the namespace and its addresses; the peer runs nowhere else:
// this process must be inside that very namespace.
bool InOwnNetworkNamespace() {
  for (const char* v : {"QUILLET_E2E_NETNS", "QUILLET_E2E_PEER_ADDR", "QUILLET_E2E_CLIENT_ADDR",
                        "QUILLET_E2E_PREFIX"})
    if (!std::getenv(v)) return false;
  struct stat mine, made;
  const std::string path = std::string("/run/netns/") + std::getenv("QUILLET_E2E_NETNS");
  return stat("/proc/self/ns/net", &mine) == 0 && stat(path.c_str(), &made) == 0 &&
         mine.st_dev == made.st_dev && mine.st_ino == made.st_ino;
}

}  // namespace

SambaPeer::SambaPeer(std::string peerAddress, std::string clientAddress, int prefix)
    : FPeerAddress(std::move(peerAddress)), FClientAddress(std::move(clientAddress)),
      FPrefix(prefix) {
  RequirePlainPath(FRoot.Path());
  // The message command runs as the guest user: it must reach the drop folders.
  fs::permissions(FRoot.Path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
  fs::create_directories(Path("peer/log"));
  for (const SambaDir& d : kSambaDirs) {
    fs::create_directories(Path("peer/") + d.folder);
    fs::create_directories(Path("home/.smb/") + d.folder);
  }
  for (const char* d : {"messages", "tmp"}) {
    fs::create_directories(Path(d));
    fs::permissions(Path(d), fs::perms::all | fs::perms::sticky_bit);
  }
  WriteServerConf();
  WriteClientConf();
  if (const char* home = std::getenv("HOME")) {
    FHadHome = true;
    FOldHome = home;
  }
  setenv("HOME", Path("home").c_str(), 1);
}

SambaPeer::~SambaPeer() {
  if (FSmbd) StopProcessGroup(FSmbd, kStopGrace);
  if (FNmbd) StopProcessGroup(FNmbd, kStopGrace);
  if (FHadHome)
    setenv("HOME", FOldHome.c_str(), 1);
  else
    unsetenv("HOME");
}

std::string SambaPeer::ClientConf() const { return Path("home/.smb/smb.conf"); }

void SambaPeer::WriteServerConf() const {
  const std::string peer = Path("peer");
  const std::string drop = Path("messages");
  std::ostringstream c;
  c << "[global]\n"
    << "workgroup = " << Workgroup << "\n"
    << "netbios name = " << NetbiosName << "\n"
    << "server string = Quillet test peer\n"
    << "interfaces = " << FPeerAddress << "/" << FPrefix << "\n"
    << "bind interfaces only = yes\n"
    // Browse master at once: it wins every election and holds the domain master name.
    << "local master = yes\npreferred master = yes\ndomain master = yes\nos level = 255\n"
    << "disable netbios = no\n"
    << "server min protocol = NT1\n"
    << "dos charset = " << DosCharset << "\nunix charset = " << UnixCharset << "\n"
    << "map to guest = Bad User\nguest account = nobody\n"
    // Nothing that would start helpers outside the daemons' process groups or look for
    // printers and name servers.
    << "rpc start on demand helpers = no\n"
    << "load printers = no\nprintcap name = /dev/null\ndisable spoolss = yes\n"
    << "dns proxy = no\n"
    << DirLines(peer, NmbdSocketDir())
    << "log file = " << peer << "/log/log.%m\nmax log size = 0\n"
    // %s is the message file, %f the sender (Samba makes all but letters and digits '_');
    // %t is the time here, not the destination. The copy is renamed into place so that
    // a poll never reads half a message.
    << "message command = /bin/sh -c '/bin/cp %s " << drop << "/.part-$$ && /bin/mv "
    << drop << "/.part-$$ " << drop << "/msg-$$-%f; /bin/rm -f %s' &\n";
  WriteFileBytes(Path("peer/smb.conf"), c.str());
}

void SambaPeer::WriteClientConf() const { WriteFileBytes(ClientConf(), ClientConfText(true)); }

std::string SambaPeer::ClientConfText(bool withCharsets) const {
  const std::string dir = Path("home/.smb");
  std::ostringstream c;
  c << "[global]\n"
    << "workgroup = " << Workgroup << "\n"
    // Browsing (the server and workgroup lists) exists only in SMB1.
    << "client min protocol = NT1\nclient max protocol = NT1\n"
    << "name resolve order = bcast\n"
    << "interfaces = " << FClientAddress << "/" << FPrefix << "\n"
    << (withCharsets ? std::string("dos charset = ") + DosCharset + "\nunix charset = " +
                           UnixCharset + "\n"
                     : std::string())
    << DirLines(dir, NmbdSocketDir());
  return c.str();
}

void SambaPeer::Start(std::chrono::seconds limit) {
  const std::string conf = Path("peer/smb.conf");
  ChildOptions options;
  // Samba writes the message file under TMPDIR before the message command runs.
  options.env = {"TMPDIR=" + Path("tmp")};
  // Each daemon leads a process group of its own: smbd ends its whole group when it
  // stops, which must not be the test's.
  options.logFile = Path("peer/log/nmbd.out");
  FNmbd = StartDaemon({"nmbd", "-F", "--no-process-group", "-s", conf}, options);
  options.logFile = Path("peer/log/smbd.out");
  FSmbd = StartDaemon({"smbd", "-F", "--no-process-group", "-s", conf}, options);

  const auto deadline = Clock::now() + limit;
  bool smbd = false, master = false, browse = false;
  while (!(smbd && master && browse)) {
    if (!ChildRunning(FNmbd) || !ChildRunning(FSmbd))
      throw std::runtime_error("Samba peer: a daemon exited\n" + Diagnostics());
    if (Clock::now() >= deadline) {
      std::ostringstream why;
      why << "Samba peer not ready after " << limit.count() << " s (smbd listening: " << smbd
          << ", browse master: " << master << ", workgroup listed: " << browse << ")\n";
      throw std::runtime_error(why.str() + Diagnostics());
    }
    smbd = smbd || SmbdListening();
    master = master || (smbd && NmbdIsMaster());
    browse = browse || (master && BrowseListHasWorkgroup());
    if (!(smbd && master && browse)) std::this_thread::sleep_for(200ms);
  }
}

bool SambaPeer::SmbdListening() const {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(139);
  inet_pton(AF_INET, FPeerAddress.c_str(), &a.sin_addr);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

// The workgroup's master browser name answers a broadcast query from the client side.
bool SambaPeer::NmbdIsMaster() const {
  const ChildResult r = RunChild({"nmblookup", "-s", ClientConf(), "-M", "--", Workgroup},
                                 kToolLimit);
  return r.exitCode == 0 &&
         r.output.find(FPeerAddress + " " + Workgroup + "<1d>") != std::string::npos;
}

// What libsmbclient lists for smb://: the master's browse list names the workgroup.
bool SambaPeer::BrowseListHasWorkgroup() const {
  const ChildResult r =
      RunChild({"smbclient", "-s", ClientConf(), "-N", "-g", "-L", FPeerAddress}, kToolLimit);
  return r.output.find(std::string("Workgroup|") + Workgroup + "|") != std::string::npos;
}

std::string SambaPeer::Diagnostics() const {
  std::string text;
  for (const char* log : {"nmbd.out", "smbd.out", "log.nmbd", "log.smbd"}) {
    const std::string file = Path(std::string("peer/log/") + log);
    text += "--- " + file + "\n" + Tail(file, 15);
  }
  return text;
}

ArrivedMessages SambaPeer::TakeMessages() {
  ArrivedMessages taken;
  for (const fs::directory_entry& e : fs::directory_iterator(Path("messages"))) {
    const std::string name = e.path().filename().string();
    if (name.rfind("msg-", 0) != 0) continue;  // ".part-" files are still being written
    const std::size_t dash = name.find('-', 4);
    taken.push_back({dash == std::string::npos ? std::string() : name.substr(dash + 1),
                     ReadFileBytes(e.path().string())});
    fs::remove(e.path());
  }
  return taken;
}

ArrivedMessages SambaPeer::WaitForMessages(
    const std::function<bool(const ArrivedMessages&)>& enough, std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  ArrivedMessages all;
  for (;;) {
    for (ArrivedMessage& m : TakeMessages()) all.push_back(std::move(m));
    if (enough(all) || Clock::now() >= deadline) return all;
    std::this_thread::sleep_for(50ms);
  }
}

namespace {

// The peer the test binary shares; a failed start is kept so that every test reports it
// at once instead of waiting again.
struct SharedPeer {
  std::unique_ptr<SambaPeer> peer;
  std::string failure;
  bool tried = false;
};
SharedPeer& Shared() {
  static SharedPeer shared;
  return shared;
}

class SharedPeerEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { Shared() = SharedPeer(); }
};
::testing::Environment* const kSharedPeerEnvironment =
    ::testing::AddGlobalTestEnvironment(new SharedPeerEnvironment);

constexpr auto kStartLimit = 90s;

}  // namespace

void SambaPeerTest::SetUp() {
  if (!InOwnNetworkNamespace())
    GTEST_SKIP() << "needs the network namespace of tests/e2e/run-in-netns.sh";
  SharedPeer& s = Shared();
  if (!s.tried) {
    s.tried = true;
    try {
      s.peer = std::make_unique<SambaPeer>(std::getenv("QUILLET_E2E_PEER_ADDR"),
                                           std::getenv("QUILLET_E2E_CLIENT_ADDR"),
                                           std::atoi(std::getenv("QUILLET_E2E_PREFIX")));
      s.peer->Start(kStartLimit);
    } catch (const std::exception& e) {
      s.peer.reset();
      s.failure = e.what();
    }
  }
  ASSERT_TRUE(s.peer) << s.failure;
  FPeer = s.peer.get();
  FPeer->TakeMessages();  // nothing left over from an earlier test
}
