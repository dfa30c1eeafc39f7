// tervano-import: adds the pinouts of KiCad 6 symbol libraries (.kicad_sym) to a library
// of the data book, in one save through the library's backup.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "import/importer.h"

namespace {

constexpr std::string_view kUsage =
    "usage: tervano-import [--library NAME] [-C DIR] [--dry-run] FILE.kicad_sym...\n"
    "Adds the through-hole parts of KiCad 6 symbol libraries to a Tervano library.\n"
    "  --library NAME  the library to add to (default DEVNEU, the users' library)\n"
    "  -C DIR          the directory that holds the libraries (default the current one)\n"
    "  --dry-run       print what would be added and skipped, change nothing\n"
    "  --help          print this help\n"
    "  --version       print the version\n";

struct Command {
  import::ImportOptions options;
  std::string directory = ".";
  bool help = false;
  bool version = false;
};

// False with a message for options that cannot be run.
bool ParseArguments(const std::vector<std::string_view>& args, Command& command, std::string& error) {
  bool filesOnly = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const auto value = [&](std::string_view option) -> const std::string_view* {
      if (i + 1 >= args.size()) {
        error = std::string(option) + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (filesOnly || !arg.starts_with('-') || arg == "-") {
      command.options.files.emplace_back(arg);
    } else if (arg == "--") {
      filesOnly = true;
    } else if (arg == "--help" || arg == "-h") {
      command.help = true;
    } else if (arg == "--version") {
      command.version = true;
    } else if (arg == "--dry-run") {
      command.options.dryRun = true;
    } else if (arg == "--library" || arg == "-C") {
      const std::string_view* given = value(arg);
      if (given == nullptr) return false;
      (arg == "-C" ? command.directory : command.options.library) = std::string(*given);
    } else if (arg.starts_with("--library=")) {
      command.options.library = std::string(arg.substr(10));
    } else {
      error = "unknown option " + std::string(arg);
      return false;
    }
  }
  if (!command.help && !command.version && command.options.files.empty()) {
    error = "no symbol library given";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  Command command;
  std::string error;
  if (!ParseArguments(args, command, error)) {
    std::cerr << "tervano-import: " << error << "\n" << kUsage;
    return 2;
  }
  if (command.help) {
    std::cout << kUsage;
    return 0;
  }
  if (command.version) {
    std::cout << "tervano-import (Tervano) 95\n";
    return 0;
  }
  // The libraries are found in the current directory, as the program finds them; the
  // symbol files were named from where the command was given.
  std::error_code failure;
  for (std::string& file : command.options.files) file = std::filesystem::absolute(file, failure).string();
  if (::chdir(command.directory.c_str()) != 0) {
    std::cerr << "tervano-import: " << command.directory << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  const import::ImportResult result = import::RunImport(command.options, std::cout);
  if (!result.ok) {
    std::cout.flush();
    std::cerr << "tervano-import: " << result.error << "\n";
    return 1;
  }
  return 0;
}
