#pragma once
// The additional data of the current component: stored lines 1..8 and the function
// description in lines 9..16, shown, and in edit mode lines 1..8 edited one by one.
#include "screen/ui.h"
#include "store/component_record.h"

namespace entry {

void ShowAdditionalData(screen::Ui& ui, store::ComponentRecord& record, bool editMode, bool german);

}  // namespace entry
