// A library file of any bytes, read record by record as the search reads it, searched
// for a pattern of any bytes, and every record written back: no crash, no undefined
// behaviour, and a written record reads back to the same lines.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "store/library_file.h"
#include "store/library_search.h"
#include "store/record_fixture.h"
#include "store/session.h"

namespace {

class SilentFeedback : public store::SearchFeedback {
 public:
  void ShowPleaseWait() override {}
  void RestoreFrameLine() override {}
  void SetNormalColours() override {}
  bool ShowAndAskForAnother() override { return true; }
  void ResumeSearch() override {}
};

// Written once and read back, a record must write the same lines again.
void CheckRoundTrip(const store::ComponentRecord& record) {
  std::string written;
  store::WriteRecord(written, record);
  fuzz::WriteFile("W.dat", written);
  store::LineReader again("W.dat");
  while (again.ReadLine() && again.CurrentKind() != store::LineKind::Apostrophe) {
  }
  if (again.Current().empty()) return;  // a record without any line of its own
  std::string rewritten;
  store::WriteRecord(rewritten, store_testing::ReadRecordAtCurrentLine(again));
  if (rewritten != written) {
    fprintf(stderr, "WRITTEN:\n%s\nREWRITTEN:\n%s\n", written.c_str(), rewritten.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  fuzz::InputSplitter input(data, size);
  const std::string pattern = "'" + std::string(input.Piece(24));
  fuzz::WriteFile("F.dat", input.Rest());

  store::LineReader file("F.dat");
  while (file.ReadLine()) {
    if (file.CurrentKind() != store::LineKind::Apostrophe) continue;
    CheckRoundTrip(store_testing::ReadRecordAtCurrentLine(file));
  }

  store::ComponentRecord record;
  bool found = false;
  store::Text<255> matched;
  SilentFeedback feedback;
  store::SearchLibrary("F", pattern, record, found, matched, feedback, false);
  if (store::PinLabelsInUse(record) > store::kPinLabelCapacity) std::abort();
  return 0;
}
