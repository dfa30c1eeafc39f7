#include "screen/main_frame.h"

namespace screen {

void DrawMainScreen(Ui&, bool) {}

void ShowPleaseWait(Ui& ui, bool) { ui.console.Present(); }

void RestoreFrameLine(Ui&) {}

}  // namespace screen
