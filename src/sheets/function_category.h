#pragma once
// Service descriptions for analogue ICs, the gate/amplifier category and the hint bar.
#include <cstdint>

#include "screen/ui.h"
#include "store/session.h"

namespace sheets {

void DescribeFunctionCategory(screen::Ui& ui, store::Session& session);
// The gate or amplifier category of the record's function line: 1..8, 20, or 0 for none.
std::int16_t FunctionCategoryOf(const store::ComponentRecord& record);

}  // namespace sheets
