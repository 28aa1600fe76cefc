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
#include <utility>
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

// Prints, as testparm -s does, the non-default parameters: a dos charset when one is
// given. Each run adds its arguments to the log.
const char kFakeTestparm[] = R"(#!/bin/sh
printf '%s\n' "$@" >> "$FAKE_LOG/testparm.argv"
printf '[global]\n'
if [ -n "$FAKE_CHARSET" ]; then printf '\tdos charset = %s\n' "$FAKE_CHARSET"; fi
)";

class ShellCmd : public ::testing::Test {
 protected:
  void SetUp() override {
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
    std::ofstream(FDir + "/" + name, std::ios::binary) << content;
  }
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
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    const std::string cmd = QUILLET_BIN_DIR "/cmd";
    const char* argv[] = {"cmd", "/c", ".\\send.bat", nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      if (chdir(FDir.c_str()) == 0)
        execve(cmd.c_str(), const_cast<char**>(argv), envp.data());
      _exit(127);
    }
    close(ready[1]);
    int status = -1;
    waitpid(pid, &status, 0);
    char buffer[16];
    ReadyBytes.clear();
    for (ssize_t n; (n = read(ready[0], buffer, sizeof buffer)) > 0;) ReadyBytes.append(buffer, n);
    close(ready[0]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string FDir;
  std::string ReadyBytes;
};

std::string Login() { return getpwuid(getuid())->pw_name; }

TEST_F(ShellCmd, SendsEachLineInTheDosCharsetAndDeletesTheBatch) {
  WriteFile(".smb/smb.conf", "[global]\n\tdos charset = UTF-8\n");
  // GBK: 你好 and 第二.
  WriteFile("send.bat",
            "@echo off\r\nnet send PC1 \xC4\xE3\xBA\xC3 world\r\n"
            "net send \"PC 2\" \xB5\xDA\xB6\xFE\r\n del .\\send.bat\r\n");
  EXPECT_EQ(RunCmd(""), 0);
  EXPECT_EQ(ReadyBytes.size(), 1u);
  const std::string conf = FDir + "/.smb/smb.conf";
  EXPECT_FALSE(Exists("log/testparm.argv")) << "a plain configuration is read directly";
  ASSERT_EQ(Runs(), 2);
  const std::string options = "-N\n-U\n" + Login() +
                              "\n--option=dos charset=UTF-8\n--option=unix charset=UTF-8\n-s\n" +
                              conf + "\n";
  EXPECT_EQ(ReadFile("log/smbclient.0.argv"), "--message=PC1\n" + options);
  EXPECT_EQ(ReadFile("log/smbclient.0.stdin"), "\xE4\xBD\xA0\xE5\xA5\xBD world");
  EXPECT_EQ(ReadFile("log/smbclient.1.argv"), "--message=PC 2\n" + options);
  EXPECT_EQ(ReadFile("log/smbclient.1.stdin"), "\xE7\xAC\xAC\xE4\xBA\x8C");
  EXPECT_EQ(ReadFile("log/smbclient.0.readyfd"), "unset\n");
  EXPECT_FALSE(Exists("send.bat"));
}

// The charset smbclient is given, by what the user's configuration says of it; Samba's
// own default would turn Chinese text into question marks, so none set means CP936.
TEST_F(ShellCmd, TheConfiguredDosCharsetOrElseCP936) {
  const std::string system = SambaDosCharset("");  // what the system's file says
  const struct {
    const char* conf;  // nullptr: no $HOME/.smb/smb.conf, the system's file without -s
    std::string want;
  } cases[] = {
      {nullptr, system},
      {"[global]\n", "CP936"},
      {"[global]\n   DOS  Charset=CP850\n", "CP850"},  // set, even to Samba's default
      {"dos charset = UTF-8\n[global]\nworkgroup = W\n", "UTF-8"},
      {"[global]\n# dos charset = UTF-8\n; dos charset = UTF-8\n", "CP936"},
      {"[global]\ndos charset = UTF-8\n[share]\ndos charset = CP850\n", "UTF-8"},
      {"[global]\nworkgroup = W \\\n  dos charset = UTF-8\n", "CP936"},  // continued
      {"[global]\ninclude = INCLUDED\n", "CP1252"},
      {"[global]\ninclude = MISSING\n", "CP936"},
  };
  WriteFile("included.conf", "[global]\ndos charset = CP1252\n");
  for (const auto& c : cases) {
    const char* what = c.conf ? c.conf : "no user configuration";
    std::filesystem::remove_all(FDir + "/log");
    std::filesystem::create_directories(FDir + "/log");
    std::filesystem::remove_all(FDir + "/.smb");
    if (c.conf) {
      std::string conf = c.conf;
      for (auto [from, to] : {std::pair<std::string, std::string>{"INCLUDED", FDir + "/included.conf"},
                              {"MISSING", FDir + "/missing.conf"}})
        if (const std::size_t at = conf.find(from); at != std::string::npos)
          conf.replace(at, from.size(), to);
      WriteFile(".smb/smb.conf", conf);
    }
    WriteFile("send.bat", "@echo off\r\nnet send PC \xC4\xE3\r\n");
    EXPECT_EQ(RunCmd("FROM-TESTPARM"), 0) << what;
    const std::string argv = ReadFile("log/smbclient.0.argv");
    EXPECT_NE(argv.find(std::string("\n--option=dos charset=") + c.want +
                        "\n--option=unix charset=" + c.want + "\n"),
              std::string::npos)
        << what << "\n" << argv;
    EXPECT_EQ(argv.find("\n-s\n") == std::string::npos, c.conf == nullptr) << what;
    EXPECT_FALSE(Exists("log/testparm.argv")) << what;
  }
}

// Where only Samba can follow the configuration, testparm's list of what differs from
// the defaults tells, once for the whole batch.
TEST_F(ShellCmd, AConfigurationOnlySambaCanFollowIsAskedOfTestparmOncePerRun) {
  WriteFile(".smb/smb.conf", "[global]\ninclude = /etc/samba/%m.conf\n");
  const std::string conf = FDir + "/.smb/smb.conf";
  const std::string batch = "@echo off\r\nnet send A x\r\nnet send B y\r\nnet send C z\r\n";
  for (const char* charset : {"UTF-8", ""}) {
    std::filesystem::remove_all(FDir + "/log");
    std::filesystem::create_directories(FDir + "/log");
    WriteFile("send.bat", batch);
    EXPECT_EQ(RunCmd(charset), 0);
    EXPECT_EQ(ReadFile("log/testparm.argv"), "-s\n" + conf + "\n") << "one run only";
    ASSERT_EQ(Runs(), 3);
    const std::string want = *charset ? charset : "CP936";
    for (int n = 0; n < 3; ++n)
      EXPECT_NE(ReadFile("log/smbclient." + std::to_string(n) + ".argv")
                    .find("--option=unix charset=" + want + "\n"),
                std::string::npos)
          << charset;
  }
}

TEST_F(ShellCmd, CutsALongMessageAtCharacterBoundaries) {
  std::string gbk = "ab", utf8 = "ab";
  for (int i = 0; i < 1000; ++i) {
    gbk += "\xC4\xE3";
    utf8 += "\xE4\xBD\xA0";
  }
  WriteFile(".smb/smb.conf", "[global]\ndos charset = UTF-8\n");
  WriteFile("send.bat", "@echo off\r\nnet send PC " + gbk + "\r\n");
  EXPECT_EQ(RunCmd(""), 0);
  ASSERT_GE(Runs(), 2);
  std::string joined;
  for (int n = 0; n < Runs(); ++n) {
    const std::string piece = ReadFile("log/smbclient." + std::to_string(n) + ".stdin");
    EXPECT_LE(piece.size(), kSmbMessageMax);
    EXPECT_EQ(ConvertCodeset(ConvertCodeset(piece, "UTF-8", "UTF-16LE"), "UTF-16LE", "UTF-8"),
              piece) << "piece " << n << " cuts a character";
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
