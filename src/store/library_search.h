#pragma once
// Searching one library file for a designation pattern.
#include <string_view>

#include "store/component_record.h"

namespace store {

// What an interactive search does with a match that is not exact: show it and ask
// whether to look further. Non-interactive searches pass no handler.
class PartialMatchHandler {
 public:
  virtual ~PartialMatchHandler() = default;
  // The record has been read; returns true when the search is to go on.
  virtual bool ShowAndAskForAnother() = 0;
  // The search goes on: redraw and put the please-wait notice back.
  virtual void ResumeSearch() = 0;
  // Please-wait notice on and off around the scan.
  virtual void ShowPleaseWait() = 0;
  virtual void RestoreFrameLine() = 0;
};

enum class Match { None, Partial, Exact };

// Matches one apostrophe line against a pattern ("'" + pattern text; "?" one character).
Match MatchLine(std::string_view line, std::string_view pattern);

// Fills record, found and matchedLine from the library's file.
void SearchLibrary(std::string_view library, std::string_view pattern, ComponentRecord& record, bool& found,
                   Text<255>& matchedLine, PartialMatchHandler* interactive);

}  // namespace store
