#include "systemcommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "smbmessage.h"
#include "sysutils.h"

int TSystemCommands::NetSend(const AnsiString& name, const AnsiString& text) {
  if (!FSmbClient) FSmbClient = LearnSmbClientSetup();
  const int status = SendSmbMessage(*FSmbClient, name, text);
  if (status >= 0) return status;
  Error(AnsiString("Cannot start smbclient: ") + std::strerror(errno));
  return 1;
}

int TSystemCommands::Delete(const AnsiString& path) {
  const AnsiString fileName = NativeFileName(path);
  switch (DeleteFileGuarded(fileName, FBatch)) {
    case TDeleteResult::Deleted:
    case TDeleteResult::Kept:
      return 0;
    case TDeleteResult::Missing:
      // Reported, yet no error level: the batch goes on as if it had been deleted.
      Error("Could Not Find " + ExpandFileName(fileName));
      return 0;
    case TDeleteResult::Failed:
      break;
  }
  Error(ExpandFileName(fileName) + ": " +
        (errno == EACCES || errno == EPERM ? "Access is denied." : std::strerror(errno)));
  return 1;
}

void TSystemCommands::Echo(const AnsiString& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void TSystemCommands::Error(const AnsiString& message) {
  std::fflush(stdout);
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
}
