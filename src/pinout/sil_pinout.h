#pragma once
// The single-in-line pinout with its pin list, and its label editor in edit mode.
#include <string_view>

#include "screen/ui.h"
#include "store/component_record.h"

namespace pinout {

void ShowSilPinout(screen::Ui& ui, store::ComponentRecord& record, std::string_view matchedLine,
                   bool editMode, bool german);

}  // namespace pinout
