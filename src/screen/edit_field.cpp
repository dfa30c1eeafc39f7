#include "screen/kit.h"

namespace screen {

std::uint8_t EditField(Ui&, int, int, int, std::string&, ColourWord, bool) { return 0; }

}  // namespace screen
