#include "sheets/data_sheet.h"

namespace sheets {

void ShowTechnicalData(screen::Ui&, const store::Session&) {}

}  // namespace sheets
