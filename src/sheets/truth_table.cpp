// The truth table of one part: every input combination up to four inputs, an excerpt with
// three dotted rows from five inputs on, none from fourteen.
#include <array>
#include <string>

#include "sheets/function_overview.h"

namespace sheets {
namespace {

constexpr int kMostInputs = 13;
// Inputs shown one column each; from the excerpt's wide form on, the higher ones share one.
constexpr int kMostColumnsInputs = 5;
// The excerpt: the lowest ten combinations, three dotted rows, the highest three.
constexpr int kExcerptLowRows = 10;
constexpr int kExcerptDottedRows = 3;
constexpr int kExcerptRows = 16;

// The output column, one character per table row, for categories 3..8.
struct GatePatterns {
  std::string_view two, three, four, excerpt;
};
constexpr std::array<GatePatterns, 6> kGatePatterns = {{
    {"1110", "11111110", "1111111111111110", "1111111111...110"},  // NAND
    {"0001", "00000001", "0000000000000001", "0000000000...001"},  // AND
    {"1000", "10000000", "1000000000000000", "1000000000...000"},  // NOR
    {"0111", "01111111", "0111111111111111", "0111111111...111"},  // OR
    {"1001", "10000001", "1000000000000001", "1000000000...001"},  // EXNOR
    {"0110", "01111110", "0111111111111110", "0111111111...110"},  // EXOR
}};
constexpr std::string_view kInverterPattern = "10";
constexpr std::string_view kDriverPattern = "01";

// An empty pattern leaves the output column blank.
std::string_view PatternOf(int category, int inputs) {
  if (inputs == 1) {
    if (category == 1) return kInverterPattern;
    if (category == 2) return kDriverPattern;
    return {};
  }
  if (category < 3 || category > 8) return {};
  const GatePatterns& patterns = kGatePatterns[static_cast<std::size_t>(category - 3)];
  switch (inputs) {
    case 2:
      return patterns.two;
    case 3:
      return patterns.three;
    case 4:
      return patterns.four;
    default:
      return patterns.excerpt;
  }
}

char OutputOf(std::string_view pattern, int row) {
  const unsigned char c = text::CharAt(pattern, row);
  return c == 0 ? ' ' : static_cast<char>(c);
}

int RowCount(int inputs) {
  return inputs <= 4 ? 1 << inputs : kExcerptRows;
}

bool IsDottedRow(int inputs, int row) {
  return inputs > 4 && row > kExcerptLowRows && row <= kExcerptLowRows + kExcerptDottedRows;
}

// The input combination of table row r (from 1), counting from all inputs 0.
unsigned CombinationOf(int inputs, int row) {
  if (inputs <= 4 || row <= kExcerptLowRows) return static_cast<unsigned>(row - 1);
  return (1u << inputs) - static_cast<unsigned>(kExcerptRows - row + 1);
}

char Bit(unsigned combination, int input) {
  return (combination >> input) & 1u ? '1' : '0';
}

// One column per input, In n-1 on the left.
std::string ColumnsRow(int inputs, int row, char output) {
  const bool dotted = IsDottedRow(inputs, row);
  const unsigned combination = CombinationOf(inputs, row);
  std::string line = inputs == 2 ? "     " : "";
  for (int input = inputs - 1; input >= 0; --input) {
    line += "  ";
    line += dotted ? '.' : Bit(combination, input);
    line += "   │"_cp.view();
  }
  return line + "  " + output;
}

// The higher inputs share the first column; In 3..In 0 have one each.
std::string SharedColumnRow(int inputs, int row, char output) {
  const bool dotted = IsDottedRow(inputs, row);
  const unsigned combination = CombinationOf(inputs, row);
  std::string line = " ";
  line += dotted ? '.' : Bit(combination, inputs - 1);
  line += "   .. │"_cp.view();
  for (int input = 3; input >= 0; --input) {
    line += ' ';
    line += dotted ? '.' : Bit(combination, input);
    line += "  │"_cp.view();
  }
  return line + "  " + output;
}

void DrawOneInputTable(screen::Ui& ui, int x, int y, std::string_view pattern) {
  WriteInsideOverview(ui, x, y + 3, "        In  │ Out"_cp);
  WriteInsideOverview(ui, x, y + 4, "     ───────┼─────"_cp);
  for (int row = 1; row <= 2; ++row) {
    std::string line(row == 1 ? "        0   │  "_cp : "        1   │  "_cp);
    WriteInsideOverview(ui, x, y + 4 + row, line + OutputOf(pattern, row));
  }
}

void DrawColumnsHeading(screen::Ui& ui, int x, int y, int inputs) {
  std::string heading = inputs == 2 ? "     " : "";
  std::string rule = heading;
  for (int input = inputs - 1; input >= 0; --input) {
    heading += " In " + std::to_string(input) + " ";
    heading += "│"_cp.view();
    rule += "──────┼"_cp.view();
  }
  WriteInsideOverview(ui, x, y, heading + " Out");
  rule += "─────"_cp.view();
  WriteInsideOverview(ui, x, y + 1, rule);
}

void DrawSharedColumnHeading(screen::Ui& ui, int x, int y, int inputs) {
  std::string heading = "In" + TwoCharacterNumber(inputs - 1);
  heading += "    │In 3│In 2│In 1│In 0│ Out"_cp.view();
  WriteInsideOverview(ui, x, y, heading);
  WriteInsideOverview(ui, x, y + 1, "──── .. ┼────┼────┼────┼────┼────"_cp);
}

}  // namespace

void DrawTruthTable(screen::Ui& ui, int x, int y, int category, int inputs) {
  if (category < 1 || category > 8 || inputs < 1 || inputs > kMostInputs) return;
  const std::string_view pattern = PatternOf(category, inputs);
  if (inputs == 1) {
    DrawOneInputTable(ui, x, y, pattern);
    return;
  }
  // Two inputs stand three rows lower than more, under the same column.
  const int headingRow = inputs == 2 ? y + 3 : y;
  const bool sharedColumn = inputs > kMostColumnsInputs;
  if (sharedColumn) {
    DrawSharedColumnHeading(ui, x, headingRow, inputs);
  } else {
    DrawColumnsHeading(ui, x, headingRow, inputs);
  }
  for (int row = 1; row <= RowCount(inputs); ++row) {
    const char output = OutputOf(pattern, row);
    WriteInsideOverview(
        ui, x, headingRow + 1 + row,
        sharedColumn ? SharedColumnRow(inputs, row, output) : ColumnsRow(inputs, row, output));
  }
}

}  // namespace sheets
