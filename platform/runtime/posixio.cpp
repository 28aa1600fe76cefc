#include "posixio.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

int ReadAll(int Fd, std::string& Text) {
  Text.clear();
  // A regular file is read into room for its whole size and one byte more, where the
  // end shows; anything else, or a file that grows meanwhile, in steps of 64 KiB.
  struct stat st {};
  const std::size_t size =
      fstat(Fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  std::size_t done = 0;
  for (;;) {
    if (done == Text.size()) Text.resize(std::max(done + 65536, size + 1));
    const ssize_t n = read(Fd, Text.data() + done, Text.size() - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      Text.resize(done);
      return error;
    }
    done += static_cast<std::size_t>(n);
  }
  Text.resize(done);
  return 0;
}

int WriteAll(int Fd, std::string_view Bytes) {
  std::size_t done = 0;
  while (done < Bytes.size()) {
    const ssize_t n = write(Fd, Bytes.data() + done, Bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int LockFile(int Fd, int Operation) {
  while (flock(Fd, Operation) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

int CloseDescriptor(int Fd) {
  if (close(Fd) == 0 || errno == EINTR) return 0;
  return errno;
}

TFileDescriptor::~TFileDescriptor() {
  if (FFd < 0) return;
  const int saved = errno;
  close(FFd);
  errno = saved;
}

int TFileDescriptor::Release() {
  const int fd = FFd;
  FFd = -1;
  return fd;
}

int TFileDescriptor::Close() { return FFd < 0 ? 0 : CloseDescriptor(Release()); }
