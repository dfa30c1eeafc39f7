#pragma once
// The KiCad 6 symbol library written for these tests, and a reader of its text.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace import_testing {

inline const std::filesystem::path kFixture =
    std::filesystem::path(TERVANO_SOURCE_DIR) / "tests/import/fixtures/test_parts.kicad_sym";
inline const std::filesystem::path kInstalledSymbols = "/usr/share/kicad/symbols";

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace import_testing
