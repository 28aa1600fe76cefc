// The commands a batch line may run: echo, del and net send.
#pragma once

#include "batch.h"
#include "lineparse.h"

// Runs the parsed line's command; echoOn is the interpreter's echo state, which
// "echo on"/"echo off" change. Returns the command's exit code.
int RunCommand(const TParsedLine& line, bool& echoOn, TCommandSink& sink);
