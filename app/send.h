// Sending the memo's text to the recipients of the recipient line, through a batch
// file of net send lines that the command interpreter runs.
#pragma once

#include "classes.h"
#include "codepage.h"

// What the send reads and writes of its window.
class TSendValues {
 public:
  virtual ~TSendValues() = default;
  virtual AnsiString RecipientLine() = 0;                // text of the recipient edit
  virtual AnsiString MessageText() = 0;                  // text of the memo (CR LF breaks)
  virtual void SetStatusText(const AnsiString& s) = 0;  // panel 0 of the status bar
};

// Writes .\send.bat: "@echo off", a net send line per name in order, and a last line
// by which the batch deletes itself. Raises EInOutError when the file cannot be written.
void WriteSendBatch(const TStrings& names, const AnsiString& message);

// Sends the memo to every name of the recipient line (comma text) and reports in the
// status bar; refuses, with a status text, an empty recipient line or an empty memo.
// An EInOutError from writing the batch propagates, nothing is started then and the
// status text stays; so does one for a batch that cannot be started, with the
// run-time's message for WinExec's code.
void SendToSelected(TSendValues& values);
