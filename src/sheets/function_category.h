#pragma once
// Service descriptions for analogue ICs, the gate/amplifier category and the hint bar.
#include <cstdint>

#include "screen/ui.h"
#include "store/session.h"

namespace sheets {

// Lines 9..16 of the record and FunctionCategory from the function line, then the hint
// bar where there is something to see under key 0.
void DescribeFunctionCategory(screen::Ui& ui, store::Session& session);
// Lines 9..16 and FunctionCategory as above, nothing drawn: for a record the editor may
// have given another function since.
void DeriveFunctionDescription(store::Session& session);
// The gate or amplifier category of the record's function line: 1..8, 20, or 0 for none.
std::int16_t FunctionCategoryOf(const store::ComponentRecord& record);

}  // namespace sheets
