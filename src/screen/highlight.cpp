#include "screen/kit.h"

namespace screen {

void Highlight(Ui&, int, int, int, ColourWord) {}

void Unhighlight(Ui& ui) { ui.Highlighted.active = false; }

}  // namespace screen
