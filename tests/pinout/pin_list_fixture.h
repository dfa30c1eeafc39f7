#pragma once
// A fresh screen, scripted keys and a record for the screens with a pin list, keeping the
// screen as it stood at every key read.
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "screen/screen.h"
#include "screen/ui.h"
#include "store/component_record.h"
#include "support/scripted_console.h"

namespace pin_list_testing {

struct PinListFixture {
  testing_support::ScriptedConsole console;
  screen::Ui ui{console};
  store::ComponentRecord record;
  std::vector<screen::Screen> screens;  // screens[i]: the screen while key code i was read

  PinListFixture() {
    console.onRead = [this] { screens.push_back(ui.screen); };
  }

  // Labels "Label 1", "Label 2" ... for pins 1..70, so every list row tells its pin.
  void Load(std::string_view package, int pins) {
    record.Package = package;
    record.PinCount = static_cast<std::int16_t>(pins);
    for (int pin = 1; pin <= store::kPinLabelCapacity; ++pin) record.PinLabels[pin] = "Label " + std::to_string(pin);
  }
};

// Columns from..to of a row, in UTF-8.
inline std::string Columns(const screen::Screen& screen, int row, int from, int to) {
  return platform::Cp437ToUtf8(screen.RowCp437(row).substr(static_cast<std::size_t>(from - 1),
                                                           static_cast<std::size_t>(to - from + 1)));
}

// The UTF-8 text of a CP437 literal, for comparisons with Columns.
inline std::string Utf8(std::string_view cp437) { return platform::Cp437ToUtf8(cp437); }

constexpr std::uint8_t Attr(int foreground, int background) {
  return static_cast<std::uint8_t>(background * 16 + foreground);
}

}  // namespace pin_list_testing
