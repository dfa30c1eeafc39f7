#pragma once
// The edit dialogue of key "9": the component's sections offered one after another, each
// behind a yes/no question, then the save into the component's library.
#include "screen/ui.h"
#include "store/session.h"

namespace shell {

void RunEditDialogue(screen::Ui& ui, store::Session& session);

}  // namespace shell
