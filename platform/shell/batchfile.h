// The batch file's side of the send.bat hand-over: the interpreter reads the whole
// file under a shared lock and keeps its identity; deleting it later takes the folder's
// batch lock and the file's exclusive lock and deletes it, still locked, only while it
// is still the batch that was read. The writer rewrites send.bat in place under the
// exclusive lock, so a later send's batch is never deleted by an earlier interpreter.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include "codepage.h"

struct TBatchFile {
  AnsiString Text;
  AnsiString Path;  // absolute, native separators
  dev_t Dev = 0;
  ino_t Ino = 0;
  off_t Size = 0;
  timespec Mtim{};
  timespec Ctim{};
};

// Reads fileName (native separators) whole; false with errno set when it cannot.
bool ReadBatchFile(const AnsiString& fileName, TBatchFile& file);

enum class TDeleteResult { Deleted, Kept, Missing, Failed };

// Deletes fileName (native separators). When it is the batch that was read (the same
// file, or the same path), it goes only while unchanged since then; otherwise it is
// kept. Failed leaves errno set.
TDeleteResult DeleteFileGuarded(const AnsiString& fileName, const TBatchFile& batch);
