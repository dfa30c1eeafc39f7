// Writes the sorted type lists L.SOR of the eight master libraries from their library
// files, so the lists shown by key 2 always hold exactly the designations of the files:
// one designation per line without its apostrophes, sorted by code, each once, CR LF.
//
// Usage: make_sor_lists DATA_DIR OUTPUT_DIR
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "store/library_file.h"

namespace {

constexpr std::array<std::string_view, 8> kListLibraries = {"TTL",   "CMOS",     "SEMI",     "ANALOG",
                                                             "INTEL", "MOTOROLA", "ROCKWELL", "ZILOG"};

// A designation line without its apostrophes; a line with notes such as '74LS14(S) has
// no closing one.
std::string DesignationOf(std::string_view line) {
  line.remove_prefix(1);
  if (!line.empty() && line.back() == '\'') line.remove_suffix(1);
  return std::string(line);
}

// Every designation of the file: each record's apostrophe lines but its last one, the
// function line. Returns false when the file cannot be read.
bool CollectDesignations(const std::string& path, std::vector<std::string>& designations) {
  store::LineReader file(path);
  if (!file.IsOpen()) return false;
  std::vector<std::string> run;  // the apostrophe lines read since the last other line
  while (file.ReadLine()) {
    if (file.CurrentKind() == store::LineKind::Apostrophe) {
      run.push_back(std::string(file.Current()));
      continue;
    }
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
      if (!run[i].empty()) designations.push_back(DesignationOf(run[i]));
    }
    run.clear();
  }
  return !file.Failed();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sor_lists DATA_DIR OUTPUT_DIR\n";
    return 2;
  }
  const std::string data_dir = argv[1];
  const std::string output_dir = argv[2];
  for (const std::string_view library : kListLibraries) {
    std::vector<std::string> designations;
    const std::string source = data_dir + "/" + store::LibraryFileName(library);
    if (!CollectDesignations(source, designations)) {
      std::cerr << "make_sor_lists: cannot read " << source << "\n";
      return 1;
    }
    std::sort(designations.begin(), designations.end());
    designations.erase(std::unique(designations.begin(), designations.end()), designations.end());
    const std::string target = output_dir + "/" + std::string(library) + ".SOR";
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    for (const std::string& designation : designations) out << designation << "\r\n";
    if (!out) {
      std::cerr << "make_sor_lists: cannot write " << target << "\n";
      return 1;
    }
  }
  return 0;
}
