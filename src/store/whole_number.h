#pragma once
// Reading the numbers of library lines and typed designations.
#include <cstdint>
#include <optional>
#include <string_view>

namespace store {

// A whole decimal number: leading blanks, an optional sign, then digits and nothing
// else. Anything else is no number. Values far beyond any field stop growing at a
// large bound instead of overflowing.
constexpr std::optional<std::int64_t> ReadWholeNumber(std::string_view s) {
  constexpr std::int64_t kBound = 1'000'000'000;
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    value = value >= kBound ? kBound : value * 10 + (s[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace store
