#include "windows.h"

// --- Starting programs (WinExec) ---------------------------------------------------

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <vector>

#include "crtargs.h"
#include "sysutils.h"
#include "winerror.h"

extern char** environ;

namespace {

constexpr unsigned kStarted = 33;
// How long WinExec waits for the interpreter to have read its batch file.
constexpr int kReadyWaitMs = 5000;

AnsiString g_interpreter;

AnsiString Interpreter() {
  return g_interpreter.empty() ? ExtractFilePath(ParamStr(0)) + "cmd" : g_interpreter;
}

// WinExec's code for an errno of a failed start: the system error code when it is one
// of those WinExec gives, else "out of resources".
unsigned StartErrorCode(int err, const AnsiString& path) {
  const int code = WinErrorFromErrno(err, path);
  return code == 2 || code == 3 || code == 5 || code == 11 ? code : 0;
}

bool IsBatchFile(const AnsiString& name) {
  if (name.size() < 4) return false;
  const AnsiString ext = name.substr(name.size() - 4);
  return SameText(ext, ".bat") || SameText(ext, ".cmd");
}

// A program named without a folder is looked up on PATH, as execvp would; the lookup
// happens before fork, where it may allocate.
AnsiString ProgramPath(const AnsiString& name) {
  if (name.find('/') != AnsiString::npos) return name;
  const char* path = getenv("PATH");
  AnsiString dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const AnsiString dir = end > start ? dirs.substr(start, end - start) : ".";
    const AnsiString candidate = dir + "/" + name;
    struct stat st;
    if (access(candidate.c_str(), X_OK) == 0 && stat(candidate.c_str(), &st) == 0 &&
        S_ISREG(st.st_mode))
      return candidate;
    if (end >= dirs.size()) return name;
    start = end + 1;
  }
}

bool HasName(const char* entry, const char* name) {
  for (; *name; ++entry, ++name)
    if (*entry != *name) return false;
  return *entry == '=';
}

// The environment as it is, less the interpreter's own variables of an earlier start.
std::vector<AnsiString> ChildEnvironment() {
  std::vector<AnsiString> env;
  for (char** e = environ; *e; ++e)
    if (!HasName(*e, "QUILLET_ACP") && !HasName(*e, "QUILLET_CMD_READY_FD")) env.push_back(*e);
  return env;
}

std::vector<char*> CStrings(std::vector<AnsiString>& v) {
  std::vector<char*> out;
  for (AnsiString& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Moves fd above the standard ones, so that setting up 0..2 in the child cannot hit it.
int AboveStdio(int fd) {
  if (fd < 0 || fd > 2) return fd;
  const int high = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  return high;
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

bool MakePipe(int fds[2]) {
  if (pipe2(fds, O_CLOEXEC) < 0) return false;
  fds[0] = AboveStdio(fds[0]);
  fds[1] = AboveStdio(fds[1]);
  if (fds[0] >= 0 && fds[1] >= 0) return true;
  CloseFd(fds[0]);
  CloseFd(fds[1]);
  return false;
}

// Runs in the grandchild, between fork and exec: async-signal-safe calls only.
[[noreturn]] void ExecChild(const char* path, char** argv, char** envp, int nullFd,
                            int keepFd, int errFd) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);  // ignored ones survive exec
  dup2(nullFd, 0);
  dup2(nullFd, 1);
  dup2(nullFd, 2);
  // Whatever we hold open, such as a locked file, must not live on in the program.
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
  execve(path, argv, envp);
  const int err = errno;
  (void)!write(errFd, &err, sizeof err);
  _exit(127);
}

// Starts path with args and env as a process of its own session, not our child (fork,
// setsid, fork: nothing to reap, no terminal), standard files on /dev/null, keepFd
// inherited. Returns 0 once it runs, else the errno of the failure.
int SpawnDetached(const AnsiString& path, std::vector<AnsiString> args,
                  std::vector<AnsiString> env, int keepFd) {
  std::vector<char*> argv = CStrings(args);
  std::vector<char*> envp = CStrings(env);
  int nullFd = AboveStdio(open("/dev/null", O_RDWR | O_CLOEXEC));
  int errPipe[2];
  if (nullFd < 0 || !MakePipe(errPipe)) {
    const int err = errno;
    CloseFd(nullFd);
    return err;
  }
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0)
      ExecChild(path.c_str(), argv.data(), envp.data(), nullFd, keepFd, errPipe[1]);
    if (grandchild < 0) {
      const int err = errno;
      (void)!write(errPipe[1], &err, sizeof err);
    }
    _exit(0);
  }
  int err = child < 0 ? errno : 0;
  CloseFd(errPipe[1]);
  CloseFd(nullFd);
  if (child > 0) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    // The write end closes at a successful exec: end of file means it runs.
    ssize_t n;
    while ((n = read(errPipe[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    if (n != static_cast<ssize_t>(sizeof err)) err = 0;
  }
  CloseFd(errPipe[0]);
  return err;
}

long long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

// Until the interpreter writes its byte or closes its end (it has read the batch, or
// it is gone), or the time is up.
void WaitUntilReady(int readFd) {
  const long long deadline = NowMs() + kReadyWaitMs;
  for (;;) {
    const long long left = deadline - NowMs();
    if (left <= 0) return;
    pollfd p{readFd, POLLIN, 0};
    const int rc = poll(&p, 1, static_cast<int>(left));
    if (rc < 0 && errno == EINTR) continue;
    if (rc <= 0) return;
    char byte;
    while (read(readFd, &byte, 1) < 0 && errno == EINTR) {
    }
    return;
  }
}

unsigned RunBatchFile(const AnsiString& file, std::vector<AnsiString> batchArgs) {
  const AnsiString native = NativeFileName(file);
  struct stat st;
  if (stat(native.c_str(), &st) < 0) return StartErrorCode(errno, native);
  const AnsiString interpreter = Interpreter();
  int ready[2];
  if (!MakePipe(ready)) return 0;
  std::vector<AnsiString> args = {interpreter, "/c", file};
  args.insert(args.end(), batchArgs.begin(), batchArgs.end());
  std::vector<AnsiString> env = ChildEnvironment();
  // The batch was written in the code page in force here; the interpreter must read it so.
  env.push_back("QUILLET_ACP=" + IntToStr(GetACP()));
  env.push_back("QUILLET_CMD_READY_FD=" + IntToStr(ready[1]));
  const int err = SpawnDetached(interpreter, std::move(args), std::move(env), ready[1]);
  CloseFd(ready[1]);
  if (!err) WaitUntilReady(ready[0]);
  CloseFd(ready[0]);
  return err ? StartErrorCode(err, interpreter) : kStarted;
}

}  // namespace

unsigned WinExec(const char* cmdLine, unsigned cmdShow) {
  std::vector<AnsiString> args = SplitCommandLine(cmdLine ? cmdLine : "");
  if (args.empty()) return 2;
  if (IsBatchFile(args[0]))
    return RunBatchFile(args[0], std::vector<AnsiString>(args.begin() + 1, args.end()));
  const AnsiString program = ProgramPath(NativeFileName(args[0]));
  const int err = SpawnDetached(program, std::move(args), ChildEnvironment(), -1);
  return err ? StartErrorCode(err, program) : kStarted;
}

void SetCommandInterpreter(const AnsiString& path) { g_interpreter = path; }
