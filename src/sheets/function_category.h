#pragma once
// Service descriptions for analogue ICs, the gate/amplifier category and the hint bar.
#include "screen/ui.h"
#include "store/session.h"

namespace sheets {

void DescribeFunctionCategory(screen::Ui& ui, store::Session& session);

}  // namespace sheets
