#include "store/library_search.h"

#include <string>
#include <string_view>

#include "store/library_file.h"
#include "store/session.h"

namespace store {
namespace {

constexpr char kApostrophe = '\'';
constexpr char kAnyCharacter = '?';
// The scan acts on apostrophe and parts lines only; the reader passes over the rest.
constexpr std::string_view kScannedMarks = "'$";

// One pass over a library file, from its first line to the first exact match or to the
// choice the user makes on a partial one.
class LibraryScan {
 public:
  LibraryScan(std::string_view pattern, ComponentRecord& record, bool& found,
              Text<255>& matchedLine, SearchFeedback& feedback, bool interactive)
      : pattern_(pattern),
        record_(record),
        found_(found),
        matchedLine_(matchedLine),
        feedback_(feedback),
        interactive_(interactive) {}

  // Returns true when any line matched.
  bool Run(LineReader& file) {
    while (!found_ && file.ReadMarkedLine(kScannedMarks)) {
      switch (file.CurrentKind()) {
        case LineKind::Apostrophe:
          TakeApostropheLine(file);
          break;
        case LineKind::Parts:
          record_.NameLineCount = 0;  // the next record's designations count from its first line
          break;
        default:
          break;
      }
    }
    return anyMatch_;
  }

 private:
  void TakeApostropheLine(LineReader& file) {
    const std::string_view line = file.Current();
    if (record_.NameLineCount < kNameLineCapacity) ++record_.NameLineCount;
    record_.NameLines[record_.NameLineCount] = line;
    const Match match = MatchLine(line, pattern_);
    if (match == Match::None) return;

    anyMatch_ = true;
    ResetPinLabelsForMatch(record_);
    matchedLine_ = line;
    found_ = match == Match::Exact;
    ReadRecordRest(file, record_);
    if (found_) return;

    if (interactive_ && !feedback_.ShowAndAskForAnother()) {
      found_ = true;  // the record shown is the one the user wanted
      return;
    }
    GoOn(file);
  }

  // The user wants another: the next record counts its designations afresh.
  void GoOn(const LineReader& file) {
    if (file.CurrentKind() == LineKind::Apostrophe) {
      record_.NameLineCount = 1;
      record_.NameLines[1] = file.Current();
    } else {
      record_.NameLineCount = 0;
    }
    if (interactive_) {
      feedback_.ResumeSearch();
      feedback_.ShowPleaseWait();
    }
  }

  std::string_view pattern_;
  ComponentRecord& record_;
  bool& found_;
  Text<255>& matchedLine_;
  SearchFeedback& feedback_;
  bool interactive_;
  bool anyMatch_ = false;
};

}  // namespace

LibraryReadFailed::LibraryReadFailed(std::string_view library)
    : std::runtime_error("the library file " + std::string(library) +
                         " could not be read to its end") {}

Match MatchLine(std::string_view line, std::string_view pattern) {
  if (line.empty()) return Match::None;
  const int patternLength = static_cast<int>(pattern.size());
  bool anyCharacter = false;
  for (int k = 2; k <= patternLength; ++k) {
    const unsigned char wanted = text::CharAt(pattern, k);
    if (wanted == kAnyCharacter) {
      anyCharacter = true;  // also beyond the end of the line
    } else if (static_cast<std::size_t>(k) > line.size() || text::CharAt(line, k) != wanted) {
      return Match::None;
    }
  }
  // Exact when the designation ends right after the pattern; an empty pattern never is.
  const bool ends = text::CharAt(line, patternLength + 1) == kApostrophe;
  return (patternLength > 1 && !anyCharacter && ends) ? Match::Exact : Match::Partial;
}

void SearchLibrary(std::string_view library, std::string_view pattern, ComponentRecord& record,
                   bool& found, Text<255>& matchedLine, SearchFeedback& feedback,
                   bool interactive) {
  feedback.ShowPleaseWait();
  ResetForLibrarySearch(record);
  found = false;
  // The pattern may live in the caller's state that the scan fills; keep a copy.
  const Text<255> ownPattern(pattern);
  LineReader file(LibraryFileName(library));
  if (!file.IsOpen()) {
    feedback.RestoreFrameLine();
    feedback.SetNormalColours();
    return;
  }
  const bool anyMatch =
      LibraryScan(ownPattern, record, found, matchedLine, feedback, interactive).Run(file);
  if (file.Failed()) throw LibraryReadFailed(library);
  feedback.RestoreFrameLine();
  if (!anyMatch) feedback.SetNormalColours();
}

}  // namespace store
