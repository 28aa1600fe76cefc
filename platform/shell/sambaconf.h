// Reading one global parameter from a Samba configuration file as Samba does: the
// [global] section (and what stands before any section), names without regard to case
// or blanks, continuation lines, comments, include = and config file =.
#pragma once

#include <string>

enum class TSambaAnswer { Set, NotSet, Unknown };

// What the configuration text says of the global parameter name. Unknown where only
// Samba itself can tell: a file name with % substitutions, an include nested too deep
// or unreadable, a registry configuration.
TSambaAnswer GlobalParameterOf(const std::string& confText, const std::string& name,
                               std::string& value);
// The same for the configuration file; a missing file sets nothing.
TSambaAnswer GlobalParameterIn(const std::string& confFile, const std::string& name,
                               std::string& value);
