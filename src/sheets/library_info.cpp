#include "sheets/library_info.h"

namespace sheets {

void LibraryInfo(screen::Ui&, store::Session&) {}
bool HasPushPullMark(std::string_view) { return false; }
bool HasSchmittMark(std::string_view) { return false; }

}  // namespace sheets
