#include "platform/cell_rendering.h"

namespace platform {
namespace {

constexpr int kBrightBit = 0x08;
constexpr int kBlinkBit = 0x80;
constexpr int kLightGrey = 7;
constexpr int kWhiteOnBlackPair = 7;  // 0 x foregrounds + ANSI white

CellLook RenderMonochrome(std::uint8_t attribute) {
  const int background = (attribute >> 4) & 7;
  CellLook look;
  look.bold = (attribute & kBrightBit) != 0;
  look.reverse = background == kLightGrey;
  look.blink = (attribute & kBlinkBit) != 0;
  return look;
}

}  // namespace

int PairNumber(int ansiForeground, int ansiBackground, ColourTier tier) {
  const int number = ansiBackground * ForegroundCount(tier) + ansiForeground;
  if (number == kWhiteOnBlackPair) return 0;
  if (number == 0) return kWhiteOnBlackPair;
  return number;
}

CellLook RenderAttribute(std::uint8_t attribute, ColourTier tier) {
  if (tier == ColourTier::Monochrome) return RenderMonochrome(attribute);
  const int pcForeground = attribute & 0x0F;
  const int pcBackground = (attribute >> 4) & 7;
  CellLook look;
  look.foreground = AnsiColour(tier == ColourTier::Sixteen ? pcForeground : pcForeground & 7);
  look.background = AnsiColour(pcBackground);
  look.pair = PairNumber(look.foreground, look.background, tier);
  look.bold = tier == ColourTier::Eight && (pcForeground & kBrightBit) != 0;
  look.blink = (attribute & kBlinkBit) != 0;
  return look;
}

}  // namespace platform
