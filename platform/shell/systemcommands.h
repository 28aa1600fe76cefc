// The interpreter's commands on this system: net send through Samba's smbclient, del
// with the guard that keeps a later send's batch file, echo to standard output and
// errors to standard error.
#pragma once

#include <optional>

#include "batch.h"
#include "batchfile.h"
#include "smbmessage.h"

class TSystemCommands : public TCommandSink {
 public:
  // batch: the batch file being run, as it was read.
  explicit TSystemCommands(const TBatchFile& batch) : FBatch(batch) {}
  int NetSend(const AnsiString& name, const AnsiString& text) override;
  int Delete(const AnsiString& path) override;
  void Echo(const AnsiString& text) override;
  void Error(const AnsiString& message) override;

 private:
  const TBatchFile& FBatch;
  std::optional<TSmbClientSetup> FSmbClient;  // at the first net send
};
