#include <algorithm>

#include "screen/kit.h"

namespace screen {

namespace {

constexpr int kCellCount = kColumns * kRows;

int FirstIndex(const HighlightState& state) {
  return state.row * kColumns + state.column;
}

}  // namespace

void Highlight(Ui& ui, int x, int y, int length, ColourWord colour) {
  if (x < 1 || x > kColumns || y < 1 || y > kRows || length < 1 || length > kColumns) return;
  Unhighlight(ui);
  HighlightState& state = ui.Highlighted;
  state.column = static_cast<std::uint8_t>(x - 1);
  state.row = static_cast<std::uint8_t>(y - 1);
  // A run past column 80 goes on in the next row's cells, but never past the last cell.
  state.length = static_cast<std::uint8_t>(std::min(length, kCellCount - FirstIndex(state)));
  const std::uint8_t attribute = AttributeOf(colour);
  for (int i = 0; i < state.length; ++i) {
    Cell& cell = ui.screen.AtIndex(FirstIndex(state) + i);
    state.savedAttributes[static_cast<std::size_t>(i)] = cell.attribute;
    cell.attribute = attribute;
  }
  state.active = true;
}

void Unhighlight(Ui& ui) {
  HighlightState& state = ui.Highlighted;
  if (state.active) {
    for (int i = 0; i < state.length; ++i) {
      ui.screen.AtIndex(FirstIndex(state) + i).attribute =
          state.savedAttributes[static_cast<std::size_t>(i)];
    }
  }
  state.active = false;
}

}  // namespace screen
