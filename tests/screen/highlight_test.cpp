#include <gtest/gtest.h>

#include "screen/kit.h"
#include "screen/patterned_screen.h"
#include "support/scripted_console.h"

namespace {

using screen::MakeColour;

class HighlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::FillWithPattern(ui.screen);
    original = ui.screen.Image();
  }
  const platform::Cell& Original(int column, int row) const {
    return original.cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)];
  }

  static constexpr screen::ColourWord kColour = MakeColour(0, 7);  // attribute 0x70
  testing_support::ScriptedConsole console;
  screen::Ui ui{console};
  platform::CellImage original;
};

TEST_F(HighlightTest, RecoloursTheRunAndKeepsItsCharacters) {
  screen::Highlight(ui, 10, 5, 4, kColour);
  for (int column = 10; column <= 13; ++column) {
    EXPECT_EQ(ui.screen.At(column, 5), (platform::Cell{Original(column, 5).character, 0x70}))
        << column;
  }
  EXPECT_EQ(ui.screen.At(9, 5), Original(9, 5));
  EXPECT_EQ(ui.screen.At(14, 5), Original(14, 5));
}

TEST_F(HighlightTest, UnhighlightGivesBackEachCellsOwnAttribute) {
  screen::Highlight(ui, 10, 5, 4, kColour);
  screen::Unhighlight(ui);
  EXPECT_EQ(ui.screen.Image().cells, original.cells);
  EXPECT_FALSE(ui.Highlighted.active);
  // A second Unhighlight has nothing left to restore.
  ui.screen.At(10, 5).attribute = 0x1E;
  screen::Unhighlight(ui);
  EXPECT_EQ(ui.screen.Attribute(10, 5), 0x1E);
}

TEST_F(HighlightTest, ANewHighlightRemovesTheOldOne) {
  screen::Highlight(ui, 10, 5, 4, kColour);
  screen::Highlight(ui, 12, 5, 4, MakeColour(15, 4));
  EXPECT_EQ(ui.screen.At(10, 5), Original(10, 5));
  EXPECT_EQ(ui.screen.At(11, 5), Original(11, 5));
  EXPECT_EQ(ui.screen.Attribute(12, 5), 0x4F);
  EXPECT_EQ(ui.screen.Attribute(15, 5), 0x4F);
  screen::Unhighlight(ui);
  EXPECT_EQ(ui.screen.Image().cells, original.cells);
}

TEST_F(HighlightTest, ABackgroundAbove7SetsTheBlinkBit) {
  screen::Highlight(ui, 1, 1, 1, MakeColour(15, 10));
  EXPECT_EQ(ui.screen.Attribute(1, 1), 175);
}

struct Arguments {
  int x, y, length;
};

class HighlightOutOfRangeTest : public HighlightTest,
                                public ::testing::WithParamInterface<Arguments> {};

TEST_P(HighlightOutOfRangeTest, DoesNothingAndKeepsAnExistingHighlight) {
  screen::Highlight(ui, 30, 10, 3, kColour);
  const platform::CellImage highlighted = ui.screen.Image();
  const Arguments a = GetParam();
  screen::Highlight(ui, a.x, a.y, a.length, MakeColour(15, 4));
  EXPECT_EQ(ui.screen.Image().cells, highlighted.cells);
  screen::Unhighlight(ui);
  EXPECT_EQ(ui.screen.Image().cells, original.cells);
}

INSTANTIATE_TEST_SUITE_P(Arguments, HighlightOutOfRangeTest,
                         ::testing::Values(Arguments{0, 5, 3}, Arguments{81, 5, 3},
                                           Arguments{5, 0, 3}, Arguments{5, 26, 3},
                                           Arguments{5, 5, 0}, Arguments{5, 5, 81}));

TEST_F(HighlightTest, ARunPastColumn80GoesOnInTheNextRow) {
  screen::Highlight(ui, 77, 5, 6, kColour);
  for (int column = 77; column <= 80; ++column)
    EXPECT_EQ(ui.screen.Attribute(column, 5), 0x70) << column;
  EXPECT_EQ(ui.screen.Attribute(1, 6), 0x70);
  EXPECT_EQ(ui.screen.Attribute(2, 6), 0x70);
  EXPECT_EQ(ui.screen.At(3, 6), Original(3, 6));
  screen::Unhighlight(ui);
  EXPECT_EQ(ui.screen.Image().cells, original.cells);
}

TEST_F(HighlightTest, ARunPastTheLastCellStopsThere) {
  screen::Highlight(ui, 75, 25, 20, kColour);
  for (int column = 75; column <= 80; ++column)
    EXPECT_EQ(ui.screen.Attribute(column, 25), 0x70) << column;
  EXPECT_EQ(ui.screen.At(1, 1), Original(1, 1));
  screen::Unhighlight(ui);
  EXPECT_EQ(ui.screen.Image().cells, original.cells);
}

}  // namespace
