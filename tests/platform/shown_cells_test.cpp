#include "platform/shown_cells.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Drawn {
  int column, row;
  Cell cell;
};

std::vector<Drawn> Update(ShownCells& shown, const CellImage& image) {
  std::vector<Drawn> drawn;
  shown.Update(image, [&](int column, int row, const Cell& cell) {
    drawn.push_back({column, row, cell});
  });
  return drawn;
}

TEST(ShownCellsTest, DrawsEverythingFirstThenOnlyWhatChanged) {
  ShownCells shown;
  CellImage image;
  EXPECT_EQ(Update(shown, image).size(), static_cast<std::size_t>(kColumns * kRows));
  EXPECT_TRUE(Update(shown, image).empty());

  image.cells[3 * kColumns + 9].character = 'X';     // column 10, row 4
  image.cells[24 * kColumns + 79].attribute = 0x1E;  // the last cell, colour only
  const auto drawn = Update(shown, image);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].column, 9);
  EXPECT_EQ(drawn[0].row, 3);
  EXPECT_EQ(drawn[0].cell.character, 'X');
  EXPECT_EQ(drawn[1].column, 79);
  EXPECT_EQ(drawn[1].row, 24);
  EXPECT_EQ(drawn[1].cell.attribute, 0x1E);
  EXPECT_TRUE(Update(shown, image).empty());
}

TEST(ShownCellsTest, ForgetDrawsEverythingAgain) {
  ShownCells shown;
  CellImage image;
  Update(shown, image);
  shown.Forget();
  EXPECT_EQ(Update(shown, image).size(), static_cast<std::size_t>(kColumns * kRows));
}

}  // namespace
}  // namespace platform
