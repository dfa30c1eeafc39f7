#pragma once
// Key "2": the designations of the eight master libraries, read from their sorted lists
// (the library name + ".SOR"), one library after the other and page by page.
#include "screen/ui.h"
#include "store/type_list_file.h"

namespace sheets {

using store::ListLibraries;

// Runs the whole command; the caller redraws the main screen afterwards. A list that
// cannot be read ends it with the missing-list box, shown until a key is pressed.
void ShowTypeList(screen::Ui& ui, bool german);

// The key prompt over the main menu's lines while a list is shown; leaves normal colours
// and the cursor at column 1, row 5.
void ShowListPrompt(screen::Ui& ui, bool german);

}  // namespace sheets
