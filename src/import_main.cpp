// tervano-import: adds the pinouts of KiCad 6 symbol libraries (.kicad_sym) to a library
// of the data book, in one save through the library's backup.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "import/importer.h"
#include "platform/standard_output.h"
#include "store/library_search.h"
#include "text/text.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgram = "tervano-import";
constexpr std::string_view kSymbolFileExtension = ".kicad_sym";
constexpr int kExitDone = 0, kExitFailed = 1, kExitUsage = 2;

constexpr std::string_view kUsage =
    "usage: tervano-import [--library NAME] [-C DIR] [--dry-run] FILE.kicad_sym|DIR...\n"
    "Adds the parts of KiCad 6 symbol libraries whose packages Tervano draws to a library.\n"
    "A directory stands for every .kicad_sym file in it.\n"
    "  --library NAME  the library to add to, in any case (default DEVNEU, the users' library)\n"
    "  -C DIR          the directory that holds the libraries (default the current one)\n"
    "  --dry-run       print what would be added and skipped, change nothing\n"
    "  --help          print this help\n"
    "  --version       print the version\n"
    "Exit status: 0 done; 1 nothing imported, or the output could not be written;\n"
    "2 a wrong command line.\n";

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

// The library named without regard to case, as the program finds its file: "semi" is
// SEMI. A name that is none of them stays, for the importer to refuse.
std::string LibraryNamed(std::string_view name) {
  const std::string capitals = text::UpperAscii(name);
  const auto library = std::ranges::find(store::SearchOrder, capitals);
  return library != store::SearchOrder.end() ? std::string(*library) : std::string(name);
}

// The symbol files of a directory, in the order of their names.
bool AddSymbolFilesOf(const std::string& directory, std::vector<std::string>& files,
                      std::string& error) {
  std::vector<std::string> found;
  std::error_code failure;
  for (fs::directory_iterator it(directory, failure), end; !failure && it != end;
       it.increment(failure)) {
    std::error_code kindFailure;
    if (it->path().extension() == kSymbolFileExtension && it->is_regular_file(kindFailure))
      found.push_back(it->path().string());
  }
  if (failure) {
    error = directory + ": " + failure.message();
    return false;
  }
  if (found.empty()) {
    error = directory + ": no " + std::string(kSymbolFileExtension) + " file in this directory";
    return false;
  }
  std::ranges::sort(found);
  files.insert(files.end(), found.begin(), found.end());
  return true;
}

// Every name of the command line as the symbol files it stands for.
bool ExpandDirectories(std::vector<std::string>& names, std::string& error) {
  std::vector<std::string> files;
  for (const std::string& name : names) {
    std::error_code failure;
    if (!fs::is_directory(name, failure)) {
      files.push_back(name);
    } else if (!AddSymbolFilesOf(name, files, error)) {
      return false;
    }
  }
  names = std::move(files);
  return true;
}

// What was printed must have been written, or the run failed.
int Finished(platform::StandardOutput& output, int status) {
  return output.Finish(std::cerr, kProgram) ? status : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  Command command;
  std::string error;
  if (!ParseArguments(args, command, error)) {
    std::cerr << kProgram << ": " << error << "\n" << kUsage;
    return kExitUsage;
  }
  platform::StandardOutput output;
  if (command.help) {
    output.Stream() << kUsage;
    return Finished(output, kExitDone);
  }
  if (command.version) {
    output.Stream() << kProgram << ' ' << kTervanoVersion << '\n';
    return Finished(output, kExitDone);
  }
  command.options.library = LibraryNamed(command.options.library);
  if (!ExpandDirectories(command.options.files, error)) {
    std::cerr << kProgram << ": " << error << "; nothing was imported\n";
    return kExitFailed;
  }
  // The libraries are found in the current directory, as the program finds them; the
  // symbol files were named from where the command was given.
  std::error_code failure;
  for (std::string& file : command.options.files) file = fs::absolute(file, failure).string();
  if (::chdir(command.directory.c_str()) != 0) {
    std::cerr << kProgram << ": " << command.directory << ": " << std::strerror(errno) << "\n";
    return kExitFailed;
  }
  const import::ImportResult result = import::RunImport(command.options, output.Stream());
  if (!result.ok) {
    output.Stream().flush();
    std::cerr << kProgram << ": " << result.error << "\n";
  }
  return Finished(output, result.ok ? kExitDone : kExitFailed);
}
