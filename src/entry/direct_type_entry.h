#pragma once
// The screen on which the user types the designation to look for.
#include "screen/ui.h"
#include "store/session.h"

namespace entry {

void DirectTypeEntry(screen::Ui& ui, store::Session& session);

}  // namespace entry
