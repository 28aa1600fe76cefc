// The folder lock of the send.bat hand-over. A send holds it from before it writes its
// batch until its interpreter has read the batch, and an interpreter holds it while it
// deletes its batch: no other send, of this or another instance in the same folder, and
// no other batch's self-delete can come between a batch's writing and its reading.
#pragma once

#include "codepage.h"
#include "posixio.h"

class TBatchFolderLock {
 public:
  // Waits for the exclusive lock of the folder that holds batchFileName (native
  // separators or the program's backslashes). A folder that cannot be opened is not
  // locked: writing or deleting the batch there fails on its own.
  explicit TBatchFolderLock(const AnsiString& batchFileName);
  TBatchFolderLock(const TBatchFolderLock&) = delete;
  TBatchFolderLock& operator=(const TBatchFolderLock&) = delete;

 private:
  TFileDescriptor FFd;
};
