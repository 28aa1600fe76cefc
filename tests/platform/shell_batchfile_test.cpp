// The interpreter's self-delete of its batch against a later send rewriting send.bat.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "batchfile.h"
#include "test_util.h"

namespace {

// Runs just before every unlink of the interpreter's code (the test binary is linked
// with --wrap=unlink), while set.
std::function<void(const char*)> g_beforeUnlink;

}  // namespace

extern "C" int __real_unlink(const char* path);
extern "C" int __wrap_unlink(const char* path) {
  if (g_beforeUnlink) g_beforeUnlink(path);
  return __real_unlink(path);
}

namespace {

// A later send rewrites send.bat as the writer does: once it holds the file's exclusive
// lock. It tries at the last moment before the delete, without waiting.
TEST(BatchFileDelete, NoLaterSendCanRewriteTheBatchBetweenTheCheckAndTheDelete) {
  TempDir dir;
  const std::string path = dir.File("send.bat");
  WriteFileBytes(path, "@echo off\r\n del .\\send.bat\r\n");
  TBatchFile batch;
  ASSERT_TRUE(ReadBatchFile(path, batch));

  bool laterGotIn = false;
  g_beforeUnlink = [&](const char* p) {
    if (path != p) return;
    const int fd = open(p, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      laterGotIn = true;
      (void)!ftruncate(fd, 0);
      (void)!write(fd, "later\r\n", 7);
    }
    close(fd);
  };
  const TDeleteResult result = DeleteFileGuarded(path, batch);
  g_beforeUnlink = nullptr;

  EXPECT_FALSE(laterGotIn) << "the later batch was "
                           << (std::filesystem::exists(path) ? "kept" : "deleted unread");
  EXPECT_EQ(result, TDeleteResult::Deleted);
}

}  // namespace
