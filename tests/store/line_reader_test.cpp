#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/library_file.h"
#include "support/temp_dir.h"

namespace {

using store::LineKind;
using store::LineReader;
using testing_support::TempDir;

struct ReadLine {
  std::string text;
  LineKind kind;
  bool operator==(const ReadLine&) const = default;
};

std::vector<ReadLine> ReadAll(std::string_view name) {
  LineReader file(name);
  std::vector<ReadLine> lines;
  while (file.ReadLine()) lines.push_back({std::string(file.Current()), file.CurrentKind()});
  EXPECT_TRUE(file.AtEnd());
  EXPECT_TRUE(file.Current().empty());
  return lines;
}

TEST(LineReader, CrLfAndLfReadTheSame) {
  TempDir dir;
  dir.Write("crlf.dat", "'7400'\r\n$ 1\r\n%DIL\r\n#2\r\nA\r\n\r\n");
  dir.Write("lf.dat", "'7400'\n$ 1\n%DIL\n#2\nA\n\n");
  const std::vector<ReadLine> expected{{"'7400'", LineKind::Apostrophe}, {"$ 1", LineKind::Parts},
                                       {"%DIL", LineKind::Package},      {"#2", LineKind::PinCount},
                                       {"A", LineKind::Other},           {"", LineKind::Other}};
  EXPECT_EQ(ReadAll("crlf.dat"), expected);
  EXPECT_EQ(ReadAll("lf.dat"), expected);
}

TEST(LineReader, LineKindsByFirstCharacterAndEmptyLinesTakeThePreviousKind) {
  TempDir dir;
  dir.Write("k.dat",
            "'A'\n\n&x\n\n\xF7"
            "3\n\n#4\nlabel\n\n");
  const std::vector<ReadLine> expected{{"'A'", LineKind::Apostrophe},
                                       {"", LineKind::Apostrophe},
                                       {"&x", LineKind::Extra},
                                       {"", LineKind::Extra},
                                       {"\xF7"
                                        "3",
                                        LineKind::PinCountNoLabels},
                                       {"", LineKind::PinCountNoLabels},
                                       {"#4", LineKind::PinCount},
                                       {"label", LineKind::Other},
                                       {"", LineKind::Other}};
  EXPECT_EQ(ReadAll("k.dat"), expected);
}

TEST(LineReader, CutsLongLinesAt255AndSkipsTheirRest) {
  TempDir dir;
  const std::string exact(255, 'x');
  const std::string longer = "'" + std::string(299, 'y');
  dir.Write("long.dat",
            exact + "\r\n" + longer + "\r\n" + "next\r\n" + std::string(256, 'z') + "\r\n");
  const auto lines = ReadAll("long.dat");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, exact);
  EXPECT_EQ(lines[1].text, longer.substr(0, 255));
  EXPECT_EQ(lines[1].kind, LineKind::Apostrophe);
  EXPECT_EQ(lines[2].text, "next");
  EXPECT_EQ(lines[3].text, std::string(255, 'z'));
}

TEST(LineReader, LinesAcrossBufferBoundariesAndAHugeLine) {
  TempDir dir;
  // Lines of many lengths so that some cross the end of the read buffer, then a 10 MB
  // line without a line end.
  std::string content;
  std::vector<std::string> expected;
  for (int i = 0; content.size() < 200'000; ++i) {
    std::string line =
        "L" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 300), 'a' + i % 26);
    content += line + (i % 2 ? "\r\n" : "\n");
    expected.push_back(line.substr(0, 255));
  }
  content += std::string(10'000'000, 'h');
  expected.push_back(std::string(255, 'h'));
  dir.Write("big.dat", content);
  const auto lines = ReadAll("big.dat");
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    ASSERT_EQ(lines[i].text, expected[i]) << "line " << i;
}

TEST(LineReader, Code26EndsTheText) {
  TempDir dir;
  dir.Write("eof.dat",
            "'A'\r\n$ 1\r\npart\x1A"
            "after\r\n'B'\r\n");
  dir.Write("eol.dat", "'A'\r\n\x1A'B'\r\n");
  EXPECT_EQ(ReadAll("eof.dat"), (std::vector<ReadLine>{{"'A'", LineKind::Apostrophe},
                                                       {"$ 1", LineKind::Parts},
                                                       {"part", LineKind::Other}}));
  EXPECT_EQ(ReadAll("eol.dat"), (std::vector<ReadLine>{{"'A'", LineKind::Apostrophe}}));
}

TEST(LineReader, LastLineWithoutLineEndAndOffsets) {
  TempDir dir;
  dir.Write("o.dat", "ab\r\ncd\nef");
  LineReader file("o.dat");
  ASSERT_TRUE(file.IsOpen());
  ASSERT_TRUE(file.ReadLine());
  EXPECT_EQ(file.LineStart(), 0u);
  EXPECT_EQ(file.LineEnd(), 4u);
  EXPECT_TRUE(file.HasLineEnd());
  ASSERT_TRUE(file.ReadLine());
  EXPECT_EQ(file.LineStart(), 4u);
  EXPECT_EQ(file.LineEnd(), 7u);
  ASSERT_TRUE(file.ReadLine());
  EXPECT_EQ(file.Current(), "ef");
  EXPECT_EQ(file.LineStart(), 7u);
  EXPECT_EQ(file.LineEnd(), 9u);
  EXPECT_FALSE(file.HasLineEnd());
  EXPECT_FALSE(file.ReadLine());
  EXPECT_FALSE(file.ReadLine());
  EXPECT_FALSE(file.Failed());
}

