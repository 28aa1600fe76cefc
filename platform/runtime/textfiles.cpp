#include "textfiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "posixio.h"
#include "sysutils.h"
#include "winerror.h"

namespace {

// The run-time's own code for a file variable that is not open.
constexpr int kFileNotOpen = 103;
// Lines gather here before they go to the file in one write.
constexpr std::size_t kFlushAt = 64 * 1024;

[[noreturn]] void Fail(int err, const AnsiString& nativeName) {
  throw EInOutError::FromCode(WinErrorFromErrno(err, nativeName));
}

void CheckOpen(int fd) {
  if (fd < 0) throw EInOutError::FromCode(kFileNotOpen);
}

}  // namespace

TextFile::~TextFile() {
  if (FFd >= 0) close(FFd);
}

void AssignFile(TextFile& f, const AnsiString& name) { f.FName = NativeFileName(name); }

void Rewrite(TextFile& f) {
  if (f.FFd >= 0) CloseFile(f);
  f.FBuffer.clear();
  // Root could open it all the same; the rule of every writer holds for it too.
  if (FileIsReadOnly(f.FName)) Fail(EACCES, f.FName);
  for (;;) {
    // No O_TRUNC: the file is emptied only once it is locked and known to be linked,
    // so a batch that reads it under LOCK_SH never sees a half-written file and its
    // self-delete can compare what it read with what is there.
    const int fd = open(f.FName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) Fail(errno, f.FName);
    int rc = LockFile(fd, LOCK_EX) == 0 ? 0 : -1;
    struct stat st;
    if (rc == 0) rc = fstat(fd, &st);
    if (rc == 0 && st.st_nlink == 0) {
      // Unlinked between our open and our lock: a batch deleted it. Open anew.
      close(fd);
      continue;
    }
    // Devices such as /dev/null take no truncation.
    if (rc == 0 && S_ISREG(st.st_mode)) rc = ftruncate(fd, 0);
    if (rc < 0) {
      const int err = errno;
      close(fd);
      Fail(err, f.FName);
    }
    f.FFd = fd;
    return;
  }
}

void Writeln(TextFile& f, const AnsiString& line) {
  CheckOpen(f.FFd);
  f.FBuffer += line;
  f.FBuffer += "\r\n";
  if (f.FBuffer.size() < kFlushAt) return;
  const int err = WriteAll(f.FFd, f.FBuffer);
  f.FBuffer.clear();
  if (err) Fail(err, f.FName);
}

void CloseFile(TextFile& f) {
  CheckOpen(f.FFd);
  int err = WriteAll(f.FFd, f.FBuffer);
  f.FBuffer.clear();
  // Closing releases the lock; a delayed write error may show only here.
  const int closed = CloseDescriptor(f.FFd);
  if (!err) err = closed;
  f.FFd = -1;
  if (err) Fail(err, f.FName);
}
