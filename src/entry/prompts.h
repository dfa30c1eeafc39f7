#pragma once
// The small boxes over rows 21..25: next-type question, yes/no question, edit hint.
#include <string_view>

#include "screen/ui.h"

namespace entry {

// "J" for J, j, Y or y; otherwise the key upper-cased (0 for an extended key, whose scan
// code stays for the next read).
char AskAnotherType(screen::Ui& ui, bool german);
// The key upper-cased (0 for an extended key).
char AskQuestion(screen::Ui& ui, bool german, std::string_view question);
// Leaves its window open; the caller closes it with CloseWindow.
void ShowEditHint(screen::Ui& ui, bool german);

}  // namespace entry
