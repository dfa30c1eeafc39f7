#include "shell/print_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using shell::LookupResult;

std::string Nand(std::string_view designation) {
  return "'" + std::string(designation) +
         "'\r\n'NAND-GATTER MIT 2 EING\x8ENGEN'\r\n$ -4\r\n%DIL\r\n#2\r\nPOWER 'GND'\r\nPOWER 'Vcc'\r\n";
}

class PrintLookupTest : public ::testing::Test {
 protected:
  PrintLookupTest() {
    dir.Write("TTL.dat", Nand("7400") + Nand("74LS00") + Nand("74LS01"));
    dir.Write("ANALOG.dat", "'LM741'\r\n'OPERATIONSVERSTAERKER'\r\n$ 1\r\n%DIP\r\n#8\r\n");
  }
  LookupResult Lookup(std::string_view type, bool german = false) {
    out.str("");
    err.str("");
    return shell::PrintLookup(type, german, out, err);
  }

  testing_support::TempDir dir;
  std::ostringstream out, err;
};

TEST_F(PrintLookupTest, AnExactMatchPrintsTheSheetWithoutTrailingBlanksOrFrame) {
  ASSERT_EQ(Lookup("7400"), LookupResult::Found);
  const std::string text = out.str();
  EXPECT_EQ(text.rfind(" Function :    NAND-GATTER MIT 2 EINGÄNGEN\n", 0), 0u) << text;
  EXPECT_NE(text.find(" Requested semiconductor ............: 7400\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" Application ........................: TTL\n"), std::string::npos);
  EXPECT_EQ(text.find(" \n"), std::string::npos) << "trailing blank";
  EXPECT_EQ(text.find("D U Z O R I V"), std::string::npos) << "banner";
  EXPECT_EQ(text.find("<SPACE KEY>"), std::string::npos) << "menu";
  EXPECT_TRUE(err.str().empty());
}

TEST_F(PrintLookupTest, GermanPrintsTheGermanSheet) {
  ASSERT_EQ(Lookup("7400", true), LookupResult::Found);
  EXPECT_NE(out.str().find(" Funktion :"), std::string::npos) << out.str();
}

TEST_F(PrintLookupTest, OnlyPartialMatchesAreListedOneALine) {
  ASSERT_EQ(Lookup("74LS0"), LookupResult::Candidates);
  EXPECT_EQ(out.str(),
            "74LS00              TTL      NAND-GATTER MIT 2 EINGÄNGEN\n"
            "74LS01              TTL      NAND-GATTER MIT 2 EINGÄNGEN\n");
}

TEST_F(PrintLookupTest, ALibraryFurtherAlongTheOrderIsSearchedToo) {
  ASSERT_EQ(Lookup("LM741"), LookupResult::Found);
  EXPECT_NE(out.str().find(" Application ........................: ANALOG\n"), std::string::npos);
}

TEST_F(PrintLookupTest, ATypeFoundNowhereIsToldOnTheErrorStreamOnly) {
  EXPECT_EQ(Lookup("XYZ99"), LookupResult::NotFound);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "tervano: XYZ99: no such type in the libraries\n");
}

TEST_F(PrintLookupTest, AScreenfulOfCandidatesThenTheCountOfTheRest) {
  std::string many;
  for (int i = 10; i < 35; ++i) many += Nand("74LS" + std::to_string(i));
  dir.Write("TTL.dat", many);
  ASSERT_EQ(Lookup("74LS"), LookupResult::Candidates);
  const std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 21) << text;
  EXPECT_NE(text.find("74LS29 "), std::string::npos);
  EXPECT_EQ(text.find("74LS30 "), std::string::npos);
  EXPECT_TRUE(text.ends_with("... and 5 more\n")) << text;
}

TEST_F(PrintLookupTest, NoLibraryFileIsWritten) {
  const std::string before = dir.Read("TTL.dat");
  Lookup("7400");
  Lookup("74LS0");
  EXPECT_EQ(dir.Read("TTL.dat"), before);
  EXPECT_FALSE(dir.Exists("TTL.bak"));
  EXPECT_FALSE(dir.Exists("DEVNEU.dat"));
}

}  // namespace
