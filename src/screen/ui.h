#pragma once
// The text-screen kit's context: the cell screen, the machine behind it, and the kit's
// fixed state (display kind, window stack, save buffer, highlight). One instance lives
// for the whole run; every screen function receives it.
#include <array>
#include <cstdint>

#include "platform/console.h"
#include "screen/screen.h"

namespace screen {

// A window rectangle, 0-based as the stack holds it.
struct WindowRect {
  std::uint8_t left = 0, top = 0, right = 0, bottom = 0;
};

struct WindowStack {
  static constexpr int kCapacity = 5;
  std::array<WindowRect, kCapacity> entries{};
  int count = 0;
};

struct SaveBuffer {
  static constexpr int kCapacity = 8000;
  std::array<Cell, kCapacity> cells{};
  int count = 0;
};

struct HighlightState {
  bool active = false;
  std::uint8_t column = 0, row = 0;  // 0-based
  std::uint8_t length = 0;
  std::array<std::uint8_t, 80> savedAttributes{};
};

class Ui {
 public:
  explicit Ui(platform::Console& console) : console(console) {}
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  Screen screen;
  platform::Console& console;

  int DisplayKind = 1;  // 0 monochrome, 1 colour
  WindowStack Windows;
  SaveBuffer Saved;
  HighlightState Highlighted;
};

}  // namespace screen
