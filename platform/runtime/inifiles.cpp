#include "inifiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "inifiles_text.h"
#include "posixio.h"
#include "sysutils.h"

namespace {

// What a read of the file found. A file that is there but could not be read whole (no
// read right, a read error, a folder) gives what could be read; written back in the
// file's place, that would drop the rest, so no write replaces it.
enum class TFileRead { Missing, Whole, Partial };

TFileRead ReadWholeFile(const AnsiString& path, AnsiString& data) {
  data.clear();
  const TFileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid())
    return errno == ENOENT || errno == ENOTDIR ? TFileRead::Missing : TFileRead::Partial;
  return ReadAll(fd.Get(), data) == 0 ? TFileRead::Whole : TFileRead::Partial;
}

// The file that a write replaces: links are followed, a dangling one too, so that the
// link stays a link and its target is what is written.
AnsiString WriteTarget(AnsiString path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char buf[4096];
    const ssize_t n = readlink(path.c_str(), buf, sizeof buf);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return path;
    const AnsiString link(buf, static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : ExtractFilePath(path) + link;
  }
  return path;
}

// A save in progress holds a lock on its temporary file until the file has taken the
// old one's place; one that nobody holds was left by a save that died, and goes.
bool IsTempOf(const AnsiString& entry, const AnsiString& base) {
  const AnsiString prefix = "." + base + ".";
  return entry.size() == prefix.size() + 6 && entry.compare(0, prefix.size(), prefix) == 0;
}

void RemoveLeftTemps(const AnsiString& folder, const AnsiString& base) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = readdir(dir)) {
    if (!IsTempOf(e->d_name, base)) continue;
    const AnsiString path = folder + e->d_name;
    const TFileDescriptor fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) continue;
    struct stat held {}, named {};
    if (LockFile(fd.Get(), LOCK_EX | LOCK_NB) == 0 && fstat(fd.Get(), &held) == 0 &&
        lstat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev)
      unlink(path.c_str());
  }
  closedir(dir);
}

// A new temporary file beside the target, locked; -1 when the folder takes none.
int CreateLockedTemp(const AnsiString& folder, const AnsiString& base, AnsiString& temp) {
  for (int tries = 0; tries < 8; ++tries) {
    temp = folder + "." + base + ".XXXXXX";
    TFileDescriptor fd(mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.Valid()) return -1;
    // Another save may have taken it for a leftover before the lock: then it is gone.
    struct stat held {}, named {};
    if (LockFile(fd.Get(), LOCK_EX) == 0 && fstat(fd.Get(), &held) == 0 &&
        lstat(temp.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev)
      return fd.Release();
  }
  return -1;
}

// Replaces the file with data in one step: the file is wholly the old or wholly the new
// one whenever the writer stops, and no temporary file outlives the call.
bool ReplaceFile(const AnsiString& path, const AnsiString& data) {
  const AnsiString target = WriteTarget(path);
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || FileIsReadOnly(target) ||
                 access(target.c_str(), W_OK) != 0))
    return false;
  // So is a folder without any write permission: it takes no new file in place of one.
  struct stat folderStat {};
  if (stat(ExtractFilePath(target).c_str(), &folderStat) == 0 &&
      (folderStat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return false;

  const AnsiString folder = ExtractFilePath(target);
  const AnsiString base = ExtractFileName(target);
  RemoveLeftTemps(folder.empty() ? AnsiString("./") : folder, base);
  AnsiString temp;
  TFileDescriptor fd(CreateLockedTemp(folder, base, temp));
  if (!fd.Valid()) return false;
  bool ok = fchmod(fd.Get(), exists ? (old.st_mode & 07777) : 0644) == 0;
  if (ok && exists) {
    // Keep the owner when we may (root editing a user's file).
    if (fchown(fd.Get(), old.st_uid, old.st_gid) != 0) { /* not ours to change: keep ours */ }
  }
  ok = ok && WriteAll(fd.Get(), data) == 0 && fsync(fd.Get()) == 0;
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  // Held until here: the lock tells a later save that this temp file is still in use.
  fd.Close();
  if (ok) {
    // The new name itself survives a crash of the machine only once its folder is on disk.
    TFileDescriptor dir(open(folder.empty() ? "." : folder.c_str(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) {
      fsync(dir.Get());
      dir.Close();
    }
  }
  return ok;
}

[[noreturn]] void RaiseUnableToWrite(const AnsiString& path) {
  throw EIniFileException(Format("Unable to write to %s", path.c_str()));
}

}  // namespace

// --- TIniFile ------------------------------------------------------------------------

TIniFile::TIniFile(const AnsiString& FileName)
    : FFileName(FileName), FPath(ExpandFileName(FileName)) {}

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident,
                                const AnsiString& Default) const {
  AnsiString data;
  ReadWholeFile(FPath, data);
  return ProfileString(data, Section, Ident).value_or(Default);
}

int TIniFile::ReadInteger(const AnsiString& Section, const AnsiString& Ident,
                          int Default) const {
  return StrToIntDef(ReadString(Section, Ident, AnsiString()), Default);
}

bool TIniFile::ValueExists(const AnsiString& Section, const AnsiString& Ident) const {
  AnsiString data;
  ReadWholeFile(FPath, data);
  return ProfileString(data, Section, Ident).has_value();
}

void TIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident,
                           const AnsiString& Value) {
  AnsiString data;
  if (ReadWholeFile(FPath, data) == TFileRead::Partial) RaiseUnableToWrite(FPath);
  ProfileWriteString(data, Section, Ident, Value);
  if (!ReplaceFile(FPath, data)) RaiseUnableToWrite(FPath);
}

void TIniFile::WriteInteger(const AnsiString& Section, const AnsiString& Ident,
                            int Value) {
  WriteString(Section, Ident, IntToStr(Value));
}

// --- TMemIniFile ---------------------------------------------------------------------

TMemIniFile::TMemIniFile(const AnsiString& FileName)
    : FFileName(FileName),
      FPath(ExpandFileName(FileName)),
      FReadWhole(ReadWholeFile(FPath, FText) != TFileRead::Partial) {}

AnsiString TMemIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident,
                                   const AnsiString& Default) const {
  return ProfileString(FText, Section, Ident).value_or(Default);
}

int TMemIniFile::ReadInteger(const AnsiString& Section, const AnsiString& Ident,
                             int Default) const {
  return StrToIntDef(ReadString(Section, Ident, AnsiString()), Default);
}

void TMemIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident,
                              const AnsiString& Value) {
  ProfileWriteString(FText, Section, Ident, Value);
}

void TMemIniFile::WriteInteger(const AnsiString& Section, const AnsiString& Ident,
                               int Value) {
  WriteString(Section, Ident, IntToStr(Value));
}

void TMemIniFile::UpdateFile() {
  if (!FReadWhole || !ReplaceFile(FPath, FText)) RaiseUnableToWrite(FPath);
}
