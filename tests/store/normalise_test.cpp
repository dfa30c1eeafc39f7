#include "store/normalise.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

struct Row {
  const char* library;
  const char* typed;
  const char* result;
};

void ExpectResults(std::span<const Row> rows) {
  for (const Row& row : rows) {
    EXPECT_EQ(store::NormaliseType(std::string("'") + row.typed, row.library).view(),
              std::string("'") + row.result)
        << row.library << " " << row.typed;
  }
}

constexpr Row kTable[] = {
    {"CMOS", "CD4011BE", "4011"},
    {"CMOS", "HEF4011BP", "4011"},
    {"CMOS", "F4011", "4011"},
    {"CMOS", "TC5011", "4011"},
    {"CMOS", "MC14011BCP", "14011"},
    {"TTL", "SN74LS00N", "74LS00"},
    {"TTL", "SN5400J", "7400"},
    {"TTL", "54LS00", "74LS00"},
    {"TTL", "DM7400N", "7400"},
    {"TTL", "N7400", "7400"},
    {"TTL", "132", "74132"},
    {"TTL", "7400", "7400"},
    {"TTL", "0", "0"},
    {"TTL", "74LS0?", "74LS0"},
    {"SEMI", "BC547B", "BC547"},
    {"SEMI", "BUZ", "BUZ"},
    {"MOTOROLA", "MC68000", "68000"},
    {"MOTOROLA", "XC68020", "68020"},
    {"ROCKWELL", "R6502", "6502"},
    {"DEVNEU", "C945", "2SC945"},
    {"DEVNEU", "CA3140", "CA3140"},
    {"ANALOG", "LM741CN", "LM741CN"},
};

TEST(NormaliseType, TableOfLibrariesAndTypedTexts) {
  ExpectResults(kTable);
}

// Once producer letters are gone and the series number leads, no later step may cut into it.
TEST(NormaliseType, TtlProducerLettersStopOnceTheSeriesNumberLeads) {
  constexpr Row kCases[] = {
      {"TTL", "DM5474N", "7474"},
      {"TTL", "DM5474", "7474"},
      {"TTL", "DM7474N", "7474"},
  };
  ExpectResults(kCases);
}

TEST(NormaliseType, FurtherRulesOfTheLibraries) {
  constexpr Row kMore[] = {
      {"CMOS", "HCF4017BE", "4017"},  {"CMOS", "M4011", "4011"},    {"CMOS", "MC4011", "4011"},
      {"TTL", "4999", "744999"},      {"TTL", "5000", "5000"},      {"TTL", "-5", "-5"},
      {"TTL", "SN74S00", "74S00"},    {"TTL", "XY7400", "7400"},    {"TTL", "AB5400", "7400"},
      {"DEVNEU", "A1015", "2SA1015"}, {"DEVNEU", "D669", "2SD669"}, {"DEVNEU", "E12", "E12"},
      {"INTEL", "D8080A", "D8080A"},  {"ZILOG", "Z80", "Z80"},      {"ROCKWELL", "6502", "6502"},
  };
  ExpectResults(kMore);
}

// Digits after each prefix show how many characters every rewrite keeps, and from where.
TEST(NormaliseType, EachRewriteKeepsItsOwnCharacters) {
  constexpr Row kWindows[] = {
      {"CMOS", "F40123456789", "4012345"},        {"CMOS", "HD40123456789", "4012345"},
      {"CMOS", "MD40123456789", "4012345"},       {"CMOS", "MT40123456789", "4012345"},
      {"CMOS", "MC10123456789", "1012345"},       {"CMOS", "HD10123456789", "1012345"},
      {"CMOS", "MC40123456789", "4012345"},       {"CMOS", "M40123456789", "4012345"},
      {"CMOS", "CD40123456789", "4012345"},       {"CMOS", "MV40123456789", "4012345"},
      {"CMOS", "HCF40123456789", "4012345"},      {"CMOS", "HCC40123456789", "4012345"},
      {"CMOS", "TC40123456789", "4012345"},       {"CMOS", "SCL40123456789", "4012345"},
      {"CMOS", "TC50123456789", "40123456"},      {"CMOS", "HEF40123456789", "4012345"},
      {"CMOS", "MSM40123456789", "4012345"},      {"CMOS", "MN40123456789", "4012345"},
      {"TTL", "SN7401234567", "74012345"},        {"TTL", "SN5401234567", "74012345"},
      {"TTL", "5401234567", "7401234567"},        {"TTL", "XY5401234567", "74012345"},
      {"TTL", "XY7401234567", "74012345"},        {"TTL", "X5401234567", "74012345"},
      {"TTL", "X7401234567", "74012345"},         {"TTL", "N5400", "7400"},
      {"MOTOROLA", "MC68000123456", "680001234"}, {"MOTOROLA", "X68000123456", "680001234"},
      {"MOTOROLA", "XC68000123456", "680001234"}, {"ROCKWELL", "R0123456789", "0123456"},
  };
  ExpectResults(kWindows);
}

TEST(NormaliseType, TypedTextIsCutToTwentyCharactersBeforeAnyRule) {
  EXPECT_EQ(store::NormaliseType("'ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ANALOG").view(),
            "'ABCDEFGHIJKLMNOPQRST");
  // The cut leaves nineteen zeros and a 1: the number 1, so the prefix comes before it.
  EXPECT_EQ(store::NormaliseType("'0000000000000000000123", "TTL").view(),
            "'7400000000000000000001");
  EXPECT_EQ(store::NormaliseType("'", "CMOS").view(), "'");
}

TEST(NormaliseType, TrimmingOnlyRemovesTrailingLettersDownToTheRulesLength) {
  EXPECT_EQ(store::NormaliseType("'74LS00N", "TTL").view(), "'74LS00");
  EXPECT_EQ(store::NormaliseType("'74ABCDE", "TTL").view(), "'74AB");
  EXPECT_EQ(store::NormaliseType("'4011-B", "CMOS").view(), "'4011-");
  EXPECT_EQ(store::NormaliseType("'BC\x81\x84", "SEMI").view(), "'BC\x81");
  EXPECT_EQ(store::NormaliseType("'1N4148 A", "SEMI").view(), "'1N4148 ");
}

}  // namespace
