#include "smbmessage.h"

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "process.h"
#include "sambaconf.h"
#include "sysutils.h"

AnsiString UserSmbConf() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return AnsiString();
  const AnsiString conf = AnsiString(home) + "/.smb/smb.conf";
  return FileExists(conf) ? conf : AnsiString();
}

std::string SambaDosCharset(const AnsiString& smbConf) {
  const std::string conf = smbConf.empty() ? kSystemSmbConf : smbConf;
  std::string charset;
  TSambaAnswer answer = GlobalParameterIn(conf, "dos charset", charset);
  if (answer == TSambaAnswer::Unknown) {
    // Only Samba can follow this configuration: testparm -s prints the parameters
    // that differ from Samba's defaults (its first -s only suppresses a prompt).
    std::vector<std::string> argv = {"testparm", "-s"};
    if (!smbConf.empty()) argv.push_back(smbConf);
    std::string out;
    answer = RunProgram(argv, std::string(), &out) == 0
                 ? GlobalParameterOf(out, "dos charset", charset)
                 : TSambaAnswer::NotSet;
  }
  return answer == TSambaAnswer::Set && !charset.empty() ? charset : kPeerDosCharset;
}

std::vector<std::string> ConvertInPieces(const AnsiString& text, const std::string& charset,
                                         std::size_t maxBytes) {
  const std::string from = ACPCodeset();
  // What a piece costs smbclient: its bytes, and one more for each line feed.
  auto cost = [](const std::string& s) {
    return s.size() + static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
  };
  const std::string whole = ConvertCodeset(text, from.c_str(), charset.c_str());
  if (cost(whole) <= maxBytes) return {whole};
  std::vector<std::string> pieces(1);
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    const std::string c = ConvertCodeset(text.substr(i, n), from.c_str(), charset.c_str());
    if (!pieces.back().empty() && used + cost(c) > maxBytes) {
      pieces.emplace_back();
      used = 0;
    }
    pieces.back() += c;
    used += cost(c);
    i += n;
  }
  return pieces;
}

TSmbClientSetup LearnSmbClientSetup() {
  TSmbClientSetup setup;
  setup.Conf = UserSmbConf();
  setup.Charset = SambaDosCharset(setup.Conf);
  const passwd* user = getpwuid(getuid());
  setup.Login = user ? user->pw_name : "nobody";
  return setup;
}

int SendSmbMessage(const TSmbClientSetup& setup, const AnsiString& name,
                   const AnsiString& text) {
  const std::string& charset = setup.Charset;
  // --message=NAME: a name that starts with '-' stays a name. The unix charset is the
  // dos charset, so that smbclient converts nothing (see the header).
  std::vector<std::string> argv = {
      "smbclient", "--message=" + ConvertCodeset(name, ACPCodeset(), charset.c_str()),
      "-N", "-U", setup.Login, "--option=dos charset=" + charset,
      "--option=unix charset=" + charset};
  if (!setup.Conf.empty()) {
    argv.push_back("-s");
    argv.push_back(setup.Conf);
  }
  for (const std::string& piece : ConvertInPieces(text, charset, kSmbMessageMax)) {
    // After a failed piece the rest would arrive as a message of its own: stop.
    if (const int status = RunProgram(argv, piece)) return status;
  }
  return 0;
}
