#pragma once
// The picture the terminal shows: 80x25 cells of CP437 character and PC attribute
// (background x 16 + foreground, bit 7 blinking), the cursor and its shape.
#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { Off, Edit, Normal };

struct CellImage {
  std::array<Cell, kColumns * kRows> cells{};
  int cursorColumn = 1;  // 1..80
  int cursorRow = 1;     // 1..25
  CursorShape cursorShape = CursorShape::Normal;
};

}  // namespace platform
