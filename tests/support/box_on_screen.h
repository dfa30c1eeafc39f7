#pragma once
// Which numbered message box stands on the screen, for tests of the code that shows them.
#include <string>

#include "screen/ui.h"

namespace testing_support {

// The number of the error ("E14") or notice ("N3") whose text stands on the screen in
// the given language, or "?" when none does.
std::string BoxOnScreen(const screen::Ui& ui, bool german);

}  // namespace testing_support
