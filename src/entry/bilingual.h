#pragma once
// A text in both languages, chosen at the moment of drawing.
#include <string_view>

namespace entry {

struct Bilingual {
  std::string_view german;
  std::string_view english;
  constexpr std::string_view In(bool inGerman) const { return inGerman ? german : english; }
};

}  // namespace entry
