#pragma once
// Turns an extended key into the character the command table tests.
#include "screen/ui.h"

namespace screen {

// For key code 0, reads the scan code that follows: F1..F9 give "1".."9", F10 gives
// "0", any other scan code becomes the character with that code. Other keys stay.
char MapFunctionKey(Ui& ui, char key);

}  // namespace screen
