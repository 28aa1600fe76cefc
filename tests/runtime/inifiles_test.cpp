#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

#include "inifiles.h"
#include "sysutils.h"
#include "test_util.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string path = dir.File("friendinfo.ini");
};

TEST_F(IniFileTest, ReadsValuesByTheProfileRules) {
  const std::string big(5000, 'x');
  WriteFileBytes(path,
                 "; a comment\r\n"
                 "[Other]\r\ncount=9\r\n"
                 "[FrindInfo]\r\n"
                 "Count=0x1A\r\n"
                 "hex=$ff\r\n"
                 "word=abc\r\n"
                 "empty=\r\n"
                 "quoted=\" \",alpha,\" \"\r\n"
                 "big=" + big + "\n"   // LF alone ends a line too
                 "last=no line break");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("frindinfo", "count", 2), 26);
  EXPECT_EQ(ini.ReadInteger("frindinfo", "hex", 2), 255);
  EXPECT_EQ(ini.ReadInteger("frindinfo", "word", 2), 2);
  EXPECT_EQ(ini.ReadInteger("frindinfo", "missing", 2), 2);
  EXPECT_EQ(ini.ReadString("frindinfo", "empty", "dflt"), "");
  EXPECT_EQ(ini.ReadString("frindinfo", "missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("frindinfo", "quoted", ""), "\" \",alpha,\" \"");
  EXPECT_EQ(ini.ReadString("frindinfo", "big", ""), big);  // past any 2047-byte buffer
  EXPECT_EQ(ini.ReadString("frindinfo", "last", ""), "no line break");
  EXPECT_EQ(ini.ReadString("nosection", "count", "d"), "d");
}

TEST_F(IniFileTest, MissingFileGivesDefaults) {
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("frindinfo", "count", 2), 2);
  EXPECT_EQ(ini.ReadString("frindinfo", "computerlist", "\" \","), "\" \",");
}

TEST_F(IniFileTest, WritesKeepEveryOtherLineByteForByte) {
  const std::string before =
      "; keep me\r\n[A]\r\nx=1\r\n\r\n[frindinfo]\r\ncount=3\r\nKEEP = spaced \r\n\r\n[B]\r\ny=2";
  WriteFileBytes(path, before);
  TIniFile ini(path);
  ini.WriteInteger("FRINDINFO", "COUNT", 4);
  ini.WriteString("frindinfo", "userlist", "tom");
  ini.WriteString("B", "z", "3");
  ini.WriteString("New", "k", "v");
  EXPECT_EQ(ReadFileBytes(path),
            "; keep me\r\n[A]\r\nx=1\r\n\r\n[frindinfo]\r\ncount=4\r\nKEEP = spaced \r\n"
            "userlist=tom\r\n\r\n[B]\r\ny=2\r\nz=3\r\n[New]\r\nk=v\r\n");
}

TEST_F(IniFileTest, CreatesFileAndSectionWithCrLf) {
  TIniFile ini(path);
  ini.WriteString("frindinfo", "computerlist", "\" \",alpha");
  ini.WriteString("frindinfo", "userlist", "\" \",tom");
  EXPECT_EQ(ReadFileBytes(path),
            "[frindinfo]\r\ncomputerlist=\" \",alpha\r\nuserlist=\" \",tom\r\n");
  EXPECT_EQ(ini.ReadString("frindinfo", "computerlist", ""), "\" \",alpha");
}

TEST_F(IniFileTest, KeepsTheLineBreaksOfAnLfFile) {
  WriteFileBytes(path, "[s]\na=1\n");
  TIniFile(path).WriteString("s", "b", "2");
  EXPECT_EQ(ReadFileBytes(path), "[s]\na=1\nb=2\n");
}

