#pragma once
// Colours and two-language texts shared by the data sheet and the notes written under it.
#include <string_view>

namespace sheets {

inline constexpr int kBlack = 0, kBlue = 1, kRed = 4, kLightGrey = 7, kYellow = 14, kWhite = 15;

// A text of the program in both languages.
struct Bilingual {
  std::string_view german;
  std::string_view english;
  constexpr std::string_view In(bool inGerman) const { return inGerman ? german : english; }
};

}  // namespace sheets
