#pragma once
// The producer screen of the current component, and the overview of the designation
// prefixes of each library that it shares with the type list.
#include <string_view>

#include "screen/ui.h"
#include "store/session.h"

namespace sheets {

// Full-screen window with the producer (when one was derived) and the library's prefix
// table. The key that closed it, function keys mapped to their digits, is left in
// session.CommandKey so that it acts as the next command of the same pass.
void ShowProducer(screen::Ui& ui, store::Session& session);

// The prefix lines of a library (names in capitals, exactly as stored), written at the
// cursor in the current colours, one line each; only the heading of the ANALOG/DEVNEU
// table depends on the language. An unknown name writes nothing.
void ShowPrefixTable(screen::Ui& ui, std::string_view library, bool german);

}  // namespace sheets
