#include "screen/kit.h"

namespace screen {

std::uint8_t OpenWindow(Ui&, std::uint8_t, ColourWord, ColourWord, int, int, int, int) { return kWindowRefused; }

void CloseWindow(Ui&) {}

}  // namespace screen
