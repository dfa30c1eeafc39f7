#include "sheets/data_sheet.h"

namespace sheets {

void ExpandPinNames(std::string_view, store::ComponentRecord&, bool) {}

}  // namespace sheets
