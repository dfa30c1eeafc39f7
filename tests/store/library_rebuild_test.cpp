// The rebuild of a library file against a plain model of what it must leave: every byte
// before the old record and after it as it was, the new record in the old one's place
// (or at the end of the text), on small random libraries and on libraries that straddle
// the reader's 64 KiB buffer.
#include "store/library_rebuild.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "store/line_model.h"
#include "support/temp_dir.h"

namespace {

using store_testing::ModelLine;
using store_testing::ModelLines;
using testing_support::TempDir;

struct Rebuilt {
  std::string bytes;
  int duplicates = 0;
  bool operator==(const Rebuilt&) const = default;
};

void PrintTo(const Rebuilt& rebuilt, std::ostream* out) {
  *out << rebuilt.duplicates << " duplicates, bytes " << ::testing::PrintToString(rebuilt.bytes);
}

// A parts or pin-count line ends a record's head; the first apostrophe line after it,
// or the file's first, begins a record.
std::vector<bool> RecordStarts(const std::vector<ModelLine>& lines) {
  std::vector<bool> starts;
  bool inHead = false;
  for (const ModelLine& line : lines) {
    const char mark = line.text.empty() ? 0 : line.text[0];
    if (mark == '#' || mark == '$' || mark == store::kNoLabelsMark) inHead = false;
    starts.push_back(mark == '\'' && !inHead);
    if (starts.back()) inHead = true;
  }
  return starts;
}

Rebuilt ModelRebuild(const std::string& old, const std::string& record, const std::string& key) {
  const std::vector<ModelLine> lines = ModelLines(old);
  const std::vector<bool> starts = RecordStarts(lines);
  const std::size_t textEnd = store_testing::TextEnd(old);
  std::size_t at = 0;
  while (at < lines.size() && !(starts[at] && lines[at].text == key)) ++at;
  if (at == lines.size()) {
    std::string bytes = old.substr(0, textEnd);
    if (!record.empty() && !bytes.empty() && bytes.back() != '\n')
      bytes += bytes.back() == '\r' ? "\n" : "\r\n";
    return {bytes + record + old.substr(textEnd), 0};
  }
  std::size_t next = at + 1;
  while (next < lines.size() && !starts[next]) ++next;
  Rebuilt rebuilt{old.substr(0, lines[at].start) + record +
                      old.substr(next < lines.size() ? lines[next].start : textEnd),
                  0};
  for (std::size_t i = next; i < lines.size(); ++i)
    rebuilt.duplicates += starts[i] && lines[i].text == key;
  return rebuilt;
}

Rebuilt RealRebuild(TempDir& dir, const std::string& old, const std::string& record,
                    const std::string& key) {
  dir.Write("L.bak", old);
  dir.Write("L.dat", "whatever was there");
  Rebuilt rebuilt;
  std::int64_t writtenAt = -1;
  EXPECT_TRUE(store::RebuildLibrary("L.bak", "L.dat", record, {key}, [&] { ++rebuilt.duplicates; }, writtenAt));
  rebuilt.bytes = dir.Read("L.dat");
  return rebuilt;
}

// Records of well-formed and damaged shapes: designations shared as comparable types,
// no pin-count line, no line end, long lines, labels that look like other lines.
std::string RandomRecord(std::mt19937& random) {
  constexpr const char* kDesignations[] = {"'7400'", "'74LS00'", "'7402'", "'", "''", "'7400' x"};
  constexpr const char* kBodies[][6] = {
      {"$ -4", "%DIL", "#2", "A", "", nullptr},
      {"$ 1", "%DIP", "&extra",
       "\xF7"
       "3",
       nullptr, nullptr},
      {"$ 0", "%DIL", nullptr, nullptr, nullptr, nullptr},  // no pin-count line
      {"$ 1", "#3", "'7400'", "B", "$X", nullptr},          // states more pins than it lists
      {"%TO", "#1", "#", nullptr, nullptr, nullptr},
  };
  const char* end = random() % 4 ? "\r\n" : "\n";
  std::string out;
  for (int i = 0, n = 1 + static_cast<int>(random() % 3); i < n; ++i)
    out += std::string(kDesignations[random() % std::size(kDesignations)]) + end;
  out += random() % 5 ? "'NAND'" : "";
  out += end;
  if (random() % 6 == 0) out += "'" + std::string(300, 'L') + end;
  for (const char* line : kBodies[random() % std::size(kBodies)]) {
    if (line == nullptr) break;
    out += std::string(line) + end;
  }
  return out;
}

std::string RandomLibrary(std::mt19937& random, std::size_t paddedTo) {
  std::string library;
  while (library.size() < paddedTo)
    library += "'X'\r\n'F'\r\n$ 1\r\n%DIL\r\n#1\r\n" + std::string(random() % 200, 'p') + "\r\n";
  for (int i = 0, n = static_cast<int>(random() % 6); i < n; ++i) library += RandomRecord(random);
  switch (random() % 6) {
    case 0:
      library +=
          "\x1A"
          "tail\r\n'7400'\r\n";
      break;  // text ends at code 26
    case 1:
      if (!library.empty()) library.pop_back();
      break;  // no final LF, maybe a lone CR
    case 2:
      if (library.size() > 1) library.resize(library.size() - 2);
      break;
    default:
      break;
  }
  return library;
}

TEST(LibraryRebuild, LeavesEveryByteOutsideTheOldRecordAsItWas) {
  constexpr const char* kKeys[] = {"'7400'", "'74LS00'",     "'7402'", "'",
                                   "'NAND'", "*Leerstring*", "'X'"};
  TempDir dir;
  std::mt19937 random(7);
  int replaced = 0;
  for (int round = 0; round < 600; ++round) {
    const std::size_t padding = round % 3 == 0 ? 64 * 1024 - 200 + random() % 300 : 0;
    const std::string old = RandomLibrary(random, padding);
    const std::string key = kKeys[random() % std::size(kKeys)];
    const std::string record = random() % 4 ? "'NEW'\r\n'F'\r\n$ 0\r\n%DIL\r\n\xF7"
                                              "0\r\n"
                                            : "";
    const Rebuilt expected = ModelRebuild(old, record, key);
    replaced += expected.bytes.size() != old.size() + record.size();
    ASSERT_EQ(RealRebuild(dir, old, record, key), expected)
        << "round " << round << " key " << key << "\n"
        << (old.size() < 2000 ? old : "(padded)");
  }
  EXPECT_GT(replaced, 150);
}

// A record whose pin-count line is missing ends at its parts line: saving it must not
// swallow the next record up to that one's pin-count line.
TEST(LibraryRebuild, ARecordWithoutPinCountLineDoesNotTakeTheNextRecordWithIt) {
  TempDir dir;
  const std::string damaged = "'7400'\r\n'NAND'\r\n$ -4\r\n%DIL\r\n";
  const std::string next = "'7402'\r\n'NOR'\r\n$ -4\r\n%DIL\r\n#2\r\nA\r\nB\r\n";
  const std::string record = "'7400'\r\n'NAND'\r\n$ -4\r\n%DIL\r\n#2\r\nA\r\nB\r\n";
  EXPECT_EQ(RealRebuild(dir, damaged + next, record, "'7400'").bytes, record + next);
  // And the next record, which the search finds after that parts line, is found too.
  EXPECT_EQ(RealRebuild(dir, damaged + next, "'7402'\r\n", "'7402'").bytes, damaged + "'7402'\r\n");
}

TEST(LibraryRebuild, ALastLineEndingInALoneCrGetsOnlyItsLineFeed) {
  TempDir dir;
  const std::string old = "'7400'\r\n'NAND'\r\n$ -4\r\n%DIL\r\n#1\r\nA\r";
  EXPECT_EQ(RealRebuild(dir, old, "'NEW'\r\n", "*Leerstring*").bytes, old + "\n'NEW'\r\n");
}

}  // namespace
