#pragma once
// The commands of the main menu, tested in a fixed order on the current CommandKey.
#include "screen/ui.h"
#include "store/session.h"

namespace shell {

// Rows 1..9 of the table, top to bottom. A row that replaces CommandKey lets the rows
// below it act on the new key in the same pass.
void RunCommandTable(screen::Ui& ui, store::Session& session);

// The "9" test that closes every pass: an edit of the current or a new component.
void RunEditCommand(screen::Ui& ui, store::Session& session);

}  // namespace shell
