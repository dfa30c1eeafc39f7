#pragma once
// How a PC cell attribute looks on a terminal with a given number of colours.
#include <cstdint>

namespace platform {

// Monochrome: no colours at all, or NO_COLOR set. Eight: the ANSI colours only, bright
// foregrounds shown bold. Sixteen: all 16 PC colours as foregrounds.
enum class ColourTier { Monochrome, Eight, Sixteen };

struct CellLook {
  int pair = 0;        // colour pair number; pair 0 is the terminal's white on black
  int foreground = 7;  // ANSI colour numbers of the pair
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The ANSI number of a PC colour 0..15: the PC has blue in bit 0 and red in bit 2,
// ANSI the other way round.
constexpr int AnsiColour(int pcColour) {
  return (pcColour & 0b1010) | (pcColour & 1) << 2 | (pcColour & 4) >> 2;
}

// Number of foreground colours a tier uses in its pairs (backgrounds are always 8).
constexpr int ForegroundCount(ColourTier tier) {
  return tier == ColourTier::Sixteen ? 16 : 8;
}

// The pair for ANSI foreground and background. Pair 0 cannot be redefined and shows white
// on black, so white on black takes pair 0 and black on black the number it would have had.
int PairNumber(int ansiForeground, int ansiBackground, ColourTier tier);

CellLook RenderAttribute(std::uint8_t attribute, ColourTier tier);

}  // namespace platform
