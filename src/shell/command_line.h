#pragma once
// The program's command line: none for the full screen, or a look-up from the shell.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr std::string_view kVersion = "1.0";

struct CommandLine {
  enum class Action { FullScreen, Print, Help, Version, Usage };
  Action action = Action::FullScreen;
  std::vector<std::string> types;  // with Print, the types to look up in their order
  std::string directory;           // -C: where the libraries are; empty for the current one
  bool german = false;
  std::string error;  // with Usage, what was wrong
};

// arguments: the command line without the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The text of --help.
std::string UsageText();

}  // namespace shell
