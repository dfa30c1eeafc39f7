#pragma once
// Reading a KiCad 6 symbol library (.kicad_sym): the symbols in file order with what the
// importer needs of them: name, parent, properties and pins. Graphics are passed over.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace import {

enum class PinType {
  Input,
  Output,
  Bidirectional,
  TriState,
  Passive,
  Free,
  Unspecified,
  PowerIn,
  PowerOut,
  OpenCollector,
  OpenEmitter,
  NoConnect,
  Unknown,
};

struct SymbolPin {
  std::string number;  // empty when the pin has none
  std::string name;    // as written, "~" for an unnamed pin
  PinType type = PinType::Unknown;
  int unit = 0;       // 0: the pin belongs to every unit
  int bodyStyle = 0;  // 0: both body styles, 1 normal, 2 De Morgan alternate
  bool hidden = false;
};

struct Symbol {
  std::string name;
  std::string extends;  // the parent of a derived symbol, else empty
  std::string footprint;
  std::string description;
  std::string footprintFilters;  // blank-separated patterns
  std::vector<SymbolPin> pins;
  // A unit or body-style number in a unit's name that could not be read; such a
  // symbol's pins cannot be told apart by unit.
  bool unreadableUnit = false;
};

struct ReadError {
  std::size_t line = 0;
  std::string message;
};

// Reads every symbol of the text, handing each to onSymbol in file order, and stops at
// the first fault of the text, which it returns. Safe on any bytes.
std::optional<ReadError> ReadSymbolLibrary(std::string_view text,
                                           const std::function<void(Symbol&)>& onSymbol);

PinType PinTypeOf(std::string_view word);

}  // namespace import
