// The system error codes (ERROR_*) for errno values, as the run-time and WinExec
// report them.
#pragma once

#include "codepage.h"

// A fixed table; path is the native name the failed call was given:
//   ENOENT -> 2 (file not found) when its folder exists, else 3 (path not found);
//   ENOTDIR, ENAMETOOLONG, EINVAL, ELOOP -> 3 (a path component is missing or unusable);
//   EMFILE, ENFILE -> 4;  EACCES, EPERM, EROFS, EISDIR, ETXTBSY -> 5;  ENOMEM -> 8;
//   ENOEXEC -> 11 (bad format);  EIO -> 29 (write fault);  ENOSPC, EDQUOT -> 112 (disk
//   full);  anything else -> 31 (general failure).
int WinErrorFromErrno(int err, const AnsiString& path);
