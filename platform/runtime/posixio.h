// File descriptors as the run-time's file writers and readers use them: every byte
// read or written whatever the signals, flock locks, and a descriptor that closes
// itself. Each call returns 0 or the errno of its failure.
#pragma once

#include <string>
#include <string_view>

// Reads from Fd's position to the end of the file into Text (replacing what it held).
// On a failure Text keeps what was read before it.
int ReadAll(int Fd, std::string& Text);
// Writes every byte of Bytes at Fd's position. A write that takes no byte of a
// non-empty rest counts as a full disk (ENOSPC), so that no writer waits on it forever.
int WriteAll(int Fd, std::string_view Bytes);
// flock's LOCK_SH, LOCK_EX or LOCK_UN, waiting through signals.
int LockFile(int Fd, int Operation);
// Closes Fd; a delayed write error may show only here. An interrupted close has closed
// the descriptor all the same and counts as done.
int CloseDescriptor(int Fd);

// Owns a descriptor and closes it when it goes, leaving errno as it was, so that a
// failure's errno reaches the caller unchanged.
class TFileDescriptor {
 public:
  explicit TFileDescriptor(int Fd = -1) : FFd(Fd) {}
  ~TFileDescriptor();
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  int Get() const { return FFd; }
  bool Valid() const { return FFd >= 0; }
  // Hands the descriptor over; this one owns none after.
  int Release();
  // Closes it now (CloseDescriptor); this one owns none after.
  int Close();

 private:
  int FFd;
};
