#pragma once
// What a KiCad symbol becomes in the data book: its designation, function line, package,
// parts and pin labels, written as the shipped libraries write theirs. A symbol that
// cannot be mapped with certainty is skipped with its reason.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/symbol_library.h"

namespace import {

enum class SkipReason {
  NoDrawnPackage,
  PinCountUnfit,
  PinsBeyondFootprint,
  PinNumbers,
  PinConflict,
  UnitUnreadable,
  TooManyParts,
  DiodePins,
  UnknownParent,
  NameUnusable,
  HeldByLibrary,
  ImportedTwice,
};
inline constexpr int kSkipReasonCount = 12;
std::string_view SkipReasonText(SkipReason reason);

// The part of a symbol the pinout is made from; a derived symbol has its parent's pins.
struct SymbolShape {
  std::span<const SymbolPin> pins;
  std::string_view footprint;
  std::string_view footprintFilters;
  bool unreadableUnit = false;
};

// A record's package, parts and pins; labels in CP437, entry k for pin k + 1.
struct Pinout {
  std::string package;
  int pinCount = 0;
  int parts = 1;
  std::vector<std::string> labels;
  bool operator==(const Pinout&) const = default;
};

struct PinoutResult {
  std::optional<Pinout> pinout;
  SkipReason reason = SkipReason::NoDrawnPackage;
};

PinoutResult MapPinout(const SymbolShape& shape);

// The function line: an apostrophe, the description in capitals cut to fit, and the
// closing apostrophe the editors write.
std::string FunctionLineOf(std::string_view description);

// The designation of a symbol name: without a package suffix the library adds
// (LM317_TO-220 is an LM317), in CP437. Nothing when it is empty or too long for a
// designation line.
std::optional<std::string> DesignationOf(std::string_view symbolName);

}  // namespace import
