#include "platform/cell_rendering.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace platform {
namespace {

struct RenderingCase {
  std::uint8_t attribute;
  CellLook expected;
};

// pair, ANSI foreground, ANSI background, bold, reverse, blink
constexpr CellLook Look(int pair, int foreground, int background, bool bold = false,
                        bool reverse = false, bool blink = false) {
  return {pair, foreground, background, bold, reverse, blink};
}

void ExpectLooks(ColourTier tier, const std::vector<RenderingCase>& cases) {
  for (const auto& testCase : cases) {
    EXPECT_EQ(RenderAttribute(testCase.attribute, tier), testCase.expected)
        << "attribute 0x" << std::hex << int{testCase.attribute};
  }
}

TEST(CellRenderingTest, SwapsBlueAndRedBetweenPcAndAnsiColours) {
  const std::vector<std::pair<int, int>> pcToAnsi = {
      {0, 0}, {1, 4},  {2, 2},   {3, 6},   {4, 1},  {5, 5},   {6, 3},   {7, 7},
      {8, 8}, {9, 12}, {10, 10}, {11, 14}, {12, 9}, {13, 13}, {14, 11}, {15, 15}};
  for (const auto& [pc, ansi] : pcToAnsi) EXPECT_EQ(AnsiColour(pc), ansi) << "PC colour " << pc;
}

TEST(CellRenderingTest, SixteenColoursShowEveryPcColour) {
  ExpectLooks(ColourTier::Sixteen, {
                                       {0x07, Look(0, 7, 0)},             // normal colours
                                       {0x00, Look(7, 0, 0)},             // black on black
                                       {0x1E, Look(4 * 16 + 11, 11, 4)},  // yellow on blue
                                       {0x1F, Look(4 * 16 + 15, 15, 4)},  // white on blue
                                       {0x4E, Look(1 * 16 + 11, 11, 1)},  // yellow on red
                                       {0x70, Look(7 * 16 + 0, 0, 7)},    // black on light grey
                                       {0x09, Look(12, 12, 0)},           // light blue on black
                                       {0x9F, Look(4 * 16 + 15, 15, 4, false, false, true)},
                                   });
}

TEST(CellRenderingTest, EightColoursShowBrightForegroundsBold) {
  ExpectLooks(ColourTier::Eight,
              {
                  {0x07, Look(0, 7, 0)},
                  {0x0F, Look(0, 7, 0, true)},
                  {0x00, Look(7, 0, 0)},
                  {0x08, Look(7, 0, 0, true)},  // dark grey
                  {0x1E, Look(4 * 8 + 3, 3, 4, true)},
                  {0x14, Look(4 * 8 + 1, 1, 4)},  // red on blue
                  {0x70, Look(7 * 8 + 0, 0, 7)},
                  {0x8C, Look(1, 1, 0, true, false, true)},  // light red blinking
              });
}

TEST(CellRenderingTest, MonochromeLooksLikeAMonochromeAdapter) {
  ExpectLooks(ColourTier::Monochrome,
              {
                  {0x07, Look(0, 7, 0)},
                  {0x0F, Look(0, 7, 0, true)},
                  {0x70, Look(0, 7, 0, false, true)},
                  {0x78, Look(0, 7, 0, true, true)},
                  {0x1E, Look(0, 7, 0, true)},  // a colour background is plain
                  {0x47, Look(0, 7, 0)},
                  {0x87, Look(0, 7, 0, false, false, true)},
                  {0xF0, Look(0, 7, 0, false, true, true)},
              });
}

// Every colour combination needs a pair of its own, and the pairs must fit the count
// the terminal is asked for.
TEST(CellRenderingTest, PairNumbersAreDistinctAndFitTheTier) {
  for (ColourTier tier : {ColourTier::Eight, ColourTier::Sixteen}) {
    const int count = ForegroundCount(tier) * 8;
    std::set<int> pairs;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < ForegroundCount(tier); ++foreground) {
        const int pair = PairNumber(foreground, background, tier);
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, count);
        pairs.insert(pair);
      }
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), count);
    EXPECT_EQ(PairNumber(7, 0, tier), 0);
  }
}

}  // namespace
}  // namespace platform
