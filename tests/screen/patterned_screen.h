#pragma once
// A screen where every cell differs from its neighbours in character and attribute, so a
// restore that puts back the wrong cell, or only half of it, shows up.
#include "screen/screen.h"

namespace testing_support {

inline void FillWithPattern(screen::Screen& screen) {
  for (int index = 0; index < platform::kColumns * platform::kRows; ++index) {
    screen.AtIndex(index) = platform::Cell{static_cast<std::uint8_t>('!' + index % 90),
                                           static_cast<std::uint8_t>(index * 7 % 256)};
  }
}

}  // namespace testing_support
