#include "shell/command_line.h"

#include <algorithm>

namespace shell {
namespace {

CommandLine UsageError(std::string message) {
  CommandLine line;
  line.action = CommandLine::Action::Usage;
  line.error = std::move(message);
  return line;
}

// A type is typed into the search's entry field: it needs something besides blanks, and
// a control character would act as a key there (Esc leaves the field) instead of a letter.
bool IsTypeToLookUp(std::string_view type) {
  const bool controls = std::ranges::any_of(type, [](char c) { return c >= 0 && c < ' '; }) ||
                        type.find('\x7F') != std::string_view::npos;
  return !controls && type.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  bool print = false, optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool hasNext = i + 1 < arguments.size();
    if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
      line.types.emplace_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-p" || argument == "--print") {
      print = true;
      if (hasNext) line.types.emplace_back(arguments[++i]);
    } else if (argument == "-C") {
      if (!hasNext) return UsageError("-C needs a directory");
      line.directory = arguments[++i];
    } else if (argument == "--german") {
      line.german = true;
    } else if (argument == "-h" || argument == "--help") {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (argument == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else {
      return UsageError("unknown option '" + std::string(argument) + "'");
    }
  }
  if (!print && !line.types.empty()) return UsageError("a type to look up goes with --print");
  if (!print && line.german) return UsageError("--german goes with --print");
  if (print && line.types.empty()) return UsageError("--print needs a type");
  for (const std::string& type : line.types)
    if (!IsTypeToLookUp(type)) return UsageError("not a type to look up: '" + type + "'");
  if (print) line.action = CommandLine::Action::Print;
  return line;
}

std::string UsageText() {
  return "Usage: tervano [-C DIR]\n"
         "       tervano [-C DIR] [--german] --print TYPE [TYPE...]\n"
         "\n"
         "Without --print, Tervano runs full-screen on the terminal.\n"
         "\n"
         "  -p, --print TYPE  look TYPE up as the space bar does and print its data sheet,\n"
         "                    library information and pinout as text; several types are\n"
         "                    printed one after another\n"
         "      --german      print the German texts (English is the default)\n"
         "  -C DIR            use the libraries in DIR instead of the current directory\n"
         "  -h, --help        show this help\n"
         "      --version     show the version\n"
         "\n"
         "Exit status: 0 when every type was found exactly, 1 when one was not\n"
         "(its partial matches are listed), 2 for a wrong command line.\n";
}

}  // namespace shell
