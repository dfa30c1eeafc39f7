#include "screen/map_function_key.h"

#include <array>

#include "screen/kit.h"

namespace screen {
namespace {

// Digits of F1..F10, in scan-code order.
constexpr std::array<char, 10> kFunctionKeyDigits = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};

}  // namespace

char MapFunctionKey(screen::Ui& ui, char key) {
  if (static_cast<std::uint8_t>(key) != platform::key::kExtended) return key;
  const std::uint8_t scanCode = ReadKeyCode(ui);
  if (scanCode >= platform::scan::kF1 && scanCode <= platform::scan::kF10) {
    return kFunctionKeyDigits[scanCode - platform::scan::kF1];
  }
  return static_cast<char>(scanCode);
}

}  // namespace screen
