#pragma once
// Key "6": German <-> English, with the screen redrawn in the new language at once.
#include "screen/ui.h"
#include "store/session.h"

namespace shell {

void SwitchLanguage(screen::Ui& ui, store::Session& session);

}  // namespace shell
