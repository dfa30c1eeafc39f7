#include "sheets/data_sheet.h"

namespace sheets {

void ShowDataSheet(screen::Ui&, store::Session&, bool) {}

}  // namespace sheets
