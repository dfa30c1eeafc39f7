#pragma once
// Library, producer and logic-family notes written under the data sheet.
#include <string_view>

#include "screen/ui.h"
#include "store/session.h"

namespace sheets {

void LibraryInfo(screen::Ui& ui, store::Session& session);
bool HasPushPullMark(std::string_view line);
bool HasSchmittMark(std::string_view line);

}  // namespace sheets
