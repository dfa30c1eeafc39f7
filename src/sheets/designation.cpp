#include "sheets/data_sheet.h"

namespace sheets {

std::string ExtractDesignation(std::string_view) { return std::string(11, ' '); }

}  // namespace sheets
