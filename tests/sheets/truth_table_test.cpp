// The truth table of one part, checked against the logic of each gate category.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "overview_rows.h"
#include "sheet_fixture.h"
#include "sheets/function_overview.h"

namespace {

using sheets_testing::RowOf;
using sheets_testing::SheetFixture;

constexpr int kX = 3, kY = 2;

// The output a gate of the category gives for its inputs.
char GateOutput(int category, const std::vector<int>& inputs) {
  const bool all = std::ranges::all_of(inputs, [](int v) { return v == 1; });
  const bool any = std::ranges::any_of(inputs, [](int v) { return v == 1; });
  const bool equal = std::ranges::all_of(inputs, [&](int v) { return v == inputs.front(); });
  bool out = false;
  switch (category) {
    case 3:
      out = !all;
      break;
    case 4:
      out = all;
      break;
    case 5:
      out = !any;
      break;
    case 6:
      out = any;
      break;
    case 7:
      out = equal;
      break;
    case 8:
      out = !equal;
      break;
  }
  return out ? '1' : '0';
}

// The cells of a table row between its column rules, each with its blanks taken off.
std::vector<std::string> Cells(std::string row) {
  std::vector<std::string> cells;
  const std::string rule = "│";
  std::size_t from = 0;
  while (true) {
    const std::size_t at = row.find(rule, from);
    std::string cell = row.substr(from, at == std::string::npos ? std::string::npos : at - from);
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
    if (at == std::string::npos) return cells;
    from = at + rule.size();
  }
}

// The rows the table shows, by the combination of inputs they stand for (-1 dotted).
std::vector<long> ExpectedCombinations(int n) {
  std::vector<long> rows;
  if (n <= 4) {
    for (long v = 0; v < (1L << n); ++v) rows.push_back(v);
    return rows;
  }
  for (long v = 0; v < 10; ++v) rows.push_back(v);
  rows.insert(rows.end(), {-1, -1, -1});
  for (long v = (1L << n) - 3; v < (1L << n); ++v) rows.push_back(v);
  return rows;
}

TEST(DrawTruthTable, EveryGateCategoryAndInputCountFollowsItsLogic) {
  for (int category = 3; category <= 8; ++category) {
    for (int n = 1; n <= 13; ++n) {
      SCOPED_TRACE("category " + std::to_string(category) + ", " + std::to_string(n) + " inputs");
      SheetFixture f;
      sheets::DrawTruthTable(f.ui, kX, kY, category, n);
      EXPECT_EQ(f.ui.screen.StrayWrites(), 0);
      EXPECT_EQ(f.ui.screen.Scrolls(), 0);
      // One and two inputs put the heading three rows down.
      const int firstRow = (n <= 2 ? kY + 3 : kY) + 2;
      const std::vector<long> expected = ExpectedCombinations(n);
      const int shown = static_cast<int>(expected.size());
      for (int r = 0; r < shown; ++r) {
        const std::string row = f.ui.screen.RowText(firstRow + r);
        std::vector<std::string> cells = Cells(row);
        // The cells: the inputs from the highest down, then the output.
        const std::string output = cells.back();
        cells.pop_back();
        ASSERT_FALSE(cells.empty()) << row;
        if (expected[static_cast<std::size_t>(r)] < 0) {
          for (const std::string& cell : cells) EXPECT_EQ(cell.front(), '.') << row;
          EXPECT_EQ(output, ".") << row;
          continue;
        }
        // From six inputs on, the first cell stands for all inputs above In 3.
        const bool shared = n >= 6;
        ASSERT_EQ(static_cast<int>(cells.size()), shared ? 5 : n) << row;
        std::vector<int> inputs(static_cast<std::size_t>(n));
        for (std::size_t c = 0; c < cells.size(); ++c) {
          const int value = cells[c].front() - '0';
          ASSERT_TRUE(value == 0 || value == 1) << row;
          const int input = static_cast<int>(cells.size() - 1 - c);
          if (shared && c == 0) {
            for (int high = 4; high < n; ++high) inputs[static_cast<std::size_t>(high)] = value;
          } else {
            inputs[static_cast<std::size_t>(input)] = value;
          }
        }
        long combination = 0;
        for (int i = n - 1; i >= 0; --i)
          combination = combination * 2 + inputs[static_cast<std::size_t>(i)];
        EXPECT_EQ(combination, expected[static_cast<std::size_t>(r)]) << row;
        // A gate of one input has no table output.
        EXPECT_EQ(output, n == 1 ? std::string() : std::string(1, GateOutput(category, inputs)))
            << row;
      }
      EXPECT_EQ(f.Row(firstRow + shown), "");
      EXPECT_EQ(f.Row(firstRow - 3), "");
    }
  }
}

TEST(DrawTruthTable, HeadingsByInputCount) {
  struct Case {
    int n;
    int headingRow;
    std::string_view heading, rule;
  };
  const Case cases[] = {
      {1, kY + 3, "        In  │ Out"_cp, "     ───────┼─────"_cp},
      {2, kY + 3, "      In 1 │ In 0 │ Out"_cp, "     ──────┼──────┼─────"_cp},
      {3, kY, " In 2 │ In 1 │ In 0 │ Out"_cp, "──────┼──────┼──────┼─────"_cp},
      {4, kY, " In 3 │ In 2 │ In 1 │ In 0 │ Out"_cp, "──────┼──────┼──────┼──────┼─────"_cp},
      {5, kY, " In 4 │ In 3 │ In 2 │ In 1 │ In 0 │ Out"_cp,
       "──────┼──────┼──────┼──────┼──────┼─────"_cp},
      {6, kY, "In 5    │In 3│In 2│In 1│In 0│ Out"_cp, "──── .. ┼────┼────┼────┼────┼────"_cp},
      {13, kY, "In12    │In 3│In 2│In 1│In 0│ Out"_cp, "──── .. ┼────┼────┼────┼────┼────"_cp},
  };
  for (const Case& c : cases) {
    SheetFixture f;
    sheets::DrawTruthTable(f.ui, kX, kY, 4, c.n);
    EXPECT_EQ(f.ui.screen.RowText(c.headingRow), RowOf({{kX, c.heading}}, false)) << c.n;
    EXPECT_EQ(f.ui.screen.RowText(c.headingRow + 1), RowOf({{kX, c.rule}}, false)) << c.n;
  }
}

TEST(DrawTruthTable, RowsOfTheExcerpts) {
  const struct {
    int n, row;
    std::string_view text;
  } cases[] = {
      {5, kY + 11, "  0   │  1   │  0   │  0   │  1   │  1"_cp},
      {5, kY + 12, "  .   │  .   │  .   │  .   │  .   │  ."_cp},
      {5, kY + 15, "  1   │  1   │  1   │  0   │  1   │  1"_cp},
      {9, kY + 2, " 0   .. │ 0  │ 0  │ 0  │ 0  │  1"_cp},
      {9, kY + 13, " .   .. │ .  │ .  │ .  │ .  │  ."_cp},
      {9, kY + 17, " 1   .. │ 1  │ 1  │ 1  │ 1  │  0"_cp},
  };
  for (const auto& c : cases) {
    SheetFixture f;
    sheets::DrawTruthTable(f.ui, kX, kY, 3, c.n);
    EXPECT_EQ(f.ui.screen.RowText(c.row), RowOf({{kX, c.text}}, false)) << c.n << " " << c.row;
  }
}

TEST(DrawTruthTable, InverterAndDriverOfOneInput) {
  const struct {
    int category;
    std::string_view zero, one;
  } cases[] = {{1, "        0   │  1"_cp, "        1   │  0"_cp},
               {2, "        0   │  0"_cp, "        1   │  1"_cp}};
  for (const auto& c : cases) {
    SheetFixture f;
    sheets::DrawTruthTable(f.ui, kX, kY, c.category, 1);
    EXPECT_EQ(f.ui.screen.RowText(kY + 5), RowOf({{kX, c.zero}}, false));
    EXPECT_EQ(f.ui.screen.RowText(kY + 6), RowOf({{kX, c.one}}, false));
  }
  // An inverter labelled with two inputs gets the table without outputs.
  SheetFixture f;
  sheets::DrawTruthTable(f.ui, kX, kY, 1, 2);
  EXPECT_EQ(f.ui.screen.RowText(kY + 5), RowOf({{kX, "       0   │  0   │"_cp}}, false));
}

TEST(DrawTruthTable, NothingOutsideItsCategoriesAndInputCounts) {
  const struct {
    int category, n;
  } cases[] = {{0, 2}, {20, 2}, {9, 2}, {-1, 2}, {3, 0}, {3, -4}, {3, 14}, {8, 21}};
  for (const auto& c : cases) {
    SheetFixture f;
    const screen::Screen before = f.ui.screen;
    sheets::DrawTruthTable(f.ui, kX, kY, c.category, c.n);
    EXPECT_EQ(f.ui.screen.Image().cells, before.Image().cells) << c.category << " " << c.n;
  }
}

}  // namespace
