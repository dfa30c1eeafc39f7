#include "screen/message_boxes.h"

namespace screen {

const std::array<ColourSchemeEntry, 2> ColourScheme = {{
    {15, 0, 0, 15},  // monochrome
    {10, 15, 4, 15},  // colour
}};

void ShowError(Ui&, int, bool) {}

void ShowNotice(Ui&, int) {}

}  // namespace screen