// A last line that ends in a lone CR keeps its value when a line is added behind it.
TEST_F(IniFileTest, ALastLineEndingInALoneCrKeepsItsValue) {
  const struct {
    const char* before;
    const char* section;
  } cases[] = {
      {"[s]\r\na=1\r", "s"},    // a key added to the same section
      {"[s]\r\na=1\r", "new"},  // a new section behind it
      {"[s]\na=1\r", "s"},       // in a file of LF line ends
  };
  for (const auto& c : cases) {
    WriteFileBytes(path, c.before);
    TIniFile ini(path);
    ini.WriteString(c.section, "b", "2");
    EXPECT_EQ(ini.ReadString("s", "a", ""), "1") << c.before << " + " << c.section;
    EXPECT_EQ(ini.ReadString(c.section, "b", ""), "2") << c.before << " + " << c.section;
  }
}

TEST_F(IniFileTest, ReadOnlyFileOrFolderFailsWithThePathAndKeepsTheContents) {
  // Read-only for everybody, root included.
  for (const bool folder : {false, true}) {
    WriteFileBytes(path, "[frindinfo]\r\ncount=3\r\n");
    chmod((folder ? dir.Path() : path).c_str(), folder ? 0555 : 0444);
    TIniFile ini(path);
    try {
      ini.WriteInteger("frindinfo", "count", 5);
      ADD_FAILURE() << "the write went through, folder " << folder;
    } catch (const EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + path);
    }
    chmod(dir.Path().c_str(), 0755);
    chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadFileBytes(path), "[frindinfo]\r\ncount=3\r\n");
  }
}

TEST_F(IniFileTest, MissingFolderFailsAndLeavesNothingBehind) {
  const std::string inMissing = dir.File("nope/friendinfo.ini");
  TIniFile ini(inMissing);
  EXPECT_THROW(ini.WriteString("s", "k", "v"), EIniFileException);
  struct stat st;
  EXPECT_NE(stat(dir.File("nope").c_str(), &st), 0);
}

TEST_F(IniFileTest, AWriteCutShortLeavesTheOldFileWholeAndNoTemporaryFile) {
  // A child whose file size is limited cannot finish the new file: the write must fail
  // as a whole, as it would on a full disk.
  WriteFileBytes(path, "[s]\r\nk=old\r\n");
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &lim);
    try {
      TIniFile(path).WriteString("s", "k", std::string(100000, 'n'));
    } catch (const EIniFileException&) {
      _exit(0);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no EIniFileException";
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(ReadFileBytes(path), "[s]\r\nk=old\r\n");
}

int Entries(const std::string& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                        std::filesystem::directory_iterator()));
}

// Several keys written in memory reach the file in one replacement, or not at all.
TEST_F(IniFileTest, AMemoryFileChangesItsKeysTogether) {
  WriteFileBytes(path, "; kept\r\n[s]\r\na=1\r\n");
  TMemIniFile ini(path);
  ini.WriteInteger("s", "a", 2);
  ini.WriteString("s", "b", "two");
  EXPECT_EQ(ini.ReadString("S", "B", ""), "two");
  EXPECT_EQ(ReadFileBytes(path), "; kept\r\n[s]\r\na=1\r\n");  // nothing yet
  ini.UpdateFile();
  EXPECT_EQ(ReadFileBytes(path), "; kept\r\n[s]\r\na=2\r\nb=two\r\n");

  chmod(dir.Path().c_str(), 0555);  // a folder that takes no new file
  ini.WriteString("s", "c", "3");
  if (geteuid() != 0) {
    try {
      ini.UpdateFile();
      ADD_FAILURE() << "the write went through";
    } catch (const EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + path);
    }
    EXPECT_EQ(ReadFileBytes(path), "; kept\r\n[s]\r\na=2\r\nb=two\r\n");
  }
  chmod(dir.Path().c_str(), 0755);
}

