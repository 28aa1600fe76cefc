// Standard dialogs: asking for one line of text, and showing a message.
#pragma once

#include "codepage.h"

// A modal dialog titled Caption with the Prompt above one edit line (at most 255 bytes)
// that starts with Value, and the buttons OK and Cancel. OK (or Enter) gives true and
// the edited text in Value; Cancel, Esc or closing the dialog gives false and leaves
// Value as it was.
bool InputQuery(const AnsiString& Caption, const AnsiString& Prompt, AnsiString& Value);

// The message in a box with an OK button, under the application's title.
void ShowMessage(const AnsiString& Msg);
