#pragma once
// The pictures of the transistor, diode and regulator packages: each drawing is a list of
// lines written into a window 41 columns wide whose left edge is column L, plus the rows
// of its pin lines.
#include <span>
#include <string_view>

#include "screen/colours.h"

namespace pinout {

// Width of the designation the drawings show (as ExtractDesignation returns it).
inline constexpr int kDesignationWidth = 11;
// Columns of the window's inside, counted from L: L + 1 to L + 39.
inline constexpr int kInnerWidth = 39;
// Most drawings start at column L + 4; headings of a second view at L + 1.
inline constexpr int kDrawingOffset = 4;
inline constexpr int kHeadingOffset = 1;

// One line of a drawing, written from column L + offset on its row: the text, then when
// `designation` holds the designation and `afterDesignation`, then when `packageLabel`
// holds the package label. A line with onlyWithPins > 0 is drawn only for that PinCount.
struct DrawingLine {
  int row = 0;
  int offset = kDrawingOffset;
  screen::Bilingual text;
  bool designation = false;
  std::string_view afterDesignation;
  bool packageLabel = false;
  int onlyWithPins = 0;
};

struct TransistorDrawing {
  screen::Bilingual heading;
  // The lines, in the order they are written (a later line may cover part of an earlier).
  std::span<const DrawingLine> lines;
  // Pin line k stands on row firstPinRow + k - 1, for k = 1 to pinLines, and for one pin
  // more when PinCount is morePinsWith.
  int firstPinRow = 21;
  int pinLines = 3;
  int morePinsWith = 0;
};

// The number of pin lines the drawing shows for a component with pinCount pins.
constexpr int PinLinesShown(const TransistorDrawing& drawing, int pinCount) {
  return drawing.pinLines + (drawing.morePinsWith > 0 && pinCount == drawing.morePinsWith ? 1 : 0);
}

// The drawing whose package test holds for package (and pinCount), or none.
const TransistorDrawing* FindTransistorDrawing(std::string_view package, int pinCount);

}  // namespace pinout
