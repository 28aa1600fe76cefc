// Running a batch file: its lines parsed into commands (percent expansion, quotes,
// special characters), for the commands the program's batch files hold: echo, del and
// net send.
#pragma once

#include "codepage.h"

// What the interpreter does for each command it runs; TSystemCommands is the real one.
class TCommandSink {
 public:
  virtual ~TCommandSink() = default;
  virtual int NetSend(const AnsiString& name, const AnsiString& text) = 0;
  virtual int Delete(const AnsiString& path) = 0;   // path after parsing, as written
  virtual void Echo(const AnsiString& text) = 0;    // to standard output
  virtual void Error(const AnsiString& message) = 0; // to standard error
};
// Runs the bytes of a batch file line by line in the code page in force; returns the
// exit code of the last command run. batchPath is %0.
int RunBatch(const AnsiString& text, const AnsiString& batchPath, TCommandSink& sink);
