#pragma once
// Looking a part up without the full screen: the search of the space bar, then the data
// sheet, the library information and the pinout drawing as plain UTF-8 text.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace shell {

enum class LookupResult { Found, Candidates, NotFound };

// Searches for type in the libraries of the current directory, answering every question
// of the search with "look further", and writes what the screen would show to out: the
// found part's sheet and pinout, or one line per partial match. A type found nowhere is
// told on err. Nothing is written to any library.
LookupResult PrintLookup(std::string_view type, bool german, std::ostream& out, std::ostream& err);

// Rows first..last of the screen as UTF-8 text the way the look-up prints them: trailing
// blanks removed, and the empty rows at the end left out.
std::vector<std::string> PrintedRows(const screen::Screen& screen, int first, int last);

}  // namespace shell
