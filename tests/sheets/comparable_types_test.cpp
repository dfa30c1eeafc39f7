#include "sheets/comparable_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "screen/kit.h"
#include "screen/patterned_screen.h"
#include "sheet_fixture.h"

namespace {

using sheets_testing::Attr;
using sheets_testing::SheetFixture;

constexpr std::uint8_t kEnter = 13, kEsc = 27, kBackspace = 8;
constexpr std::uint8_t kF1 = 59, kF8 = 66, kLeft = 75;

constexpr std::string_view kHeadingEnglish =
    " Pincomparble types (for function comparable types please check the details): ";
constexpr std::string_view kHeadingGerman =
    " Pinkompatible Vergleichstypen (Funktionskompatibilität bitte prüfen):        ";
constexpr std::string_view kListKeys = "<ESC>: E N D         <F8>:  I N F O";
constexpr std::string_view kHelp1Keys = "<F8>: I N F O                <ESC>: E N D   ";
constexpr std::string_view kHelp2Keys = " < PRESS KEYBOARD> :  E N D ";

const std::string kTtlLegend1 =
    "  (S)=Schmitt-Trigger-Eing.  (L)=Leistungsausg.        (GE)=Gegentaktausgang  ";
const std::string kTtlLegend2 =
    "  (Ltg.)=Leitungstreiber     (DDR)=IC aus ehemal.DDR   (.V)=Ausg. offener Kol.";

// The list over a patterned screen; every key read keeps the screen as it stood then.
struct ListFixture : SheetFixture {
  std::vector<screen::Screen> screens;
  screen::Screen before;

  ListFixture() {
    testing_support::FillWithPattern(ui.screen);
    before = ui.screen;
    console.onRead = [this] { screens.push_back(ui.screen); };
  }

  // Entries 'T1'..'T<n>' of name lines 1..count-1 (as many as the table holds), then the
  // function copy.
  void LoadTypes(int nameLineCount, std::string_view library = "TTL") {
    store::ComponentRecord& record = session.Record;
    const int designations = std::clamp(nameLineCount - 1, 0, store::kNameLineCapacity - 1);
    for (int i = 1; i <= designations; ++i) record.NameLines[i] = "'T" + std::to_string(i) + "'";
    record.NameLines[designations + 1] = "'NAND-GATTER'";
    record.NameLineCount = static_cast<std::int16_t>(nameLineCount);
    session.CurrentLibrary = library;
  }
  void SetEntries(std::vector<std::string> entries, std::string_view library) {
    int i = 1;
    for (const std::string& entry : entries) session.Record.NameLines[i++] = entry;
    session.Record.NameLines[i] = "'FUNKTION'";
    session.Record.NameLineCount = static_cast<std::int16_t>(i);
    session.CurrentLibrary = library;
  }
  void Show(bool editMode) {
    sheets::ShowComparableTypes(ui, session.CurrentLibrary.view(), session.Record, editMode,
                                session.GermanText);
  }
  std::string Entry(int i) const { return std::string(session.Record.NameLines[i].view()); }
  void ExpectClean() const {
    EXPECT_EQ(ui.screen.StrayWrites(), 0);
    EXPECT_EQ(ui.screen.Scrolls(), 0);
  }
  void ExpectScreenBack() const {
    EXPECT_EQ(ui.screen.Image().cells, before.Image().cells);
    EXPECT_EQ(ui.Windows.count, 0);
  }
};

int Characters(std::string_view utf8) {
  int characters = 0;
  for (unsigned char c : utf8) characters += (c & 0xC0) != 0x80;
  return characters;
}
std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}
// length cells from column, row of a kept screen, as UTF-8.
std::string TextAt(const screen::Screen& screen, int column, int row, int length) {
  return platform::Cp437ToUtf8(screen.RowCp437(row).substr(static_cast<std::size_t>(column - 1),
                                                           static_cast<std::size_t>(length)));
}
bool Shows(const screen::Screen& screen, int column, int row, std::string_view utf8) {
  return TextAt(screen, column, row, Characters(utf8)) == utf8;
}
std::string RowOf(const screen::Screen& screen, int row) {
  return TextAt(screen, 1, row, 80);
}
// A window row: the inner text from column 2, blanks to column 79, the frames around it.
std::string Framed(std::string_view inner) {
  return "║" + std::string(inner) +
         std::string(static_cast<std::size_t>(78 - Characters(inner)), ' ') + "║";
}
// Entries at columns 2, 22, 41 and 60 of a window row.
std::string ListRowOf(const std::vector<std::string>& entries) {
  std::string inner;
  const std::size_t offsets[] = {0, 20, 39, 58};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    inner.resize(offsets[i], ' ');
    inner += entries[i];
  }
  return Framed(inner);
}
// A legend line starts in column 1 and has its first cell given back to the frame.
std::string LegendRow(std::string_view line) {
  return line.empty() ? Framed("") : Framed(line.substr(1));
}

