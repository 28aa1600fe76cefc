// The descriptor helpers every file writer and reader of the run-time goes through.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "posixio.h"
#include "test_util.h"

namespace {

TEST(PosixIo, WhatIsWrittenWholeIsReadBackWhole) {
  TempDir dir;
  // Larger than any one read or write takes, with every byte value in it.
  std::string bytes;
  // 7 and 256 share no factor, so each run of 256 bytes holds every value once.
  for (int i = 0; i < 300000; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
  {
    TFileDescriptor fd(open(dir.File("f").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(fd.Valid());
    EXPECT_EQ(WriteAll(fd.Get(), bytes), 0);
    EXPECT_EQ(WriteAll(fd.Get(), ""), 0);  // nothing to write is no failure
    EXPECT_EQ(fd.Close(), 0);
    EXPECT_FALSE(fd.Valid());
  }
  const TFileDescriptor fd(open(dir.File("f").c_str(), O_RDONLY | O_CLOEXEC));
  // Old contents must be replaced by the read, not added to.
  std::string text = "left over";
  EXPECT_EQ(ReadAll(fd.Get(), text), 0);
  EXPECT_EQ(text, bytes);
}

TEST(PosixIo, ReadsFromWhereTheDescriptorStandsAndFromAPipe) {
  TempDir dir;
  {
    const TFileDescriptor fd(open(dir.File("f").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_EQ(WriteAll(fd.Get(), "0123456789"), 0);
  }
  const TFileDescriptor fd(open(dir.File("f").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(lseek(fd.Get(), 4, SEEK_SET), 4);
  std::string text;
  EXPECT_EQ(ReadAll(fd.Get(), text), 0);
  EXPECT_EQ(text, "456789");

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  TFileDescriptor in(ends[0]), out(ends[1]);
  ASSERT_EQ(WriteAll(out.Get(), "through a pipe"), 0);
  // A pipe reports end of file only when its last write end is closed; with this one open, ReadAll
  // would wait forever.
  ASSERT_EQ(out.Close(), 0);
  EXPECT_EQ(ReadAll(in.Get(), text), 0);
  EXPECT_EQ(text, "through a pipe");
}

TEST(PosixIo, FailuresReturnTheirErrno) {
  // This Linux device opens normally but fails every write as a full disk would.
  const TFileDescriptor full(open("/dev/full", O_WRONLY | O_CLOEXEC));
  ASSERT_TRUE(full.Valid());
  EXPECT_EQ(WriteAll(full.Get(), "x"), ENOSPC);

  TempDir dir;
  // Opening a folder for reading succeeds; only the read itself fails.
  const TFileDescriptor folder(open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::string text;
  EXPECT_EQ(ReadAll(folder.Get(), text), EISDIR);
  EXPECT_EQ(LockFile(-1, LOCK_SH), EBADF);
  EXPECT_EQ(CloseDescriptor(-1), EBADF);
}

TEST(PosixIo, TheGuardClosesOnItsWayOutAndKeepsErrno) {
  TempDir dir;
  int fd = -1;
  {
    const TFileDescriptor guard(open(dir.File("g").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    fd = guard.Get();
    ASSERT_GE(fd, 0);
    errno = EACCES;  // a failure the caller is about to report
  }
  EXPECT_EQ(errno, EACCES);
  // Asking a closed descriptor for its flags fails. The number is still unused because nothing was
  // opened since the guard went.
  EXPECT_EQ(fcntl(fd, F_GETFD), -1) << "the descriptor is still open";

  TFileDescriptor handed(open(dir.File("g").c_str(), O_RDONLY | O_CLOEXEC));
  // After Release the guard no longer closes the descriptor, so the caller has to.
  const int kept = handed.Release();
  EXPECT_FALSE(handed.Valid());
  EXPECT_EQ(CloseDescriptor(kept), 0);
}

TEST(PosixIo, AnExclusiveLockKeepsOtherDescriptionsOut) {
  TempDir dir;
  const TFileDescriptor a(open(dir.File("l").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  // A second open, not a duplicate: flock locks belong to the open file description, and a
  // duplicate would share the lock.
  const TFileDescriptor b(open(dir.File("l").c_str(), O_RDWR | O_CLOEXEC));
  ASSERT_EQ(LockFile(a.Get(), LOCK_EX), 0);
  // LOCK_NB is needed, since a blocking request would wait here for a lock this same thread holds.
  EXPECT_EQ(LockFile(b.Get(), LOCK_SH | LOCK_NB), EWOULDBLOCK);
  ASSERT_EQ(LockFile(a.Get(), LOCK_UN), 0);
  EXPECT_EQ(LockFile(b.Get(), LOCK_SH | LOCK_NB), 0);
}

}  // namespace
