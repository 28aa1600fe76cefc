// Font copies that the column and title settings make behind their own change handlers.
#pragma once

#include "graphics.h"

// Copies Source into Target with Target's change handler detached, so that the copy
// neither marks a value as set nor reports a change.
void AssignFontSilently(TFont& Target, TFont* Source);
