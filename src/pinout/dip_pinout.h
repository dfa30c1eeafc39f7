#pragma once
// The dual-in-line and quad-in-line pinout: the chip seen from above, in one or two
// pages, and in edit mode the editor of its pin labels.
#include <string_view>

#include "screen/ui.h"
#include "store/component_record.h"

namespace pinout {

// matchedLine: the quoted library line whose designation heads the screen. Opens and
// closes its own windows; in edit mode every typed label goes into record.PinLabels.
void ShowDipPinout(screen::Ui& ui, store::ComponentRecord& record, std::string_view matchedLine,
                   bool editMode, bool german);

}  // namespace pinout
