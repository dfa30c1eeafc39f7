#pragma once
// Key "4": the pinout drawing that the package name calls for.
#include <array>
#include <cstdint>
#include <string_view>

#include "screen/ui.h"
#include "store/session.h"

namespace shell {

enum class PinoutDrawing : std::uint8_t { MetalCan, Transistor, DualInLine, SingleInLine };

// The drawings of a package in the order they are shown: one at most from each of the
// three groups (metal can or transistor, dual in line, single in line).
struct PinoutDrawings {
  std::array<PinoutDrawing, 3> items{};
  int count = 0;
  const PinoutDrawing* begin() const { return items.data(); }
  const PinoutDrawing* end() const { return items.data() + count; }
};

PinoutDrawings ChoosePinoutDrawings(std::string_view package);

// Error 3 without a component; otherwise each drawing of its package in viewing mode.
void ShowPinoutCommand(screen::Ui& ui, store::Session& session);
// The edit dialogue's pinout step: each drawing of the package as its label editor, the
// transistor's in one window at column 1 that is closed afterwards; "?" opens none.
void EditPinouts(screen::Ui& ui, store::Session& session);

}  // namespace shell
