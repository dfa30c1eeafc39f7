#pragma once
// The whole program on a given text-screen kit: start-up, main loop and exit.
#include <functional>

#include "screen/ui.h"
#include "store/session.h"

namespace shell {

// Called at the start of every pass of the main loop, before its key is read: the
// moment at which every screen has closed again. Tests check the kit's state there.
using PassObserver = std::function<void(const store::Session&)>;

// Runs until the user ends the program with E (or input ends); returns the exit code.
int RunProgram(screen::Ui& ui, const PassObserver& beforePass = {});

}  // namespace shell
