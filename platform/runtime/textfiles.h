// The run-time's text files, for writing: AssignFile, Rewrite, Writeln, CloseFile.
// Every step is checked and a failure raises EInOutError with the run-time's message.
#pragma once

#include "codepage.h"

// A text file variable. Its fields belong to the run-time; use the functions below.
class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  // A file still open here is closed unflushed, so that its lock never outlives it.
  ~TextFile();

 private:
  friend void AssignFile(TextFile&, const AnsiString&);
  friend void Rewrite(TextFile&);
  friend void Writeln(TextFile&, const AnsiString&);
  friend void CloseFile(TextFile&);
  AnsiString FName;
  int FFd = -1;
  AnsiString FBuffer;
};

void AssignFile(TextFile& f, const AnsiString& name);
// Creates the file or empties it, for writing. The file stays locked (flock LOCK_EX)
// until CloseFile, so that a running batch's self-delete can tell it was rewritten.
void Rewrite(TextFile& f);
// The line's bytes, then CR LF. Written through a buffer: an error may surface later,
// at the latest at CloseFile.
void Writeln(TextFile& f, const AnsiString& line);
void CloseFile(TextFile& f);
