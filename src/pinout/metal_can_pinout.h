#pragma once
// The round metal-can package seen from below, and its label editor in edit mode.
#include <string_view>

#include "screen/ui.h"
#include "store/component_record.h"

namespace pinout {

void ShowMetalCanPinout(screen::Ui& ui, store::ComponentRecord& record, std::string_view matchedLine,
                        bool editMode, bool german);

}  // namespace pinout
