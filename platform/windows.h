// The Windows API calls the program makes, on this system.
#pragma once

#include "codepage.h"

// --- Starting programs (WinExec) ---------------------------------------------------

constexpr unsigned SW_HIDE = 0;
constexpr unsigned SW_SHOWNORMAL = 1;

// Starts a program and returns at once; nothing here opens a window, whatever cmdShow.
// A command line that names a .bat or .cmd file runs it as `cmd /c FILE` under the
// program's own interpreter beside the executable, detached, and returns once the
// interpreter has read the whole file (or after a few seconds), so that the file may be
// rewritten at once. Any other command line is split by the Windows C run-time's
// argument rules and executed directly. Nothing goes through a shell.
// Returns 33 when started; on failure 2 (file not found), 3 (path not found),
// 5 (access denied), 11 (bad format) or 0 (out of resources).
unsigned WinExec(const char* cmdLine, unsigned cmdShow);

// For tests only: runs batch files with this interpreter instead of the `cmd` beside
// the executable; an empty path goes back to that one.
void SetCommandInterpreter(const AnsiString& path);