// A file that is there but cannot be read whole is never replaced by what was read of
// it: the save fails as a save that cannot write does, and the file keeps every byte.
// Here the file gives its owner no read right; root reads anything, so the writes run
// in a child that has given up root.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverWrittenBack) {
  const std::string before = "[frindinfo]\r\ncount=3\r\ncomputerlist=a,b\r\n";
  const struct {
    const char* name;
    void (*save)(const std::string& path);
  } cases[] = {
      {"TIniFile", [](const std::string& p) { TIniFile(p).WriteInteger("frindinfo", "count", 5); }},
      {"TMemIniFile", [](const std::string& p) {
         TMemIniFile ini(p);
         ini.WriteInteger("frindinfo", "count", 5);
         ini.UpdateFile();
       }},
  };
  constexpr uid_t nobody = 65534;
  for (const auto& c : cases) {
    WriteFileBytes(path, before);
    chmod(path.c_str(), 0200);
    if (geteuid() == 0) {
      ASSERT_EQ(chown(dir.Path().c_str(), nobody, nobody), 0);
      ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
    }
    const pid_t pid = fork();
    if (pid == 0) {
      if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(3);
      try {
        c.save(path);
      } catch (const EIniFileException& e) {
        _exit(e.Message() == "Unable to write to " + path ? 0 : 2);
      }
      _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << c.name;
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "root could not become another user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.name << ": 1 the save went through, 2 another message";
    chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadFileBytes(path), before) << c.name;
    EXPECT_EQ(Entries(dir.Path()), 1) << c.name;  // no temporary file left
  }
}

// A memory file whose read failed (a folder stood at the path: reading it fails) holds
// no whole text of the file, and never replaces the file that stands there later.
TEST_F(IniFileTest, AMemoryFileWhoseReadFailedNeverReplacesTheFile) {
  std::filesystem::create_directory(path);
  TMemIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("frindinfo", "count", 2), 2);
  std::filesystem::remove(path);
  WriteFileBytes(path, "[frindinfo]\r\ncount=3\r\n");
  ini.WriteInteger("frindinfo", "count", 5);
  try {
    ini.UpdateFile();
    ADD_FAILURE() << "the save went through";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + path);
  }
  EXPECT_EQ(ReadFileBytes(path), "[frindinfo]\r\ncount=3\r\n");
}

// A temporary file that a save left when it died goes with the next save; one that a
// save in progress holds stays.
TEST_F(IniFileTest, TheNextSaveRemovesTheTemporaryFilesOfDeadSaves) {
  const std::string left = dir.File(".friendinfo.ini.Ab12Cd");
  const std::string held = dir.File(".friendinfo.ini.Xy34Zw");
  const std::string other = dir.File(".other.ini.Ab12Cd");
  for (const std::string& f : {left, held, other}) WriteFileBytes(f, "partial");
  const int fd = open(held.c_str(), O_RDONLY);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  TIniFile(path).WriteString("s", "k", "v");
  EXPECT_FALSE(std::filesystem::exists(left));
  EXPECT_TRUE(std::filesystem::exists(held));
  EXPECT_TRUE(std::filesystem::exists(other));
  close(fd);
  TMemIniFile(path).UpdateFile();
  EXPECT_FALSE(std::filesystem::exists(held));
  EXPECT_EQ(Entries(dir.Path()), 2);  // the file and the other file's leftover
}

// A write through a link writes its target, a missing one too; the link stays.
TEST_F(IniFileTest, AWriteGoesThroughALinkEvenADanglingOne) {
  std::filesystem::create_directory(dir.File("real"));
  for (const char* target : {"real/friendinfo.ini", "real/missing.ini"}) {
    const std::string link = dir.File("link.ini");
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
    TIniFile(link).WriteString("s", "k", target);
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << target;
    EXPECT_EQ(ReadFileBytes(dir.File(target)), std::string("[s]\r\nk=") + target + "\r\n");
    EXPECT_EQ(Entries(dir.File("real")), std::string(target) == "real/missing.ini" ? 2 : 1);
  }
}

TEST_F(IniFileTest, BackslashPathsNameTheSameFile) {
  TIniFile(dir.Path() + "\\friendinfo.ini").WriteInteger("frindinfo", "count", 7);
  EXPECT_EQ(TIniFile(path).ReadInteger("frindinfo", "count", 2), 7);
}

}  // namespace
