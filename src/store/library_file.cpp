#include "store/library_file.h"

namespace store {

std::string LibraryFileName(std::string_view library) { return std::string(library) + ".dat"; }

std::optional<std::string> FindFile(std::string_view) { return std::nullopt; }

}  // namespace store
