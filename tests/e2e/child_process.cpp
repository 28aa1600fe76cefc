#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& o : overrides) replaced |= o.compare(0, name.size(), name) == 0;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// Starts argv as the leader of a new process group, stdout and stderr on outFd.
pid_t Spawn(const std::vector<std::string>& argv, const ChildOptions& options, int outFd) {
  std::vector<std::string> args = argv;
  std::vector<std::string> env = Environment(options.env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, outFd, 2);
  if (!options.workDir.empty())
    posix_spawn_file_actions_addchdir_np(&actions, options.workDir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, args[0].c_str(), &actions, &attr,
                                 Pointers(args).data(), Pointers(env).data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0)
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  return pid;
}

int ExitCode(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Reads what is there without blocking; true once every writer has closed the pipe.
bool Drain(int fd, std::string& out) {
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  return n == 0;
}

}  // namespace

ChildResult RunChild(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                     const ChildOptions& options) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  pid_t pid;
  try {
    pid = Spawn(argv, options, fds[1]);
  } catch (...) {
    close(fds[0]);
    close(fds[1]);
    throw;
  }
  close(fds[1]);
  ChildResult result;
  const auto deadline = Clock::now() + limit;
  // The child's exit ends the wait, not the pipe's end: something it left running may
  // hold the pipe open.
  while (ChildRunning(pid)) {
    if (Clock::now() >= deadline) {
      kill(-pid, SIGKILL);
      break;
    }
    if (Drain(fds[0], result.output)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else {
      pollfd p{fds[0], POLLIN, 0};
      poll(&p, 1, 20);
    }
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  Drain(fds[0], result.output);
  close(fds[0]);
  result.exitCode = ExitCode(status);
  return result;
}

pid_t StartDaemon(const std::vector<std::string>& argv, const ChildOptions& options) {
  const int fd = open(options.logFile.empty() ? "/dev/null" : options.logFile.c_str(),
                      O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + options.logFile);
  try {
    const pid_t pid = Spawn(argv, options, fd);
    close(fd);
    return pid;
  } catch (...) {
    close(fd);
    throw;
  }
}

bool ChildRunning(pid_t pid) {
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
    return false;
  return info.si_pid != pid;
}

void StopProcessGroup(pid_t pid, std::chrono::milliseconds grace) {
  kill(-pid, SIGTERM);
  const auto deadline = Clock::now() + grace;
  while (ChildRunning(pid) && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The leader is not reaped yet, so the group id cannot have passed to anyone else.
  kill(-pid, SIGKILL);
  int status;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}
