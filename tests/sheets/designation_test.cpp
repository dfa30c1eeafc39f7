#include <gtest/gtest.h>

#include "sheets/data_sheet.h"

namespace {

struct DesignationCase {
  std::string_view line;
  std::string_view expected;
};

TEST(ExtractDesignation, TakesCharactersTwoToTwelveUpToTheNextQuote) {
  const DesignationCase cases[] = {
      {"'7400'", "7400       "},
      {"'74LS14(S)", "74LS14(S)  "},
      {"'ABCDEFGHIJKLMNOP'", "ABCDEFGHIJK"},  // cut after 11 characters
      {"'AB'CD", "AB         "},              // nothing after the closing quote
      {"'", "           "},
      {"", "           "},
      {"'TL'081'", "TL         "},
  };
  for (const DesignationCase& c : cases)
    EXPECT_EQ(sheets::ExtractDesignation(c.line), c.expected) << c.line;
}

}  // namespace
