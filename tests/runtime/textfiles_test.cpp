#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "sysutils.h"
#include "test_util.h"
#include "textfiles.h"

namespace {

class TextFileTest : public ::testing::Test {
 protected:
  TempDir dir;

  static void WriteLines(const std::string& path, const std::vector<AnsiString>& lines) {
    TextFile f;
    AssignFile(f, path);
    Rewrite(f);
    for (const AnsiString& line : lines) Writeln(f, line);
    CloseFile(f);
  }

  // The message of the EInOutError that writing one line to path raises, or "" if none.
  static std::string ErrorOfWriting(const std::string& path) {
    try {
      WriteLines(path, {"x"});
    } catch (const EInOutError& e) {
      return e.Message();
    }
    return "";
  }
};

TEST_F(TextFileTest, LinesEndWithCrLfAndKeepTheirBytes) {
  const AnsiString gbk = "\x83\x7C\x83\x5E";  // trail bytes '|' and '^'
  const AnsiString big(100000, 'b');            // past the write buffer
  WriteLines(dir.File("a.bat"), {"@echo off", "", gbk, big, "last"});
  EXPECT_EQ(ReadFileBytes(dir.File("a.bat")),
            "@echo off\r\n\r\n" + gbk + "\r\n" + big + "\r\nlast\r\n");
}

TEST_F(TextFileTest, RewriteOfALongerFileTruncatesIt) {
  WriteFileBytes(dir.File("a.bat"), std::string(5000, 'o'));
  WriteLines(dir.File("a.bat"), {"new"});
  EXPECT_EQ(ReadFileBytes(dir.File("a.bat")), "new\r\n");
}

TEST_F(TextFileTest, NamesWithBackslashesAreRelativeToTheCurrentFolder) {
  ChangeDir cd(dir.Path());
  WriteLines(".\\send.bat", {"x"});
  EXPECT_EQ(ReadFileBytes(dir.File("send.bat")), "x\r\n");
}

TEST_F(TextFileTest, TheFileStaysLockedUntilClosed) {
  const std::string path = dir.File("send.bat");
  TextFile f;
  AssignFile(f, path);
  Rewrite(f);
  Writeln(f, "x");
  const int other = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_NE(flock(other, LOCK_SH | LOCK_NB), 0);  // as the interpreter reads it
  CloseFile(f);
  EXPECT_EQ(flock(other, LOCK_SH | LOCK_NB), 0);
  close(other);
}

TEST_F(TextFileTest, FailuresCarryTheRunTimeMessages) {
  WriteFileBytes(dir.File("plain"), "");
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_EQ(ErrorOfWriting(dir.File("missing/send.bat")), "Invalid filename");
  EXPECT_EQ(ErrorOfWriting(dir.File("plain/send.bat")), "Invalid filename");  // ENOTDIR
  EXPECT_EQ(ErrorOfWriting(dir.File("folder")), "File access denied");        // EISDIR
  // /dev/full takes the open and refuses the bytes: the error shows at CloseFile.
  EXPECT_EQ(ErrorOfWriting("/dev/full"), "I/O error 112");
}

TEST_F(TextFileTest, AReadOnlyFileIsAccessDenied) {
  // Root ignores permission bits: the attempt runs in a child as nobody.
  chmod(dir.Path().c_str(), 0755);
  const std::string path = dir.File("send.bat");
  WriteFileBytes(path, "keep");
  chmod(path.c_str(), 0444);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
    _exit(ErrorOfWriting(path) == "File access denied" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadFileBytes(path), "keep");
}

// The rule of every file writer here: no write permission at all is read-only for
// root too, who could otherwise open it.
TEST_F(TextFileTest, AFileWithoutWritePermissionIsReadOnlyForThisProcessToo) {
  const std::string path = dir.File("send.bat");
  WriteFileBytes(path, "keep");
  chmod(path.c_str(), 0444);
  EXPECT_EQ(ErrorOfWriting(path), "File access denied");
  EXPECT_EQ(ReadFileBytes(path), "keep");
  chmod(path.c_str(), 0200);  // write permission only: a writer may
  EXPECT_EQ(ErrorOfWriting(path), "");
}

}  // namespace
