#include "batchfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "batchlock.h"
#include "posixio.h"
#include "sysutils.h"

namespace {

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Under the exclusive lock: still the batch that was read, byte for byte? The
// content is compared too, as a rewrite within one clock tick may keep the times.
bool Unchanged(int fd, const TBatchFile& batch) {
  struct stat st;
  AnsiString text;
  return fstat(fd, &st) == 0 && st.st_dev == batch.Dev && st.st_ino == batch.Ino &&
         st.st_size == batch.Size && SameTime(st.st_mtim, batch.Mtim) &&
         SameTime(st.st_ctim, batch.Ctim) && lseek(fd, 0, SEEK_SET) == 0 &&
         ReadAll(fd, text) == 0 && text == batch.Text;
}

TDeleteResult Unlink(const AnsiString& fileName) {
  if (unlink(fileName.c_str()) == 0) return TDeleteResult::Deleted;
  return errno == ENOENT ? TDeleteResult::Missing : TDeleteResult::Failed;
}

}  // namespace

bool ReadBatchFile(const AnsiString& fileName, TBatchFile& file) {
  const TFileDescriptor fd(open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid() || LockFile(fd.Get(), LOCK_SH) != 0 || ReadAll(fd.Get(), file.Text) != 0)
    return false;
  struct stat st;
  if (fstat(fd.Get(), &st) != 0) return false;
  LockFile(fd.Get(), LOCK_UN);
  file.Path = ExpandFileName(fileName);
  file.Dev = st.st_dev;
  file.Ino = st.st_ino;
  file.Size = st.st_size;
  file.Mtim = st.st_mtim;
  file.Ctim = st.st_ctim;
  return true;
}

TDeleteResult DeleteFileGuarded(const AnsiString& fileName, const TBatchFile& batch) {
  // No send in this folder is between writing its batch and handing it over meanwhile.
  TBatchFolderLock folder(fileName);
  struct stat st;
  if (stat(fileName.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return TDeleteResult::Missing;
    return TDeleteResult::Failed;
  }
  const bool isBatch = (st.st_dev == batch.Dev && st.st_ino == batch.Ino) ||
                       ExpandFileName(fileName) == batch.Path;
  if (!isBatch) return Unlink(fileName);
  // O_NONBLOCK: whatever stands there now, opening it must not wait.
  const TFileDescriptor fd(open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.Valid()) return errno == ENOENT ? TDeleteResult::Missing : TDeleteResult::Failed;
  if (LockFile(fd.Get(), LOCK_EX) != 0) return TDeleteResult::Failed;
  if (!Unchanged(fd.Get(), batch)) return TDeleteResult::Kept;
  // Still locked: a writer waiting for the lock finds the file unlinked and makes one
  // anew, so its batch is never the one that goes here.
  return Unlink(fileName);
}
