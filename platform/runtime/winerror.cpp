#include "winerror.h"

#include <sys/stat.h>

#include <cerrno>

#include "sysutils.h"

namespace {
bool IsFolder(const AnsiString& path) {
  struct stat st;
  return stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

int WinErrorFromErrno(int err, const AnsiString& path) {
  switch (err) {
    case ENOENT: return IsFolder(ExtractFileDir(path)) ? 2 : 3;
    case ENOTDIR: case ENAMETOOLONG: case EINVAL: case ELOOP: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: return 5;
    case ENOMEM: return 8;
    case ENOEXEC: return 11;
    case EIO: return 29;
    case ENOSPC: case EDQUOT: return 112;
    default: return 31;
  }
}
