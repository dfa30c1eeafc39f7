#include "support/sample_records.h"

#include <gtest/gtest.h>

#include <string>

#include "store/library_file.h"
#include "store/library_search.h"
#include "store/record_fixture.h"

namespace testing_support {
namespace {

int ForEachRecordOf(
    std::string_view library,
    const std::function<void(std::string_view, const store::ComponentRecord&)>& visit) {
  const std::string path =
      std::string(TERVANO_SOURCE_DIR) + "/data/" + store::LibraryFileName(library);
  store::LineReader file(path);
  if (!file.IsOpen()) {
    ADD_FAILURE() << "cannot read " << path;
    return 0;
  }
  int records = 0;
  while (file.ReadLine()) {
    if (file.CurrentKind() != store::LineKind::Apostrophe) continue;
    ++records;
    visit(library, store_testing::ReadRecordAtCurrentLine(file));
  }
  return records;
}

}  // namespace

int ForEachSampleRecord(const std::function<void(std::string_view library,
                                                 const store::ComponentRecord& record)>& visit) {
  int records = 0;
  for (const std::string_view library : store::SearchOrder)
    records += ForEachRecordOf(library, visit);
  return records + ForEachRecordOf(store::kTwinLibrary, visit);
}

}  // namespace testing_support
