// The real cmd binary against recording stand-ins for smbclient and testparm.
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codepage.h"
#include "smbmessage.h"

namespace {

// Each run records its arguments, its input and whether the ready descriptor leaked,
// and may rewrite send.bat as a later send would.
const char kFakeSmbclient[] = R"(#!/bin/sh
n=$(cat "$FAKE_LOG/count" 2>/dev/null || echo 0)
printf '%s\n' "$@" > "$FAKE_LOG/smbclient.$n.argv"
cat > "$FAKE_LOG/smbclient.$n.stdin"
printf '%s\n' "${QUILLET_CMD_READY_FD-unset}" > "$FAKE_LOG/smbclient.$n.readyfd"
echo $((n + 1)) > "$FAKE_LOG/count"
if [ -n "$FAKE_REWRITE" ]; then printf '%s' "$FAKE_REWRITE" > send.bat; fi
)";

// Answers with the charset the test put into FAKE_CHARSET, whatever it is asked. The arguments go
// one per line into a single file, so a later run overwrites an earlier one.
const char kFakeTestparm[] = R"(#!/bin/sh
printf '%s\n' "$@" > "$FAKE_LOG/testparm.argv"
echo "$FAKE_CHARSET"
)";

class ShellCmd : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/quillet-cmd-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    FDir = dir;
    std::filesystem::create_directories(FDir + "/bin");
    std::filesystem::create_directories(FDir + "/log");
    WriteFile("bin/smbclient", kFakeSmbclient);
    WriteFile("bin/testparm", kFakeTestparm);
    chmod((FDir + "/bin/smbclient").c_str(), 0755);
    chmod((FDir + "/bin/testparm").c_str(), 0755);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  void WriteFile(const std::string& name, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(FDir + "/" + name).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before cmd reads it.
    std::ofstream(FDir + "/" + name, std::ios::binary) << content;
  }
  // A file that cannot be opened reads as an empty string. Where absence matters, use Exists.
  std::string ReadFile(const std::string& name) {
    std::ifstream in(FDir + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(FDir + "/" + name); }
  int Runs() { return Exists("log/count") ? std::stoi(ReadFile("log/count")) : 0; }

  // cmd /c .\send.bat from the temp folder, the stand-ins first on PATH, with the
  // starter's ready descriptor; ReadyBytes is what came through it.
  int RunCmd(const std::string& charset, const std::string& rewrite = "") {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      // rfind with position 0 compares at the start of the string alone, which makes it a prefix
      // test. The inherited values are left out so that no name appears twice in the new
      // environment.
      const std::string v = *e;
      if (v.rfind("PATH=", 0) != 0 && v.rfind("HOME=", 0) != 0 && v.rfind("QUILLET_", 0) != 0)
        env.push_back(v);
    }
    int ready[2];
    if (pipe(ready) != 0) return -1;
    env.push_back("PATH=" + FDir + "/bin:" + std::getenv("PATH"));
    env.push_back("HOME=" + FDir);
    env.push_back("QUILLET_ACP=936");
    env.push_back("QUILLET_CMD_READY_FD=" + std::to_string(ready[1]));
    env.push_back("FAKE_LOG=" + FDir + "/log");
    env.push_back("FAKE_CHARSET=" + charset);
    env.push_back("FAKE_REWRITE=" + rewrite);
    std::vector<char*> envp;
    // The pointers lead into the strings of env, so env must not grow or change from here until
    // execve.
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    const std::string cmd = QUILLET_BIN_DIR "/cmd";
    const char* argv[] = {"cmd", "/c", ".\\send.bat", nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      if (chdir(FDir.c_str()) == 0)
        execve(cmd.c_str(), const_cast<char**>(argv), envp.data());
      // Reached when chdir or execve fails. _exit ends the child without running the exit handlers
      // and flushing the buffers it copied from the test process.
      _exit(127);
    }
    // The parent has to give up its own write end, or the read loop below would never meet the end
    // of the pipe.
    close(ready[1]);
    int status = -1;
    // The pipe is read after the exit, which works as long as cmd writes no more than the pipe can
    // hold. One byte is expected.
    waitpid(pid, &status, 0);
    char buffer[16];
    ReadyBytes.clear();
    for (ssize_t n; (n = read(ready[0], buffer, sizeof buffer)) > 0;) ReadyBytes.append(buffer, n);
    close(ready[0]);
    // -1 stands for a pipe that could not be made or a child ended by a signal, and 127 for a cmd
    // that could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string FDir;
  std::string ReadyBytes;
};

