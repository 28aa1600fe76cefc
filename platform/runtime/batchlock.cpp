#include "batchlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "sysutils.h"

namespace {

// The folder that holds the batch, open and exclusively locked; -1 when it cannot be.
int LockedFolder(const AnsiString& batchFileName) {
  AnsiString folder = ExtractFileDir(NativeFileName(batchFileName));
  if (folder.empty()) folder = ".";
  // A lock on the folder itself: it leaves no file of its own behind.
  TFileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Valid() || LockFile(fd.Get(), LOCK_EX) != 0) return -1;
  return fd.Release();
}

}  // namespace

TBatchFolderLock::TBatchFolderLock(const AnsiString& batchFileName)
    : FFd(LockedFolder(batchFileName)) {}
