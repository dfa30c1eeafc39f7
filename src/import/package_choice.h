#pragma once
// Which package of the data book a KiCad footprint is, so that a pinout screen can draw
// it: from the symbol's footprint, or from its footprint filters when it names none.
#include <functional>
#include <optional>
#include <string_view>

namespace import {

// How the symbol's pin numbers become the record's pins.
enum class PinOrder {
  AsNumbered,   // pin k of the symbol is pin k of the drawing
  AnodeFirst,   // axial diodes: the drawing has the anode at pin 1 and the ring at pin 2
};

struct PackageChoice {
  std::string_view package;  // the record's package: "DIL", "TO-92", ...
  int pinCount = 0;
  PinOrder order = PinOrder::AsNumbered;
};

enum class PackageFault {
  None,
  NotDrawn,         // no pinout screen draws this footprint (or none is named)
  PinCountUnfit,    // the package's drawing cannot show that many pins
};

struct PackageResult {
  std::optional<PackageChoice> choice;
  PackageFault fault = PackageFault::None;
};

// From a footprint "Library:Name"; the pin count is the footprint's.
PackageResult PackageOfFootprint(std::string_view footprint);
// From blank-separated footprint filters (KiCad's patterns with "*" and "?"), for a
// symbol whose highest pin number is pinCount: the first filter that names one drawable
// package without doubt decides.
PackageResult PackageOfFilters(std::string_view filters, int pinCount);

// Whether a footprint filter may name a package a screen draws, for some pin count: a
// symbol none of whose filters may, and that names no footprint, need not have its pins
// read.
bool FilterMayBeDrawn(std::string_view pattern);

// The patterns of blank-separated footprint filters, in order, until onPattern returns
// true; true when one did.
bool AnyFilter(std::string_view filters, const std::function<bool(std::string_view)>& onPattern);

// KiCad's filter patterns, without regard to case: "*" any run of characters, "?" one.
bool MatchesFilter(std::string_view pattern, std::string_view name);

}  // namespace import
