#pragma once
// The fixed frame every view sits in: header box with the maker's banner, menu box at
// the bottom, and the blinking please-wait notice on the menu box's top line.
#include "screen/ui.h"

namespace screen {

// Clears the screen, draws header, banner and menu in the chosen language; leaves
// normal colours and the cursor at column 1, row 4.
void DrawMainScreen(Ui& ui, bool german);
// Writes the please-wait notice on the menu border and shows it on the terminal at once.
void ShowPleaseWait(Ui& ui, bool german);
// Puts the border back where the notice stood.
void RestoreFrameLine(Ui& ui);

}  // namespace screen