struct GeometryCase {
  int nameLineCount;
  int top;                  // the window's top row
  int lastEntry;            // number of the last listed entry, 0 for none
  int lastColumn, lastRow;  // where it stands
  bool heading;
  std::string note;  // on row 25 from column 45
};

class GeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, WindowEntriesAndNote) {
  const GeometryCase& c = GetParam();
  ListFixture f;
  f.LoadTypes(c.nameLineCount);
  f.console.Key(kEsc);
  f.Show(false);
  ASSERT_EQ(f.screens.size(), 1u);
  const screen::Screen& shown = f.screens[0];
  EXPECT_EQ(TextAt(shown, 1, c.top, 2), "╔═");
  EXPECT_EQ(TextAt(shown, 79, c.top, 2), "═╗");
  if (c.top > 1) {
    EXPECT_EQ(RowOf(shown, c.top - 1), RowOf(f.before, c.top - 1)) << "above the window";
  }
  EXPECT_EQ(Shows(shown, 2, c.top + 1, kHeadingEnglish), c.heading);
  EXPECT_TRUE(Shows(shown, 2, 25, kListKeys));
  if (c.lastEntry > 0) {
    EXPECT_TRUE(Shows(shown, 2, c.top + 2, "'T1'"));
    const std::string last = "'T" + std::to_string(c.lastEntry) + "'";
    EXPECT_TRUE(Shows(shown, c.lastColumn, c.lastRow, last));
    EXPECT_EQ(shown.Attribute(c.lastColumn, c.lastRow), Attr(15, 0));
  }
  const std::string unlisted = "'T" + std::to_string(c.lastEntry + 1) + "'";
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(platform::Cp437ToUtf8(shown.RowCp437(row)).find(unlisted), std::string::npos) << row;
  if (c.note.empty()) {
    EXPECT_EQ(TextAt(shown, 45, 25, 10), "══════════");
  } else {
    EXPECT_TRUE(Shows(shown, 45, 25, c.note));
    EXPECT_EQ(shown.Attribute(45, 25), Attr(0, 7));
  }
  f.ExpectClean();
  f.ExpectScreenBack();
}

INSTANTIATE_TEST_SUITE_P(
    NameLineCounts, GeometryTest,
    testing::Values(
        GeometryCase{1, 3, 0, 0, 0, true, ""}, GeometryCase{10, 3, 9, 2, 7, true, ""},
        GeometryCase{51, 3, 50, 22, 17, true, ""}, GeometryCase{52, 2, 51, 41, 16, true, ""},
        GeometryCase{56, 1, 55, 41, 16, true, ""}, GeometryCase{57, 1, 56, 60, 16, true, ""},
        GeometryCase{60, 1, 56, 60, 16, true, "(3 weitere Vergleichstypen!)"},
        GeometryCase{152, 1, 56, 60, 16, true, "(95 weitere Vergleichstypen!)"},
        GeometryCase{0, 3, 0, 0, 0, false, ""}, GeometryCase{-7, 3, 0, 0, 0, false, ""}),
    [](const testing::TestParamInfo<GeometryCase>& info) {
      const int n = info.param.nameLineCount;
      return n < 0 ? "Minus" + std::to_string(-n) : "Count" + std::to_string(n);
    });

TEST(ComparableTypes, NineTypesFillThreeRowsInFourColumns) {
  ListFixture f;
  f.SetEntries({"'7400'", "'74LS00'", "'74HC00'", "'74HCT00'", "'74S00'", "'74F00'", "'74ALS00'",
                "'74AS00'", "'SN7400N'"},
               "TTL");
  f.console.Key(kEsc);
  f.Show(false);
  ASSERT_EQ(f.screens.size(), 1u);
  const screen::Screen& shown = f.screens[0];
  auto row = [&](int r) { return RowOf(shown, r); };
  EXPECT_EQ(row(3), "╔" + Repeat("═", 78) + "╗");
  EXPECT_EQ(row(4), Framed(kHeadingEnglish));
  EXPECT_EQ(shown.Attribute(2, 4), Attr(15, 3));
  EXPECT_EQ(row(5), ListRowOf({"'7400'", "'74LS00'", "'74HC00'", "'74HCT00'"}));
  EXPECT_EQ(row(6), ListRowOf({"'74S00'", "'74F00'", "'74ALS00'", "'74AS00'"}));
  EXPECT_EQ(row(7), ListRowOf({"'SN7400N'"}));
  EXPECT_EQ(row(8), Framed("")) << "no feature code, no legend";
  EXPECT_EQ(shown.Attribute(3, 8), Attr(7, 0));
  f.ExpectClean();
  f.ExpectScreenBack();
}

