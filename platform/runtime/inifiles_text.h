// The profile-file rules on the text of a file, for the two profile classes (and the
// fuzz target that checks them).
#pragma once

#include <optional>

#include "codepage.h"

// The bytes behind the key's equals sign, or nothing when the section or key is
// missing; the first section of that name is the one.
std::optional<AnsiString> ProfileString(const AnsiString& Text, const AnsiString& Section,
                                        const AnsiString& Ident);
// Replaces the key's value, or adds the key (and its section), keeping every other
// line byte for byte.
void ProfileWriteString(AnsiString& Text, const AnsiString& Section, const AnsiString& Ident,
                        const AnsiString& Value);
