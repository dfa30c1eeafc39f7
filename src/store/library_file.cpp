#include "store/library_file.h"

#include <array>
#include <filesystem>

namespace store {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return text::UpperAscii(x) == text::UpperAscii(y);
         });
}

}  // namespace

std::string LibraryFileName(std::string_view library) {
  return std::string(library) + ".dat";
}

std::optional<std::string> FindFile(std::string_view name) {
  bool lookupFailed = false;
  return FindFile(name, lookupFailed);
}

std::optional<std::string> FindFile(std::string_view name, bool& lookupFailed) {
  namespace fs = std::filesystem;
  lookupFailed = false;
  std::error_code error;
  const std::string exact(name);
  if (exact.empty()) return std::nullopt;
  if (fs::exists(exact, error)) return exact;
  // Files copied from DOS media often come in capitals: look through the current
  // directory for the same name in any case. Only a plain name is looked up so.
  if (exact.find('/') != std::string::npos) {
    lookupFailed = static_cast<bool>(error);
    return std::nullopt;
  }
  std::optional<std::string> found;
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    // The smallest of several matches, so the choice does not depend on directory order.
    if (EqualIgnoringCase(entry, exact) && (!found || entry < *found)) found = entry;
  }
  lookupFailed = static_cast<bool>(error);
  return found;
}

}  // namespace store
