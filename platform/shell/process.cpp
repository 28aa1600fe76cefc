/*
 * Runs a child process to its end with memory files as its input and, on request, its output.
 * RunProgram creates the files, Spawn places them on the child's standard descriptors and waits,
 * and only then is the output read back. The order matters: the files share their offsets with the
 * child, so each is rewound before its next reader starts.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "posixio.h"

namespace {

// A memory file stands in for pipes: the child reads its input and writes its output
// at its own pace, so nothing can block or raise SIGPIPE in the interpreter.
int MemoryFile(const std::string& content) {
  TFileDescriptor fd(memfd_create("cmd-io", MFD_CLOEXEC));
  if (!fd.Valid()) return -1;
  if (const int err = WriteAll(fd.Get(), content)) {
    errno = err;
    return -1;
  }
  // Without this the child would start reading at the end of its input.
  lseek(fd.Get(), 0, SEEK_SET);
  return fd.Release();
}

bool ReadBack(int fd, std::string& out) {
  out.clear();
  return lseek(fd, 0, SEEK_SET) == 0 && ReadAll(fd, out) == 0;
}

int Spawn(const std::vector<std::string>& argv, int inFd, int outFd) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, inFd, 0);
  if (outFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid;
  // posix_spawnp returns its error code and need not set errno, so the code is copied there below.
  const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    errno = error;
    return -1;
  }
  int status;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv, const std::string& input,
               std::string* output) {
  const int inFd = MemoryFile(input);
  if (inFd < 0) return -1;
  const int outFd = output ? MemoryFile(std::string()) : -1;
  int status = output && outFd < 0 ? -1 : Spawn(argv, inFd, outFd);
  // Closing the files may change errno, which the caller reads after -1.
  const int saved = errno;
  if (status >= 0 && output && !ReadBack(outFd, *output)) status = -1;
  close(inFd);
  if (outFd >= 0) close(outFd);
  errno = saved;
  return status;
}
