// How a program's C run-time splits the command line it was handed into
// arguments; net parses its own command line this way, and WinExec hands programs
// their arguments by the same rules.
#pragma once

#include <cstddef>
#include <vector>

#include "codepage.h"

// Skips the program name at the start of a command line: quotes toggle, backslashes
// are plain. Returns the index just past it.
std::size_t SkipProgramName(const AnsiString& commandLine);

// Reads the argument that starts at or after pos (after blanks and tabs) into arg.
// Returns the index just past it, or npos when no argument is left.
std::size_t NextArgument(const AnsiString& commandLine, std::size_t pos, AnsiString& arg);

// The program name (its quotes removed) followed by every argument.
std::vector<AnsiString> SplitCommandLine(const AnsiString& commandLine);
