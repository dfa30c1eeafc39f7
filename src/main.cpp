// Tervano on the terminal: sets up the terminal console and runs the program on it.
#include <clocale>
#include <exception>
#include <iostream>
#include <string>

#include "platform/terminal_console.h"
#include "screen/ui.h"
#include "shell/program.h"

namespace {

// Runs the program; a failure is put into failure, to be told once the terminal is back.
int RunOnTerminal(std::string& failure) {
  try {
    auto console = platform::TerminalConsole::Open(failure);
    if (!console) return 1;
    screen::Ui ui(*console);
    console->Show(ui.screen.Image());
    return shell::RunProgram(ui);
  } catch (const platform::InputClosed&) {
    // The terminal closed or we were asked to stop: end at this key wait.
    return 0;
  } catch (const std::exception& error) {
    failure = error.what();
    return 1;
  }
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  std::string failure;
  const int exitCode = RunOnTerminal(failure);
  if (!failure.empty()) std::cerr << "tervano: " << failure << '\n';
  return exitCode;
}
