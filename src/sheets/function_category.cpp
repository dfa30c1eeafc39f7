#include "sheets/function_category.h"

namespace sheets {

void DescribeFunctionCategory(screen::Ui&, store::Session&) {}

}  // namespace sheets
