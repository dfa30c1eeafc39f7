#pragma once
// The logic family of a TTL designation line and notes on its input and output circuits.
#include <string_view>

#include "screen/ui.h"

namespace sheets {

// Writes the family line and, for a line ending in ")", the input and output notes.
// All texts are German in both languages.
void TtlFamilyInfo(screen::Ui& ui, std::string_view matchedLine);

}  // namespace sheets
