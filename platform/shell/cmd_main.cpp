// cmd /c FILE: runs the program's batch file with the platform's interpreter.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "batch.h"
#include "batchfile.h"
#include "posixio.h"
#include "sysutils.h"
#include "systemcommands.h"

namespace {

// The starter waits for this byte before it lets the next send rewrite the batch file:
// from here on the batch is in memory.
void SignalRead() {
  const char* value = std::getenv("QUILLET_CMD_READY_FD");
  int fd;
  if (value && TryStrToInt(value, fd) && fd > 2) {
    // A starter that has gone must not end the batch: nobody is left to tell.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    WriteAll(fd, "R");
    CloseDescriptor(fd);
    std::signal(SIGPIPE, previous);
  }
  unsetenv("QUILLET_CMD_READY_FD");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "/c") != 0 && std::strcmp(argv[1], "/C") != 0)) {
    std::fprintf(stderr, "Usage: %s /c BATCHFILE\n", argv[0]);
    return 1;
  }
  int codePage;
  if (const char* acp = std::getenv("QUILLET_ACP"); acp && TryStrToInt(acp, codePage))
    SetACP(codePage);
  const AnsiString batchPath = argv[2];
  TBatchFile batch;
  const bool read = ReadBatchFile(NativeFileName(batchPath), batch);
  const int readError = errno;
  SignalRead();
  if (!read) {
    std::fprintf(stderr, "%s: %s\n", batchPath.c_str(),
                 readError == ENOENT ? "The batch file cannot be found."
                                     : std::strerror(readError));
    return 1;
  }
  TSystemCommands commands(batch);
  return RunBatch(batch.Text, batchPath, commands);
}
