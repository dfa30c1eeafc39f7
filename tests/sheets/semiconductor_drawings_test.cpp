#include "sheets/semiconductor_drawings.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

std::string Utf8(std::string_view cp437) {
  return platform::Cp437ToUtf8(cp437);
}

struct DrawingCase {
  std::string_view functionLine;
  std::string_view firstRow;
  std::string_view fourthRow;
};

TEST(SemiconductorDrawings, ChosenByABlankAndTheFirstFiveCharactersOfTheFunction) {
  const DrawingCase cases[] = {
      {" NPN-Transistor ", " COLLECTOR  B    EMITTER    ", " Ic  ▒▒▒▒▒█████▒▒▒▒▒        "},
      {" PNP-Transistor ", " COLLECTOR  B    EMITTER    ", " Ic  █████▒▒▒▒▒█████        "},
      {" THYRISTOR ", " ANODE             KATHODE  ", " I  █████▒▒▒▒▒█████▒▒▒▒▒    "},
      {" TRIAC ", "                            ", " >─┬█████▒▒▒▒▒GATE█▒▒▒▒▒┬── "},
      {" DIODE ", " ANODE      KATHODE         ", " I   █████▒▒▒▒▒             "},
      {" Z-DIODE 5V1 ", " ANODE      KATHODE         ", " I   █████▒▒▒▒▒             "},
      {" MOS-P-FET ", " DRAIN      │GATE SOURCE    ", " I   █████▒▒N▒▒█████        "},
      {" FET-P ", " DRAIN      │GATE SOURCE    ", " I   █████▒▒N▒▒█████        "},
      {" MOS-N-FET ", " DRAIN      │GATE SOURCE    ", " I   ▒▒▒▒▒██P██▒▒▒▒▒        "},
      {" FET-N ", " DRAIN      │GATE SOURCE    ", " I   ▒▒▒▒▒██P██▒▒▒▒▒        "},
      {" UJT-P ", " B2                   B1    ", "     █████▒▒N▒▒█████        "},
      {" UJT-N ", " B2                   B1    ", "     ▒▒▒▒▒██P██▒▒▒▒▒        "},
  };
  for (const DrawingCase& c : cases) {
    const sheets::SemiconductorDrawing* drawing = sheets::FindSemiconductorDrawing(c.functionLine);
    ASSERT_NE(drawing, nullptr) << c.functionLine;
    EXPECT_EQ(Utf8(drawing->rows[0]), c.firstRow) << c.functionLine;
    EXPECT_EQ(Utf8(drawing->rows[3]), c.fourthRow) << c.functionLine;
  }
}

TEST(SemiconductorDrawings, OtherFunctionsDrawNothing) {
  for (std::string_view line :
       {"'NPN-Transistor'", " npn-Transistor", " NPN", "", " DIAC ", " Z-DI", " UJT"}) {
    EXPECT_EQ(sheets::FindSemiconductorDrawing(line), nullptr) << line;
  }
}

TEST(SemiconductorDrawings, TheTriacDrawingRowByRow) {
  const sheets::SemiconductorDrawing* drawing = sheets::FindSemiconductorDrawing(" TRIAC");
  ASSERT_NE(drawing, nullptr);
  const std::string_view expected[] = {
      "                            ", "    █████▒▒▒▒▒█████▒▒▒▒▒    ",
      " A1 ██P██▒▒N▒▒██P██▒▒N▒▒ A2 ", " >─┬█████▒▒▒▒▒GATE█▒▒▒▒▒┬── ",
      " I └▒▒▒▒▒█████GATE▒█████┘   ", "    ▒▒N▒▒██P██▒▒N▒▒██P██    ",
      "    ▒▒▒▒▒█████▒▒▒▒▒█████    ",
  };
  for (int row = 0; row < sheets::kDrawingRows; ++row) {
    EXPECT_EQ(Utf8(drawing->rows[static_cast<std::size_t>(row)]), expected[row]) << row + 1;
  }
}

}  // namespace
