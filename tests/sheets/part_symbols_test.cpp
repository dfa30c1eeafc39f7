// The symbol boxes of the function overview, drawn on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overview_rows.h"
#include "sheet_fixture.h"
#include "sheets/function_overview.h"

namespace {

using sheets_testing::RowOf;
using sheets_testing::SheetFixture;

constexpr int kX = 5, kY = 3;

// Input pins 1, 2, ... and output pin 20.
sheets::PartPins NumberedPins(int inputs) {
  sheets::PartPins pins;
  for (int i = 0; i < inputs; ++i) {
    std::string number = std::to_string(i + 1);
    if (number.size() < 2) number.insert(0, " ");
    pins.InputPins[static_cast<std::size_t>(i)] = number;
  }
  pins.InputCount = inputs;
  pins.OutputPins[0] = "20";
  pins.OutputCount = 1;
  return pins;
}

void ExpectRows(const SheetFixture& f, const std::vector<std::string_view>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = kY + static_cast<int>(i);
    EXPECT_EQ(f.ui.screen.RowText(row), RowOf({{kX, rows[i]}}, false)) << "row " << row;
  }
  EXPECT_EQ(f.Row(kY + static_cast<int>(rows.size())), "");
  EXPECT_EQ(f.ui.screen.StrayWrites(), 0);
  EXPECT_EQ(f.ui.screen.Scrolls(), 0);
}

TEST(DrawPartSymbol, AmplifierWithMinusAndPlusInputs) {
  SheetFixture f;
  sheets::DrawPartSymbol(f.ui, kX, kY, 20, 2, 2, NumberedPins(2), true);
  // No gate marks on an amplifier, not even the Schmitt mark.
  ExpectRows(f, {"       ┌──────┐  PART2"_cp, " 1─────┤-  Voo│"_cp, "       │     +├─────20"_cp,
                 " 2─────┤+     │"_cp, "       └──────┘"_cp});
}

TEST(DrawPartSymbol, OneInputBoxOfInverterAndDriver) {
  SheetFixture f;
  sheets::DrawPartSymbol(f.ui, kX, kY, 1, 1, 3, NumberedPins(1), false);
  ExpectRows(f, {"       ┌──────┐  PART3"_cp, "    In │    1 │  Out"_cp,
                 " 1─────┤      │O────20"_cp, "       │      │"_cp, "       └──────┘"_cp});
  SheetFixture g;
  sheets::DrawPartSymbol(g.ui, kX, kY, 2, 1, 1, NumberedPins(1), false);
  ExpectRows(g, {"       ┌──────┐  PART1"_cp, "    In │    1 │  Out"_cp,
                 " 1─────┤      ├─────20"_cp, "       │      │"_cp, "       └──────┘"_cp});
}

TEST(DrawPartSymbol, GateWithANumberedRowBetweenInputs) {
  SheetFixture f;
  sheets::DrawPartSymbol(f.ui, kX, kY, 4, 3, 1, NumberedPins(3), false);
  ExpectRows(
      f, {"   In 0┌──────┐  PART1"_cp, " 1─────┤    & │  Out"_cp, "   In 1│      ├─────20"_cp,
          " 2─────┤      │"_cp, "   In 2│      │"_cp, " 3─────┤      │"_cp, "       └──────┘"_cp});
}

TEST(DrawPartSymbol, GatesOfNineInputsAndMoreAreCompact) {
  SheetFixture f;
  sheets::DrawPartSymbol(f.ui, kX, kY, 6, 9, 1, NumberedPins(9), false);
  ExpectRows(
      f, {"   In 0┌──────┐  PART1"_cp, " 1─────┤   ≥1 │  Out"_cp, "   In 1│      ├─────20"_cp,
          " 2─────┤      │"_cp, " 3─────┤      │"_cp, " 4─────┤      │"_cp, " 5─────┤      │"_cp,
          " 6─────┤      │"_cp, " 7─────┤      │"_cp, " 8─────┤      │"_cp, " 9─────┤      │"_cp,
          "       └──────┘"_cp});
}

TEST(DrawPartSymbol, MarksOfEachCategory) {
  const struct {
    int category;
    std::string_view second, third;
  } cases[] = {
      {3, " 1─────┤    & │  Out"_cp, "   In 1│      │O────20"_cp},
      {4, " 1─────┤    & │  Out"_cp, "   In 1│      ├─────20"_cp},
      {5, " 1─────┤   ≥1 │  Out"_cp, "   In 1│      │O────20"_cp},
      {6, " 1─────┤   ≥1 │  Out"_cp, "   In 1│      ├─────20"_cp},
      {7, " 1─────┤    = │  Out"_cp, "   In 1│      ├─────20"_cp},
      {8, " 1─────┤   =1 │  Out"_cp, "   In 1│      ├─────20"_cp},
  };
  for (const auto& c : cases) {
    SheetFixture f;
    sheets::DrawPartSymbol(f.ui, kX, kY, c.category, 2, 1, NumberedPins(2), false);
    EXPECT_EQ(f.ui.screen.RowText(kY + 1), RowOf({{kX, c.second}}, false)) << c.category;
    EXPECT_EQ(f.ui.screen.RowText(kY + 2), RowOf({{kX, c.third}}, false)) << c.category;
  }
}

TEST(DrawPartSymbol, SchmittMarkInsideTheBox) {
  SheetFixture f;
  sheets::DrawPartSymbol(f.ui, kX, kY, 3, 2, 1, NumberedPins(2), true);
  EXPECT_EQ(f.ui.screen.RowText(kY + 1), RowOf({{kX, " 1─────┤┌┬  & │  Out"_cp}}, false));
  EXPECT_EQ(f.ui.screen.RowText(kY + 2), RowOf({{kX, "   In 1│┴┘    │O────20"_cp}}, false));
}

// A count the boxes do not cover draws no box, but the marks still stand.
TEST(DrawPartSymbol, NoBoxForOtherCombinations) {
  const struct {
    int category, inputs;
    bool inverts;
  } cases[] = {{1, 2, true}, {2, 3, false}, {3, 1, true}, {3, 18, true}, {4, 0, false}};
  for (const auto& c : cases) {
    SheetFixture f;
    sheets::DrawPartSymbol(f.ui, kX, kY, c.category, c.inputs, 1, NumberedPins(0), true);
    EXPECT_EQ(f.Row(kY), "") << c.category << " " << c.inputs;
    const std::string marks = c.inverts ? "        ┴┘    │O" : "        ┴┘";
    EXPECT_EQ(f.Row(kY + 2), std::string(kX - 1, ' ') + marks) << c.category << " " << c.inputs;
    EXPECT_EQ(f.Row(kY + 3), "") << c.category << " " << c.inputs;
  }
}

}  // namespace
