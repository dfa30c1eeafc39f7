// The prefix tables as the producer screen and the type list write them.
#include <gtest/gtest.h>

#include "sheet_fixture.h"
#include "sheets/producer.h"

namespace {

using sheets_testing::SheetFixture;

struct Written {
  std::vector<std::string> lines;
  int endRow = 0;
  int strayWrites = 0, scrolls = 0;
};

// The table written from column 1, row 7, as the producer screen starts it.
Written WriteTable(std::string_view library, bool german) {
  SheetFixture f;
  f.ui.screen.GotoXY(1, 7);
  sheets::ShowPrefixTable(f.ui, library, german);
  Written written;
  written.endRow = f.ui.screen.CursorRow();
  for (int row = 7; row <= 25; ++row) written.lines.push_back(f.Row(row));
  while (!written.lines.empty() && written.lines.back().empty()) written.lines.pop_back();
  written.strayWrites = f.ui.screen.StrayWrites();
  written.scrolls = f.ui.screen.Scrolls();
  return written;
}

TEST(PrefixTables, EachLibraryFitsRowsSevenTo24WithoutScrolling) {
  const struct {
    std::string_view library;
    std::size_t lines;
    int endRow;  // a full table ends without a line break
    const char* first;
    const char* last;
  } cases[] = {
      {"CMOS", 18, 24,
       "║   CMOS - Prefix :", "║      4xxx: Allgemeine Bauteilbezeichnung bei CMOS IC`s"},
      {"ANALOG", 18, 24, "║   Prefix                  Producer",
       "║   HA...                   Hitachi"},
      {"DEVNEU", 18, 24, "║   Prefix                  Producer",
       "║   HA...                   Hitachi"},
      {"TTL", 18, 24, "║   TTL IC`s:", "║    N: Valvo                    M: SGS Thomson"},
      {"MOTOROLA", 10, 17, "║  Microcomputer \"Motorola\"", "║  z.B.:     68......."},
      {"ROCKWELL", 10, 17, "║  Microcomputer \"Rockwell\"", "║  z.B.:     65......."},
      {"ZILOG", 6, 13, "║  Microcomputer \"Zilog\"", "║  z.B.:    Z80......."},
      {"INTEL", 6, 13, "║  Microcomputer \"Intel\"", "║  z.B.:     80......."},
      {"SEMI", 15, 22, "║  Semiconductor:", "║           SFH...          SFK..."},
  };
  for (const auto& c : cases) {
    const Written written = WriteTable(c.library, false);
    ASSERT_EQ(written.lines.size(), c.lines) << c.library;
    EXPECT_EQ(written.lines.front(), c.first) << c.library;
    EXPECT_EQ(written.lines.back(), c.last) << c.library;
    EXPECT_EQ(written.endRow, c.endRow) << c.library;
    EXPECT_EQ(written.strayWrites, 0) << c.library;
    EXPECT_EQ(written.scrolls, 0) << c.library;
  }
}

TEST(PrefixTables, TheCmosTableLineByLine) {
  EXPECT_EQ(WriteTable("CMOS", true).lines,
            (std::vector<std::string>{
                "║   CMOS - Prefix :",
                "║",
                "║",
                "║   HEF4xxx:             Valvo oder Philips",
                "║   MC14xxx:             Motorola",
                "║   HCF4xxx:             SGS-Thomson",
                "║   HCC4xxx:             SGS-Thomson",
                "║   SCL4xxx:             Solit State Scientific",
                "║    CD4xxx:             National, RCA oder Harris",
                "║    HD4xxx:             Hitachi",
                "║    MD4xxx:             Mitel",
                "║    MT4xxx:             Mitel",
                "║    MV4xxx:             Plessey",
                "║    TC4xxx:             Solitron",
                "║    TC5xxx:             Toshiba",
                "║     F4xxx:             Fairchild",
                "║",
                "║      4xxx: Allgemeine Bauteilbezeichnung bei CMOS IC`s",
            }));
}

TEST(PrefixTables, OnlyTheAnalogHeadingChangesWithTheLanguage) {
  const Written german = WriteTable("ANALOG", true), english = WriteTable("ANALOG", false);
  EXPECT_EQ(german.lines[0], "║   Firmenkennzeichnung     Hersteller");
  EXPECT_EQ(
      german.lines[1], "║   " + [] {
        std::string rule;
        for (int i = 0; i < 65; ++i) rule += "─";
        return rule;
      }());
  EXPECT_EQ(std::vector(german.lines.begin() + 1, german.lines.end()),
            std::vector(english.lines.begin() + 1, english.lines.end()));
  for (std::string_view library : {"CMOS", "TTL", "MOTOROLA", "ROCKWELL", "ZILOG", "INTEL", "SEMI"})
    EXPECT_EQ(WriteTable(library, true).lines, WriteTable(library, false).lines) << library;
}

TEST(PrefixTables, TheTrailingBlanksOfTheHeadingsAreWritten) {
  SheetFixture f;
  f.ui.screen.GotoXY(1, 7);
  sheets::ShowPrefixTable(f.ui, "TTL", false);
  EXPECT_EQ(f.ui.screen.RowCp437(7).substr(0, 54),
            "\xBA   TTL IC`s:                                         ");
}

TEST(PrefixTables, AnUnknownNameWritesNothing) {
  for (std::string_view name : {"", "ttl", "OPTO", "TTL "}) {
    SheetFixture f;
    f.ui.screen.GotoXY(1, 7);
    const screen::Screen before = f.ui.screen;
    sheets::ShowPrefixTable(f.ui, name, false);
    EXPECT_EQ(f.ui.screen.Image().cells, before.Image().cells) << name;
    EXPECT_EQ(f.ui.screen.CursorRow(), 7) << name;
  }
}

}  // namespace
