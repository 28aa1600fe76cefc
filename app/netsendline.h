// One `net send` line of the send batch.
#pragma once

#include "codepage.h"

// "net send " + name + " " + message, written so that the command interpreter hands
// net send exactly name and message (less carriage returns, which it removes), and
// neither can end the command or start, chain or redirect another one.
AnsiString NetSendLine(const AnsiString& name, const AnsiString& message);
