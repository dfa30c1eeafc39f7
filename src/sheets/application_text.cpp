#include "sheets/data_sheet.h"

namespace sheets {

std::string ApplicationText(std::string_view, const store::ComponentRecord&, bool) { return {}; }

}  // namespace sheets
