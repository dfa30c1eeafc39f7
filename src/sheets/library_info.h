#pragma once
// Library, producer and logic-family notes written under the data sheet.
#include <string_view>

#include "screen/ui.h"
#include "store/session.h"

namespace sheets {

void LibraryInfo(screen::Ui& ui, store::Session& session);
// Producer of the current component from its designation (CMOS and ANALOG only), empty
// when none can be told. LibraryInfo runs it; so must everything that replaces the
// component without it, or the producer screen would name the last component's maker.
void DeriveProducer(store::Session& session);
bool HasPushPullMark(std::string_view line);
bool HasSchmittMark(std::string_view line);

}  // namespace sheets
