// net send over Samba: an SMB message through smbclient, in Samba's dos charset.
// smbclient converts a message in 127-byte chunks, each on its own, so a text in a
// multi-byte unix charset loses every chunk that cuts a character; with the unix
// charset set to the dos charset nothing is converted and the text arrives whole.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "codepage.h"

// smbclient keeps no more than this many bytes of one message (measured: 1,598; it
// sends a line feed as CR LF, two bytes).
constexpr std::size_t kSmbMessageMax = 1598;

// $HOME/.smb/smb.conf when it exists (the file libsmbclient reads), else empty: the
// system's configuration.
AnsiString UserSmbConf();
// The configuration smbclient reads when it is given none.
constexpr char kSystemSmbConf[] = "/etc/samba/smb.conf";
// The code page of the peers this program speaks to, for their messages.
constexpr char kPeerDosCharset[] = "CP936";
// Samba's dos charset under smbConf (the system's configuration when empty): the one it
// sets, kPeerDosCharset when it sets none (Samba's own default, CP850, would turn
// Chinese text into question marks).
std::string SambaDosCharset(const AnsiString& smbConf);
// text, in the code page in force, converted to charset in pieces of at most maxBytes,
// each cut at a character boundary of text.
std::vector<std::string> ConvertInPieces(const AnsiString& text, const std::string& charset,
                                         std::size_t maxBytes);
// What every smbclient run of one interpreter run is given, learnt once per run.
struct TSmbClientSetup {
  AnsiString Conf;      // passed with -s when set
  std::string Charset;  // dos charset, and unix charset to match
  std::string Login;
};
TSmbClientSetup LearnSmbClientSetup();
// Sends text to the computer name, one smbclient run per piece. Returns the first
// non-zero exit status, or -1 with errno set when smbclient could not be started.
int SendSmbMessage(const TSmbClientSetup& setup, const AnsiString& name,
                   const AnsiString& text);
