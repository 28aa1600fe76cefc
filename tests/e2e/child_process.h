// Child processes for the end-to-end tests: argv arrays only, never a shell, each in a
// process group of its own so that it and whatever it starts can be ended together.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct ChildOptions {
  std::string workDir;               // empty: the current folder
  std::vector<std::string> env;      // NAME=VALUE added to the environment (replacing)
  std::string logFile;               // StartDaemon only: stdout and stderr appended here
};

struct ChildResult {
  int exitCode = -1;   // 128 + the signal when it was killed (137 past the limit)
  std::string output;  // stdout and stderr together
};

// Runs argv (argv[0] looked up on PATH) with stdin on /dev/null until it exits; after
// `limit` its process group is killed. Throws std::runtime_error when it cannot start.
ChildResult RunChild(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                     const ChildOptions& options = {});

// Starts a long-running program, stdin on /dev/null, as the leader of a new process
// group; returns its pid. Throws std::runtime_error when it cannot start.
pid_t StartDaemon(const std::vector<std::string>& argv, const ChildOptions& options);

// False once the child has exited; it is left unreaped, so its process group id stays
// its own until StopProcessGroup.
bool ChildRunning(pid_t pid);

// SIGTERM to the child's process group, SIGKILL to whatever is left of the group after
// `grace` at the latest; reaps the child.
void StopProcessGroup(pid_t pid, std::chrono::milliseconds grace);