struct MarkedLine {
  std::string text;
  LineKind kind;
  std::uint64_t start;
  bool operator==(const MarkedLine&) const = default;
};

// Lines of every kind in a seeded mix: empty ones after each kind, marks inside lines,
// CR LF and LF, lines past 255 characters and past the read buffer, a code 26 near the
// end with marked lines after it.
std::string MixedLines() {
  constexpr const char* kStarts[] = {"'", "$ ", "#", "\xF7", "%", "&", "PART1 IN 'A'", "x",
                                     "",  "\r", "'", "\n'"};
  std::mt19937 random(7);
  std::string content;
  while (content.size() < 1'000'000) {
    content += kStarts[random() % std::size(kStarts)];
    const auto length = random() % 500 == 0 ? random() % 90'000 : random() % 40;
    content += std::string(length, static_cast<char>('a' + random() % 26));
    content += random() % 2 ? "\r\n" : "\n";
  }
  return content + "\x1A'after'\r\n";
}

std::vector<MarkedLine> KindsByReadLine(std::string_view name, std::initializer_list<LineKind> kinds) {
  LineReader file(name);
  std::vector<MarkedLine> lines;
  while (file.ReadLine()) {
    if (std::find(kinds.begin(), kinds.end(), file.CurrentKind()) != kinds.end())
      lines.push_back({std::string(file.Current()), file.CurrentKind(), file.LineStart()});
  }
  return lines;
}

std::vector<MarkedLine> KindsByReadMarkedLine(std::string_view name, std::string_view marks) {
  LineReader file(name);
  std::vector<MarkedLine> lines;
  while (file.ReadMarkedLine(marks))
    lines.push_back({std::string(file.Current()), file.CurrentKind(), file.LineStart()});
  EXPECT_TRUE(file.AtEnd());
  return lines;
}

TEST(LineReader, ReadMarkedLineGivesTheLinesOfTheMarkedKindsAsReadLineDoes) {
  TempDir dir;
  dir.Write("mixed.dat", MixedLines());
  const auto searched = KindsByReadLine("mixed.dat", {LineKind::Apostrophe, LineKind::Parts});
  EXPECT_GT(searched.size(), 500u);
  EXPECT_EQ(KindsByReadMarkedLine("mixed.dat", "'$"), searched);
  EXPECT_EQ(KindsByReadMarkedLine("mixed.dat", "'#\xF7"),
            KindsByReadLine("mixed.dat",
                            {LineKind::Apostrophe, LineKind::PinCount, LineKind::PinCountNoLabels}));
  EXPECT_EQ(KindsByReadMarkedLine("mixed.dat", "$"), KindsByReadLine("mixed.dat", {LineKind::Parts}));
}

TEST(LineReader, ReadMarkedLineFindsAMarkedLineRightAtTheEndOfTheReadBuffer) {
  TempDir dir;
  // Unmarked lines, then a marked line whose line feed and mark stand on every byte
  // around the end of the first 64 KiB read; a second marked line far behind.
  for (std::size_t length = 65'500; length < 65'540; ++length) {
    dir.Write("edge.dat", "x\n" + std::string(length - 2, 'y') + "\n'A'\n%DIL\n" +
                              std::string(70'000, 'z') + "\n$ 1\n");
    EXPECT_EQ(KindsByReadMarkedLine("edge.dat", "'$"),
              (std::vector<MarkedLine>{{"'A'", LineKind::Apostrophe, length + 1},
                                       {"$ 1", LineKind::Parts, length + 70'011}}))
        << length;
  }
}

TEST(LineReader, ReadMarkedLineAtTheStartAndAfterAnUnmarkedLastLine) {
  TempDir dir;
  dir.Write("first.dat", "'A'\n\n%DIL\n\n$ 1\nlast");
  EXPECT_EQ(KindsByReadMarkedLine("first.dat", "'$"),
            (std::vector<MarkedLine>{{"'A'", LineKind::Apostrophe, 0},
                                     {"", LineKind::Apostrophe, 4},
                                     {"$ 1", LineKind::Parts, 11}}));
}

TEST(LineReader, MissingFileIsNotOpenAndEndsAtOnce) {
  TempDir dir;
  LineReader file("NONE.dat");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.ReadLine());
  EXPECT_TRUE(file.AtEnd());
}

TEST(FindFile, ExactNameFirstThenWithoutRegardToCase) {
  TempDir dir;
  dir.Write("TTL.DAT", "upper");
  EXPECT_EQ(store::FindFile("TTL.dat"), "TTL.DAT");
  EXPECT_EQ(store::FindFile("ttl.dat"), "TTL.DAT");
  dir.Write("TTL.dat", "exact");
  EXPECT_EQ(store::FindFile("TTL.dat"), "TTL.dat");
  EXPECT_EQ(store::FindFile("CMOS.dat"), std::nullopt);
  EXPECT_EQ(store::FindFile(""), std::nullopt);
  LineReader file("ttl.DAT");
  ASSERT_TRUE(file.ReadLine());
  EXPECT_EQ(file.Current(), "upper");
}

TEST(FindFile, OnlyPlainNamesAreLookedUpWithoutRegardToCase) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "sub");
  dir.Write("sub/A.DAT", "x");
  EXPECT_EQ(store::FindFile("sub/A.DAT"), "sub/A.DAT");
  EXPECT_EQ(store::FindFile("sub/a.dat"), std::nullopt);
}

TEST(LibraryFileName, IsTheLibraryNameWithDat) {
  EXPECT_EQ(store::LibraryFileName("DEVNEU"), "DEVNEU.dat");
}

}  // namespace
