// Listing the network neighbourhood for the main window: the workgroups and domains of
// every network provider, and the computers of one of them. Routines of unit main.
#pragma once

#include "classes.h"

// Clears List and fills it with the workgroups and domains of every provider, in the
// network's order. False only when the root cannot be opened, read or closed, or holds
// no providers; a failure below the root ends the listing early with true.
bool ListWorkgroups(TStringList& List);

// Clears List and fills it with the computers of Workgroup, each named "\\NAME". True
// only when the reading ran to its end and the listing closed.
bool ListComputers(const AnsiString& Workgroup, TStringList& List);