std::string Login() { return getpwuid(getuid())->pw_name; }

TEST_F(ShellCmd, SendsEachLineInTheDosCharsetAndDeletesTheBatch) {
  WriteFile(".smb/smb.conf", "[global]\n");
  // GBK: 你好 and 第二.
  WriteFile("send.bat",
            "@echo off\r\nnet send PC1 \xC4\xE3\xBA\xC3 world\r\n"
            "net send \"PC 2\" \xB5\xDA\xB6\xFE\r\n del .\\send.bat\r\n");
  EXPECT_EQ(RunCmd("UTF-8"), 0);
  EXPECT_EQ(ReadyBytes.size(), 1u);
  const std::string conf = FDir + "/.smb/smb.conf";
  EXPECT_EQ(ReadFile("log/testparm.argv"), "-s\n--parameter-name=dos charset\n" + conf + "\n");
  ASSERT_EQ(Runs(), 2);
  const std::string options =
      "-N\n-U\n" + Login() + "\n--option=unix charset=UTF-8\n-s\n" + conf + "\n";
  EXPECT_EQ(ReadFile("log/smbclient.0.argv"), "--message=PC1\n" + options);
  // testparm answered UTF-8, so the GBK bytes C4 E3 BA C3 arrive as E4 BD A0 E5 A5 BD. The ASCII
  // part is unchanged.
  EXPECT_EQ(ReadFile("log/smbclient.0.stdin"), "\xE4\xBD\xA0\xE5\xA5\xBD world");
  EXPECT_EQ(ReadFile("log/smbclient.1.argv"), "--message=PC 2\n" + options);
  EXPECT_EQ(ReadFile("log/smbclient.1.stdin"), "\xE7\xAC\xAC\xE4\xBA\x8C");
  EXPECT_EQ(ReadFile("log/smbclient.0.readyfd"), "unset\n");
  EXPECT_FALSE(Exists("send.bat"));
}

TEST_F(ShellCmd, CutsALongMessageAtCharacterBoundaries) {
  // The two letters in front put the characters at offsets 2, 5, 8 and so on in UTF-8. The whole
  // message is 2 + 3 * 1000 = 3002 bytes.
  std::string gbk = "ab", utf8 = "ab";
  for (int i = 0; i < 1000; ++i) {
    gbk += "\xC4\xE3";
    utf8 += "\xE4\xBD\xA0";
  }
  WriteFile("send.bat", "@echo off\r\nnet send PC " + gbk + "\r\n");
  EXPECT_EQ(RunCmd("UTF-8"), 0);
  ASSERT_GE(Runs(), 2);
  std::string joined;
  for (int n = 0; n < Runs(); ++n) {
    const std::string piece = ReadFile("log/smbclient." + std::to_string(n) + ".stdin");
    EXPECT_LE(piece.size(), kSmbMessageMax);
    // A piece that ends or begins inside a character would not come back the same from UTF-16.
    EXPECT_EQ(ConvertCodeset(ConvertCodeset(piece, "UTF-8", "UTF-16LE"), "UTF-16LE", "UTF-8"),
              piece) << "piece " << n << " cuts a character";
    // This test writes no smb.conf, so no -s option may be passed.
    EXPECT_EQ(ReadFile("log/smbclient." + std::to_string(n) + ".argv").find("\n-s\n"),
              std::string::npos);
    joined += piece;
  }
  EXPECT_EQ(joined, utf8);
}

TEST_F(ShellCmd, KeepsABatchRewrittenAfterItWasRead) {
  // The later batch has the same size, so its size alone does not tell it apart.
  const std::string later = "@echo off\nnet send PC yo\n del .\\send.bat\n";
  WriteFile("send.bat", "@echo off\nnet send PC hi\n del .\\send.bat\n");
  EXPECT_EQ(RunCmd("CP936", later), 0);
  EXPECT_EQ(ReadFile("log/smbclient.0.stdin"), "hi");
  EXPECT_EQ(ReadFile("send.bat"), later);
}

}  // namespace
