#pragma once
// The whole program on a given text-screen kit: start-up, main loop and exit.
#include "screen/ui.h"

namespace shell {

// Runs until the user ends the program with E (or input ends); returns the exit code.
int RunProgram(screen::Ui& ui);

}  // namespace shell
