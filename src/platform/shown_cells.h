#pragma once
// What the terminal shows of the cell screen, so that a present sends only the cells
// that changed since the last one.
#include <array>

#include "platform/cells.h"

namespace platform {

class ShownCells {
 public:
  // Calls draw(column, row, cell), 0-based, for every cell that differs from what was
  // shown last (for every cell after Forget), then takes the image as shown.
  template <typename Draw>
  void Update(const CellImage& image, Draw&& draw) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const auto index = static_cast<std::size_t>(row * kColumns + column);
        const Cell& cell = image.cells[index];
        if (known_ && shown_[index] == cell) continue;
        draw(column, row, cell);
        shown_[index] = cell;
      }
    }
    known_ = true;
  }

  // After a resize or a run of another program nothing on the terminal can be trusted.
  void Forget() { known_ = false; }

 private:
  std::array<Cell, kColumns * kRows> shown_{};
  bool known_ = false;
};

}  // namespace platform
