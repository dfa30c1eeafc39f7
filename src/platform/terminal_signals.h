#pragma once
// Signals around the terminal. A request to stop (SIGTERM, SIGHUP, SIGINT) only sets a
// flag, which the next key read turns into the end of the program: so the program always
// ends at a key wait, never halfway through writing a library file. A fatal signal puts
// the terminal back as it was found and then takes its default action.
#include <termios.h>

#include <string_view>

namespace platform {

// Installed without SA_RESTART, so a key read blocked in read() returns at once.
void InstallStopHandlers();
bool StopRequested();

// Remembers how to restore the terminal on fd: the settings it had before we changed
// them and the byte sequence that resets the screen (cut to a fixed buffer).
void InstallFatalSignalHandlers(int fd, const termios& original, std::string_view resetSequence);

// True for exactly one caller: whoever gets it restores the terminal, everyone else
// leaves it alone. Safe inside a signal handler.
bool ClaimTerminalRestore();

}  // namespace platform
