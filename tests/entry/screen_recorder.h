#pragma once
// Helpers for the entry screens' tests: a scripted console that keeps a copy of the
// screen at every key read, so a test can look at what the user saw while a screen
// waited, and a busy pattern to put under a screen to check that it is restored.
#include <gtest/gtest.h>

#include <vector>

#include "platform/cells.h"
#include "screen/screen.h"
#include "screen/ui.h"
#include "support/scripted_console.h"

namespace entry_testing {

class RecordingConsole : public testing_support::ScriptedConsole {
 public:
  void Watch(const screen::Screen& screen) {
    onRead = [this, &screen] { seen.push_back(screen); };
  }
  std::vector<screen::Screen> seen;  // the screen at each read, in order
};

// Every cell a different character and attribute, so a restore that misses a cell shows.
inline void FillWithPattern(screen::Screen& screen) {
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      screen.At(column, row) =
          platform::Cell{static_cast<std::uint8_t>('A' + (column + row) % 26),
                         static_cast<std::uint8_t>((column * 7 + row * 3) % 256)};
    }
  }
}

// A modal screen gives back every cell it covered, ends in normal colours and leaves no
// window open.
inline void ExpectScreenRestored(const screen::Ui& ui, const screen::Screen& before) {
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      ASSERT_EQ(ui.screen.At(column, row), before.At(column, row)) << column << "," << row;
    }
  }
  EXPECT_EQ(ui.screen.Foreground(), 7);
  EXPECT_EQ(ui.screen.Background(), 0);
  EXPECT_EQ(ui.Windows.count, 0);
}

}  // namespace entry_testing

namespace entry_testing {

// Characters of a UTF-8 text (each code point one screen cell).
inline int CellCount(std::string_view utf8) {
  int count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A row of a double-framed window over columns 1..right: the frame, `inside` written
// from column insideFrom, blanks up to the frame on column right.
inline std::string FramedRow(int right, int insideFrom, std::string_view inside) {
  std::string row = "║";
  row += std::string(static_cast<std::size_t>(insideFrom - 2), ' ');
  row += inside;
  row += std::string(static_cast<std::size_t>(right - insideFrom - CellCount(inside)), ' ');
  row += "║";
  return row;
}

}  // namespace entry_testing
