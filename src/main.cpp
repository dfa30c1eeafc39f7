// Tervano on the terminal: sets up the terminal console and runs the program on it, or,
// with --print, looks parts up and writes them out as text without any terminal.
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/terminal_console.h"
#include "screen/ui.h"
#include "shell/command_line.h"
#include "shell/print_lookup.h"
#include "shell/program.h"

namespace {

constexpr int kUsageExit = 2;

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

int RunFullScreen() {
  std::setlocale(LC_ALL, "");
  std::string failure;
  const int exitCode = RunOnTerminal(failure);
  if (!failure.empty()) std::cerr << "tervano: " << failure << '\n';
  return exitCode;
}

int PrintTypes(const shell::CommandLine& line) {
  int exitCode = 0;
  for (std::size_t i = 0; i < line.types.size(); ++i) {
    if (i > 0) std::cout << '\n';
    try {
      if (shell::PrintLookup(line.types[i], line.german, std::cout, std::cerr) != shell::LookupResult::Found)
        exitCode = 1;
    } catch (const std::exception& error) {
      std::cerr << "tervano: " << error.what() << '\n';
      return 1;
    }
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const shell::CommandLine line = shell::ParseCommandLine(arguments);
  switch (line.action) {
    case shell::CommandLine::Action::Usage:
      std::cerr << "tervano: " << line.error << " (see tervano --help)\n";
      return kUsageExit;
    case shell::CommandLine::Action::Help:
      std::cout << shell::UsageText();
      return 0;
    case shell::CommandLine::Action::Version:
      std::cout << "tervano " << shell::kVersion << '\n';
      return 0;
    case shell::CommandLine::Action::FullScreen:
    case shell::CommandLine::Action::Print:
      break;
  }
  if (!line.directory.empty() && chdir(line.directory.c_str()) != 0) {
    std::cerr << "tervano: cannot use the directory " << line.directory << ": " << std::strerror(errno) << '\n';
    return 1;
  }
  return line.action == shell::CommandLine::Action::Print ? PrintTypes(line) : RunFullScreen();
}
