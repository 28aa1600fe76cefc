// Percent expansion of one batch line, as the command interpreter does it in a batch
// file with command extensions on and no arguments.
#pragma once

#include "codepage.h"

struct TPercentExpansion {
  AnsiString Text;
  AnsiString Error;  // set when the line must not run
};

// %% and %0..%9, %*, %~N, %NAME%, %NAME:~start,length% and %NAME:find=replace%;
// batchPath is %0. Variable names are looked up without regard to case.
TPercentExpansion ExpandPercents(const AnsiString& line, const AnsiString& batchPath);
