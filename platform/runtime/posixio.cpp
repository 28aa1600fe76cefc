#include "posixio.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

int ReadAll(int Fd, std::string& Text) {
  Text.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(Fd, buffer, sizeof buffer);
    if (n == 0) return 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    Text.append(buffer, static_cast<std::size_t>(n));
  }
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
