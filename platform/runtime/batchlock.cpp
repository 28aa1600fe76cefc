#include "batchlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "sysutils.h"

TBatchFolderLock::TBatchFolderLock(const AnsiString& batchFileName) {
  AnsiString folder = ExtractFileDir(NativeFileName(batchFileName));
  if (folder.empty()) folder = ".";
  // A lock on the folder itself: it leaves no file of its own behind.
  FFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (FFd < 0) return;
  while (flock(FFd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    close(FFd);
    FFd = -1;
    return;
  }
}

TBatchFolderLock::~TBatchFolderLock() {
  if (FFd < 0) return;
  const int saved = errno;
  close(FFd);
  errno = saved;
}
