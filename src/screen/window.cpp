#include <array>

#include "screen/kit.h"

namespace screen {

namespace {

struct FrameCharacters {
  std::uint8_t horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
};

// Indexed by FrameKind; NoFrame has no characters.
constexpr std::array<FrameCharacters, 3> kFrames = {{
    {},
    {196, 179, 218, 191, 192, 217},  // ─ │ ┌ ┐ └ ┘
    {205, 186, 201, 187, 200, 188},  // ═ ║ ╔ ╗ ╚ ╝
}};

// The buffer keeps one cell spare: the cells in use never exceed 7999.
constexpr int kUsableSaveCells = SaveBuffer::kCapacity - 1;

bool InRange(int value, int last) {
  return value >= 1 && value <= last;
}

// A reversed rectangle would draw corners on cells it never saved, so it counts as out of
// range like a coordinate off the screen.
bool RectangleValid(int x1, int y1, int x2, int y2) {
  return InRange(x1, kColumns) && InRange(x2, kColumns) && InRange(y1, kRows) &&
         InRange(y2, kRows) && x1 <= x2 && y1 <= y2;
}

void SaveAndBlank(Ui& ui, std::uint8_t interior, int x1, int y1, int x2, int y2) {
  for (int row = y1; row <= y2; ++row) {
    for (int column = x1; column <= x2; ++column) {
      Cell& cell = ui.screen.At(column, row);
      ui.Saved.cells[static_cast<std::size_t>(ui.Saved.count++)] = cell;
      cell = Cell{' ', interior};
    }
  }
}

// Sides first, corners last, so a one-cell window shows the bottom-right corner.
void DrawFrame(Ui& ui, const FrameCharacters& frame, std::uint8_t attribute, int x1, int y1, int x2,
               int y2) {
  for (int column = x1 + 1; column <= x2 - 1; ++column) {
    ui.screen.At(column, y1) = Cell{frame.horizontal, attribute};
    ui.screen.At(column, y2) = Cell{frame.horizontal, attribute};
  }
  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    ui.screen.At(x1, row) = Cell{frame.vertical, attribute};
    ui.screen.At(x2, row) = Cell{frame.vertical, attribute};
  }
  ui.screen.At(x1, y1) = Cell{frame.topLeft, attribute};
  ui.screen.At(x2, y1) = Cell{frame.topRight, attribute};
  ui.screen.At(x1, y2) = Cell{frame.bottomLeft, attribute};
  ui.screen.At(x2, y2) = Cell{frame.bottomRight, attribute};
}

}  // namespace

std::uint8_t OpenWindow(Ui& ui, std::uint8_t kind, ColourWord interior, ColourWord frame, int x1,
                        int y1, int x2, int y2) {
  if (!RectangleValid(x1, y1, x2, y2)) return kWindowOutOfRange;
  const int size = (x2 - x1 + 1) * (y2 - y1 + 1);
  if (kUsableSaveCells - ui.Saved.count < size) return kWindowNoRoom;
  if (ui.Windows.count == WindowStack::kCapacity) return kWindowRefused;

  ui.Windows.entries[static_cast<std::size_t>(ui.Windows.count++)] =
      WindowRect{static_cast<std::uint8_t>(x1 - 1), static_cast<std::uint8_t>(y1 - 1),
                 static_cast<std::uint8_t>(x2 - 1), static_cast<std::uint8_t>(y2 - 1)};
  SaveAndBlank(ui, AttributeOf(interior), x1, y1, x2, y2);
  if (kind == SingleFrame || kind == DoubleFrame)
    DrawFrame(ui, kFrames[kind], AttributeOf(frame), x1, y1, x2, y2);
  return kWindowOpened;
}

void CloseWindow(Ui& ui) {
  if (ui.Windows.count == 0) return;
  const WindowRect& rect = ui.Windows.entries[static_cast<std::size_t>(--ui.Windows.count)];
  // The exact reverse of the save order, so every cell gets its own contents back.
  for (int row = rect.bottom + 1; row >= rect.top + 1; --row) {
    for (int column = rect.right + 1; column >= rect.left + 1; --column) {
      ui.screen.At(column, row) = ui.Saved.cells[static_cast<std::size_t>(--ui.Saved.count)];
    }
  }
}

}  // namespace screen
