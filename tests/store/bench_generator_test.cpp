// The benchmark's generated libraries: the same seed gives the same bytes, and every
// record reads back through the store's reader and writes out again unchanged.
#include "library_generator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/library_file.h"
#include "store/session.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr const char* kFiles[] = {"ANALOG.dat", "SEMI.dat",     "DEVNEU.dat",   "CMOS.dat",
                                  "INTEL.dat",  "ZILOG.dat",    "ROCKWELL.dat", "MOTOROLA.dat",
                                  "TTL.dat",    "DEVNEU1.dat"};

std::string Written(const store::ComponentRecord& record) {
  std::string out;
  store::WriteRecord(out, record);
  return out;
}

struct FileCheck {
  long records = 0;
  std::string lastFirstLine;
};

// Reads every record of a generated file as the search does, checks its shape and that
// the writer gives back its exact bytes.
FileCheck CheckRecords(const TempDir& dir, const std::string& name) {
  const std::string content = dir.Read(name);
  store::LineReader file(name);
  FileCheck check;
  for (bool more = file.ReadLine(); more; ++check.records) {
    EXPECT_EQ(file.CurrentKind(), store::LineKind::Apostrophe) << name << " record " << check.records;
    if (file.CurrentKind() != store::LineKind::Apostrophe) break;
    const std::uint64_t start = file.LineStart();
    store::ComponentRecord record;
    store::ResetForLibrarySearch(record);
    record.NameLineCount = 1;
    record.NameLines[1] = file.Current();
    check.lastFirstLine = file.Current();
    store::ResetPinLabelsForMatch(record);
    store::ReadRecordRest(file, record);
    more = file.ReadLine();
    const std::uint64_t end = more ? file.LineStart() : content.size();

    const std::string where = name + " " + check.lastFirstLine;
    EXPECT_EQ(Written(record), content.substr(start, end - start)) << where;
    EXPECT_GE(store::DesignationCount(record), 1) << where;
    EXPECT_LE(store::DesignationCount(record), 6) << where;
    EXPECT_GT(record.FunctionLine.length(), 2u) << where;
    EXPECT_FALSE(record.Package.empty()) << where;
    EXPECT_TRUE(record.ExtraLines[4].empty()) << where;
    EXPECT_GE(record.PinCount, 2) << where;
    EXPECT_LE(record.PinCount, 68) << where;
    EXPECT_FALSE(record.PinLabels[record.PinCount].empty()) << where;
  }
  return check;
}

TEST(BenchGenerator, TheSameSeedGivesTheSameFilesAndAnotherSeedOthers) {
  TempDir dir;
  const auto first = bench::GenerateLibrarySet(dir.path() / "a", 400, 42);
  const auto again = bench::GenerateLibrarySet(dir.path() / "b", 400, 42);
  const auto other = bench::GenerateLibrarySet(dir.path() / "c", 400, 43);
  EXPECT_EQ(first.bytes, again.bytes);
  EXPECT_EQ(first.lastDesignation, again.lastDesignation);
  for (const char* name : kFiles) {
    EXPECT_EQ(dir.Read(std::string("a/") + name), dir.Read(std::string("b/") + name)) << name;
  }
  EXPECT_NE(dir.Read("a/TTL.dat"), dir.Read("c/TTL.dat"));
  EXPECT_EQ(first.lastDesignation, other.lastDesignation);  // the names follow the count alone
}

TEST(BenchGenerator, EveryRecordReadsBackUndamagedAndTheLastOneIsNamed) {
  TempDir dir;
  const auto set = bench::GenerateLibrarySet(dir.path(), 2000, 7);
  long records = 0;
  std::uint64_t bytes = 0;
  FileCheck last;
  for (const char* name : kFiles) {
    last = CheckRecords(dir, name);
    if (std::string(name) != "DEVNEU1.dat") records += last.records;
    if (std::string(name) == "TTL.dat") {
      EXPECT_EQ(last.lastFirstLine, "'" + set.lastDesignation + "'");
    }
    bytes += fs::file_size(dir.path() / name);
  }
  EXPECT_EQ(records, set.records);
  EXPECT_EQ(records, 2000);
  EXPECT_EQ(bytes, set.bytes);
  // About 500 bytes a record, as a data book's records are.
  EXPECT_GT(set.bytes, 2000u * 400);
  EXPECT_LT(set.bytes, 2000u * 650);
}

TEST(BenchGenerator, OneLibraryFileOfAGivenSizeAndItsMiddleRecord) {
  TempDir dir;
  bench::GenerateLibraryFile(dir.path() / "TTL.dat", dir.path() / "record.dat", 300'000, 5);
  const std::string content = dir.Read("TTL.dat");
  const std::string middle = dir.Read("record.dat");
  EXPECT_NEAR(static_cast<double>(content.size()), 300'000.0, 5'000.0);
  const auto at = content.find("\r\n" + middle);
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(static_cast<double>(at), 150'000.0, 5'000.0);
  const std::string firstLine = middle.substr(0, middle.find("\r\n") + 2);
  EXPECT_EQ(content.find("\n" + firstLine), content.rfind("\n" + firstLine));
  EXPECT_EQ(CheckRecords(dir, "record.dat").records, 1);
  CheckRecords(dir, "TTL.dat");
}

TEST(BenchGenerator, ATypeListHoldsOneShortDesignationPerLine) {
  TempDir dir;
  bench::GenerateTypeList(dir.path() / "TTL.SOR", 1000, 9);
  bench::GenerateTypeList(dir.path() / "again.SOR", 1000, 9);
  EXPECT_EQ(dir.Read("TTL.SOR"), dir.Read("again.SOR"));
  store::LineReader list("TTL.SOR");
  long lines = 0, bracketed = 0;
  while (list.ReadLine()) {
    ++lines;
    EXPECT_FALSE(list.Current().empty());
    EXPECT_LE(list.Current().size(), 18u) << list.Current();
    bracketed += list.Current().find('(') != std::string_view::npos;
  }
  EXPECT_EQ(lines, 1000);
  EXPECT_GT(bracketed, 0);
  EXPECT_LT(bracketed, lines);
}

}  // namespace
