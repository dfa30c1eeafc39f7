#include "store/normalise.h"

#include <array>
#include <span>
#include <string>

#include "store/whole_number.h"

namespace store {
namespace {

using text::HasAt;
using text::Slice;

// One rewriting step: when `word` stands at position `at`, t := lead + characters from..to.
struct Rewrite {
  int at;
  std::string_view word;
  std::string_view lead;
  int from, to;
};

void Apply(std::string& t, const Rewrite& step) {
  if (HasAt(t, step.at, step.word))
    t = std::string(step.lead) + std::string(Slice(t, step.from, step.to));
}

void ApplyAll(std::string& t, std::span<const Rewrite> steps) {
  for (const Rewrite& step : steps) Apply(t, step);
}

// Drops trailing letters (and everything else from ":" up) while t is longer than k.
void TrimLetters(std::string& t, std::size_t k) {
  while (t.size() > k && static_cast<unsigned char>(t.back()) >= ':') t.pop_back();
}

// CMOS: the producer letters go, the series digit stays.
constexpr Rewrite kCmosF4{1, "F4", "", 2, 8};
constexpr std::array<Rewrite, 17> kCmosPrefixes{{
    {1, "HD4", "", 3, 9},
    {1, "MD4", "", 3, 9},
    {1, "MT4", "", 3, 9},
    {1, "MC1", "", 3, 9},
    {1, "HD1", "", 3, 9},
    {1, "MC4", "", 3, 9},
    {1, "M4", "", 2, 8},
    {1, "CD4", "", 3, 9},
    {1, "MV4", "", 3, 9},
    {1, "HCF4", "", 4, 10},
    {1, "HCC4", "", 4, 10},
    {1, "TC4", "", 3, 9},
    {1, "SCL4", "", 4, 10},
    {1, "TC5", "4", 4, 10},
    {1, "HEF4", "", 4, 10},
    {1, "MSM4", "", 4, 10},
    {1, "MN4", "", 3, 9},
}};

void RuleC(std::string& t) {
  Apply(t, kCmosF4);
  ApplyAll(t, kCmosPrefixes);
  TrimLetters(t, 4);
}

constexpr std::array<Rewrite, 3> kTtlSeries{{
    {1, "SN74", "", 3, 10},
    {1, "SN54", "7", 4, 10},
    {1, "54", "7", 2, 10},
}};
// Producer letters before the series number, tried while t does not begin with "74". Once
// a step has brought the series number to the front the later steps must not cut into it
// again: DM5474 becomes 7474, not 74 (which would offer every part of the library).
constexpr std::array<Rewrite, 4> kTtlProducerLetters{{
    {3, "54", "7", 4, 10},
    {3, "74", "", 3, 10},
    {2, "54", "7", 3, 9},
    {2, "74", "", 2, 9},
}};

void RuleT(std::string& t) {
  const auto number = ReadWholeNumber(t);
  if (number && *number > 0 && *number < 5000) t = "74" + t;
  ApplyAll(t, kTtlSeries);
  for (const Rewrite& step : kTtlProducerLetters)
    if (!t.starts_with("74")) Apply(t, step);
  TrimLetters(t, 4);
}

void RuleS(std::string& t) {
  TrimLetters(t, 3);
}

constexpr std::array<Rewrite, 3> kMotorolaSteps{{
    {1, "MC", "", 3, 11},
    {2, "68", "", 2, 10},
    {3, "68", "", 3, 11},
}};

void RuleM(std::string& t) {
  ApplyAll(t, kMotorolaSteps);
}

constexpr Rewrite kRockwellPrefix{1, "R", "", 2, 8};

void RuleR(std::string& t) {
  Apply(t, kRockwellPrefix);
}

// Japanese transistors typed without their "2S": C945 is 2SC945.
constexpr std::string_view kJapaneseLetters = "ABCD";

void RuleD(std::string& t) {
  const unsigned char second = text::CharAt(t, 2);
  if (second < '0' || second > '9') return;
  for (char letter : kJapaneseLetters) {
    if (t.starts_with(letter)) t = "2S" + t;
  }
}

struct LibraryRule {
  std::string_view library;
  void (*rule)(std::string&);
};

constexpr std::array<LibraryRule, 6> kRules{{
    {"CMOS", RuleC},
    {"TTL", RuleT},
    {"SEMI", RuleS},
    {"MOTOROLA", RuleM},
    {"ROCKWELL", RuleR},
    {"DEVNEU", RuleD},
}};

}  // namespace

Text<255> NormaliseType(std::string_view searchText, std::string_view library) {
  std::string t(Slice(searchText, 2, 21));
  for (const LibraryRule& entry : kRules) {
    if (entry.library == library) entry.rule(t);
  }
  Text<255> result("'");
  result.Append(t);
  return result;
}

}  // namespace store
