// The symbol boxes of the function overview: amplifiers, one-input buffers and gates.
#include <string>

#include "sheets/function_overview.h"

namespace sheets {
namespace {

constexpr std::string_view kBoxBottom = "       └──────┘"_cp;
constexpr std::string_view kInputLead = "─────┤      │"_cp;
// Gates up to this many inputs get a numbered row between two inputs; more are drawn
// compactly, one row per input; more still get no box.
constexpr int kMostSpacedInputs = 8;
constexpr int kMostCompactInputs = 17;

std::string PartCaption(std::string_view top, int part) {
  return std::string(top) + std::to_string(part);
}

std::string Joined(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string line(a);
  line.append(b);
  line.append(c);
  return line;
}

std::string_view In(const PartPins& pins, int i) {
  return pins.InputPins[static_cast<std::size_t>(i)];
}
std::string_view Out(const PartPins& pins) {
  return pins.OutputPins[0];
}

void DrawAmplifier(screen::Ui& ui, int x, int y, int part, const PartPins& pins) {
  WriteInsideOverview(ui, x, y, PartCaption("       ┌──────┐  PART"_cp, part));
  WriteInsideOverview(ui, x, y + 1, Joined(In(pins, 0), "─────┤-  Voo│"_cp));
  WriteInsideOverview(ui, x, y + 2, Joined("       │     +├─────"_cp, Out(pins)));
  WriteInsideOverview(ui, x, y + 3, Joined(In(pins, 1), "─────┤+     │"_cp));
  WriteInsideOverview(ui, x, y + 4, kBoxBottom);
}

void DrawOneInputBox(screen::Ui& ui, int x, int y, int part, const PartPins& pins) {
  WriteInsideOverview(ui, x, y, PartCaption("       ┌──────┐  PART"_cp, part));
  WriteInsideOverview(ui, x, y + 1, "    In │    1 │  Out"_cp);
  WriteInsideOverview(ui, x, y + 2, Joined(In(pins, 0), "─────┤      ├─────"_cp, Out(pins)));
  WriteInsideOverview(ui, x, y + 3, "       │      │"_cp);
  WriteInsideOverview(ui, x, y + 4, kBoxBottom);
}

// The first two inputs and the output; the rows below them depend on the input count.
void DrawGateHead(screen::Ui& ui, int x, int y, int part, const PartPins& pins) {
  WriteInsideOverview(ui, x, y, PartCaption("   In 0┌──────┐  PART"_cp, part));
  WriteInsideOverview(ui, x, y + 1, Joined(In(pins, 0), "─────┤    & │  Out"_cp));
  WriteInsideOverview(ui, x, y + 2, Joined("   In 1│      ├─────"_cp, Out(pins)));
  WriteInsideOverview(ui, x, y + 3, Joined(In(pins, 1), kInputLead));
}

void DrawSpacedGate(screen::Ui& ui, int x, int y, int inputs, int part, const PartPins& pins) {
  DrawGateHead(ui, x, y, part, pins);
  for (int j = 1; j <= inputs - 2; ++j) {
    WriteInsideOverview(ui, x, y + 2 + 2 * j,
                        Joined("   In", TwoCharacterNumber(j + 1), "│      │"_cp));
    WriteInsideOverview(ui, x, y + 3 + 2 * j, Joined(In(pins, j + 1), kInputLead));
  }
  WriteInsideOverview(ui, x, y + 2 * inputs, kBoxBottom);
}

void DrawCompactGate(screen::Ui& ui, int x, int y, int inputs, int part, const PartPins& pins) {
  DrawGateHead(ui, x, y, part, pins);
  for (int j = 1; j <= inputs - 2; ++j)
    WriteInsideOverview(ui, x, y + 3 + j, Joined(In(pins, j + 1), kInputLead));
  WriteInsideOverview(ui, x, y + inputs + 2, kBoxBottom);
}

// The function sign replaces the blank and "&" of the box's second row.
std::string_view FunctionSign(int category) {
  switch (category) {
    case 5:
    case 6:
      return "≥1"_cp;
    case 7:
      return " =";
    case 8:
      return "=1";
    default:
      return {};
  }
}

bool InvertsOutput(int category) {
  return category == 1 || category == 3 || category == 5;
}

void DrawMarks(screen::Ui& ui, int x, int y, int category, bool schmittMark) {
  if (InvertsOutput(category)) WriteInsideOverview(ui, x + 14, y + 2, "│O"_cp);
  WriteInsideOverview(ui, x + 11, y + 1, FunctionSign(category));
  if (schmittMark) {
    WriteInsideOverview(ui, x + 8, y + 1, "┌┬"_cp);
    WriteInsideOverview(ui, x + 8, y + 2, "┴┘"_cp);
  }
}

}  // namespace

void DrawPartSymbol(screen::Ui& ui, int x, int y, int category, int inputs, int part,
                    const PartPins& pins, bool schmittMark) {
  if (category == kAmplifierCategory) {
    DrawAmplifier(ui, x, y, part, pins);
    return;
  }
  if (inputs == 1 && (category == 1 || category == 2)) {
    DrawOneInputBox(ui, x, y, part, pins);
  } else if (category >= 3 && inputs >= 2 && inputs <= kMostSpacedInputs) {
    DrawSpacedGate(ui, x, y, inputs, part, pins);
  } else if (category >= 3 && inputs > kMostSpacedInputs && inputs <= kMostCompactInputs) {
    DrawCompactGate(ui, x, y, inputs, part, pins);
  }
  if (category >= 1 && category <= 8) DrawMarks(ui, x, y, category, schmittMark);
}

}  // namespace sheets