TEST(ComparableTypes, HeadingInGerman) {
  ListFixture f;
  f.session.GermanText = true;
  f.SetEntries({"'7400'"}, "TTL");
  f.console.Key(kEsc);
  f.Show(false);
  ASSERT_EQ(f.screens.size(), 1u);
  EXPECT_TRUE(Shows(f.screens[0], 2, 4, kHeadingGerman));
  EXPECT_TRUE(Shows(f.screens[0], 2, 25, kListKeys));
}

struct LegendCase {
  std::string name;
  std::string library;
  std::vector<std::string> entries;
  bool editMode;
  std::string line1, line2;  // empty: no legend
};

class LegendTest : public testing::TestWithParam<LegendCase> {};

TEST_P(LegendTest, UnderTheListWithTheFrameRepaired) {
  const LegendCase& c = GetParam();
  ListFixture f;
  f.SetEntries(c.entries, c.library);
  f.console.Key(kEsc);  // closes the list, or ends the edit of entry 1
  f.Show(c.editMode);
  ASSERT_EQ(f.screens.size(), 1u);
  const screen::Screen& shown = f.screens[0];
  // One list row (row 5): the legend stands on rows 6 and 7.
  EXPECT_EQ(RowOf(shown, 6), LegendRow(c.line1));
  EXPECT_EQ(RowOf(shown, 7), LegendRow(c.line2));
  EXPECT_EQ(shown.Attribute(1, 6), Attr(15, 3));
  EXPECT_EQ(shown.Attribute(1, 7), Attr(15, 3));
  if (!c.line1.empty()) {
    EXPECT_EQ(shown.Attribute(3, 6), Attr(15, 0));
  }
  EXPECT_EQ(TextAt(shown, 1, 8, 1), "║");
  f.ExpectClean();
  f.ExpectScreenBack();
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, LegendTest,
    testing::Values(
        LegendCase{
            "TtlSchmittTrigger", "TTL", {"'7413'", "'7413'(S)"}, false, kTtlLegend1, kTtlLegend2},
        LegendCase{"TtlInSmallLetters", "ttl", {"'7413'(S)"}, false, kTtlLegend1, kTtlLegend2},
        LegendCase{"TtlWithoutCode", "TTL", {"'7400'", "'74(S)00'"}, false, "", ""},
        LegendCase{"TtlWithoutCodeEditing", "TTL", {"'7400'"}, true, kTtlLegend1, kTtlLegend2},
        LegendCase{"TtlEmptyEntries", "TTL", {"", "'7400'", ""}, false, "", ""},
        LegendCase{"DevneuNever", "DEVNEU", {"'BC547'(S)"}, false, "", ""},
        LegendCase{"DevneuEditing", "DEVNEU", {"'BC547'"}, true, "", ""},
        LegendCase{"Cmos",
                   "CMOS",
                   {"'4093'(S)"},
                   false,
                   "  (S)=Schmitt-Trigger-Eing.        (Aus.:s/p)=Ausgang seriell/parallel",
                   "  (CMOS)=CMOS-kompatibel Ausgang   (TTL)=TTL-kompatibler Ausgang"},
        LegendCase{
            "Analog",
            "analog",
            {"'TL071'(FET)"},
            false,
            "  (FET) =OP mit FET-Eingang  (CMOS)=OP in Lin.-Cmos-Tech.  (f>)=Breitband-OP",
            "  (.. A)=max. Ausgangsstrom  (r.arm)= rauscharm            (L) =Leistungsausg."},
        LegendCase{"MixedCaseIsNoLibrary", "Ttl", {"'7413'(S)"}, false, "", ""},
        LegendCase{"Semi", "SEMI", {"'BC547'(S)"}, false, "", ""}),
    [](const testing::TestParamInfo<LegendCase>& info) { return info.param.name; });

}  // namespace
