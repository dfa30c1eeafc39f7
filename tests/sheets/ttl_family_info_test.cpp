#include "sheets/ttl_family_info.h"

#include <gtest/gtest.h>

#include "sheet_fixture.h"
#include "sheets/library_info.h"

namespace {

using sheets_testing::SheetFixture;

// Writes the family notes of a TTL line from row 1 and returns the rows written.
std::vector<std::string> NotesFor(std::string_view line) {
  SheetFixture f;
  f.ui.screen.GotoXY(1, 1);
  sheets::TtlFamilyInfo(f.ui, line);
  std::vector<std::string> rows;
  for (int row = 1; row < f.ui.screen.CursorRow(); ++row) rows.push_back(f.Row(row));
  return rows;
}

std::string FamilyLine(std::string_view name) {
  return " Der Baustein gehört zur Logikfamilie \"" + std::string(name) + "\"";
}

const std::string kStandardInput =
    " Die Eingangsschaltung ist ein Standardeingang (kein Schmitt-Trigger-Eingang)";
const std::string kPowerOutput1 =
    " Die integrierte Schaltung besitzt eine Leistungs-Ausgangsschaltung.";
const std::string kPowerOutput2 = " Das heißt, eine höhere Ausgangslast ist möglich.";

TEST(TtlFamilyInfo, LowPowerSchottkyWithoutNotes) {
  EXPECT_EQ(NotesFor("'74LS00'"),
            std::vector<std::string>{FamilyLine("Low Power Schottky-Schaltkreis")});
}

TEST(TtlFamilyInfo, SchmittTriggerInputs) {
  const std::vector<std::string> expected = {
      FamilyLine("Low Power Schottky-Schaltkreis"),
      " Die Schmitt-Trigger-Eingangsschaltung besitzt eine typ. obere Schwellspg.1.6V",
      " Die typische Hysterese der Eing.-schaltung hat einen konst.Spannungswert 0.8V",
      " Durch Schmitt-Trigger-Eingang sind lange Anstiegs- und Abfallzeiten möglich.",
  };
  EXPECT_EQ(NotesFor("'74LS14(S)"), expected);
  const std::vector<std::string> ls19 = NotesFor("'74LS19(S)");
  ASSERT_EQ(ls19.size(), 4u);
  EXPECT_EQ(ls19[1],
            " Die Schmitt-Trigger-Eingangsschaltung besitzt eine typ. obere Schwellspg.1.85V");
  EXPECT_EQ(ls19[2],
            " Die typische Hysterese der Eing.-schaltung hat einen konst.Spannungswert 0.7V");
}

TEST(TtlFamilyInfo, PowerOutputWithItsCurrents) {
  const std::vector<std::string> expected = {
      FamilyLine("Low Power Schottky-Schaltkreis"),
      kStandardInput,
      " Der maximale Eingangsstrom je Eingang ( IiL ) ist 0.4 mA",
      kPowerOutput1,
      kPowerOutput2,
      " Low-level output current IOL = 24 mA (max. Strom je Ausgang bei L-Pegel)",
      " High-level output current IOH = -1.2 mA (max. Strom je Ausgang bei H-Pegel)",
  };
  EXPECT_EQ(NotesFor("'74LS240(L)"), expected);
}

TEST(TtlFamilyInfo, HighSpeedCmosPowerOutputHasNoCurrents) {
  const std::vector<std::string> expected = {
      FamilyLine("High Speed CMOS TTL-Schaltkreis"),
      kStandardInput,
      " Der maximale Eingangsstrom je Eingang ( IiL ) ist +-1 uA",
      kPowerOutput1,
      kPowerOutput2,
  };
  EXPECT_EQ(NotesFor("'74HCT240(L)"), expected);
}

TEST(TtlFamilyInfo, FamilyLinesOfTheSeries) {
  const struct {
    std::string_view line;
    std::vector<std::string> expected;
  } cases[] = {
      {"'7400'", {FamilyLine("Standard TTL-Schaltkreis")}},
      {"'5400'", {FamilyLine("Standard TTL-Schaltkreis")}},
      {"'74HCT00'", {FamilyLine("High Speed CMOS TTL-Schaltkreis")}},
      {"'74HC00'", {FamilyLine("High Speed CMOS-Schaltkreis")}},
      {"'74AS00'", {FamilyLine("Advanced Schottky-Schaltkreis")}},
      {"'74S00'", {FamilyLine("Schottky-Schaltkreis")}},
      {"'74ALS00'", {FamilyLine("Advanced Low Power Schottky-Schaltkreis")}},
      {"'74ACT00'", {FamilyLine("Advanced HCMOS TTL-Schaltkreis")}},
      {"'74AHCT00'", {FamilyLine("Advanced HC MOS TTL-Schaltkreis")}},
      {"'74F00'",
       {FamilyLine("F-Schaltkreis") + ".", " Die Verzögerungszeiten sind relativ kurz."}},
      {"'4011'", {}},
      {"74LS00", {}},  // the tests start after the apostrophe
  };
  for (const auto& c : cases) EXPECT_EQ(NotesFor(c.line), c.expected) << c.line;
}

TEST(TtlFamilyInfo, StandardPowerOutputAnd7428) {
  const std::vector<std::string> notes = NotesFor("'7428(L)");
  ASSERT_EQ(notes.size(), 7u);
  EXPECT_EQ(notes[2], " Der maximale Eingangsstrom je Eingang ( IiL ) ist 1.6mA");
  EXPECT_EQ(notes[5], " Low-level output current IOL = 48 mA (max. Strom je Ausgang bei L-Pegel)");
  EXPECT_EQ(notes[6],
            " High-level output current IOH = -2.4 mA (max. Strom je Ausgang bei H-Pegel)");
  EXPECT_EQ(NotesFor("'7440(L)")[6],
            " High-level output current IOH = -1.2 mA (max. Strom je Ausgang bei H-Pegel)");
}

TEST(TtlFamilyInfo, LineDriverOpenCollectorAndPushPull) {
  const std::vector<std::string> driver = NotesFor("'74S140(50 Ohm)");
  ASSERT_EQ(driver.size(), 5u);
  EXPECT_EQ(driver[3],
            " Die integrierte Schaltung besitzt eine Leitungstreiber-Ausgangsschaltung.");
  EXPECT_EQ(driver[4],
            " Das heißt, der Baustein eignet sich zum Anschluß von langen Übertragungswegen.");

  const std::vector<std::string> openCollector = NotesFor("'7406(30V)");
  const std::vector<std::string> openCollectorNotes = {
      " Die Ausgangsschaltung ist als offener Kollektor ausgeführt. Zur Weiterver-",
      " arbeitung des Ausgangssignal`s ist also ein Pull-Up-Widerstand erforderlich",
      " Die maximal zulässige Kollektor-Spannung ist hinter der Bauteilbezeichnung",
      " angegeben.",
  };
  ASSERT_EQ(openCollector.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(openCollector.begin() + 3, openCollector.end()),
            openCollectorNotes);
  EXPECT_EQ(NotesFor("'7401(OC)").size(), 7u);

  const std::vector<std::string> pushPull = {
      FamilyLine("Low Power Schottky-Schaltkreis"),
      kStandardInput,
      " Der maximale Eingangsstrom je Eingang ( IiL ) ist 0.4 mA",
      " Die integrierte Schaltung besitzt einen Gegentaktausgang.",
      " High-level output current IOH = -400 uA (max. Strom je Ausgang bei H-Pegel)",
      " Low-level output current IOL =  8 mA  (max. Strom je Ausgang bei L-Pegel)",
  };
  EXPECT_EQ(NotesFor("'74LS04(GE)"), pushPull);
}

TEST(Marks, PushPullAndSchmittPositionsAndLengths) {
  EXPECT_TRUE(sheets::HasPushPullMark("'740(GE)"));
  EXPECT_TRUE(sheets::HasPushPullMark("'74(GE)"));  // 7 characters, mark at 4
  EXPECT_FALSE(sheets::HasPushPullMark("'7(GE)"));  // mark at 3
  EXPECT_FALSE(sheets::HasPushPullMark("'74(GE"));
  EXPECT_TRUE(sheets::HasPushPullMark("'7400(GE)X"));
  EXPECT_TRUE(sheets::HasSchmittMark("'74(S)"));   // 6 characters, mark at 4
  EXPECT_TRUE(sheets::HasSchmittMark("'A(S)B"));   // mark at 3
  EXPECT_FALSE(sheets::HasSchmittMark("'A(S)"));   // only 5 characters
  EXPECT_FALSE(sheets::HasSchmittMark("(S)ABC"));  // mark at 1
  EXPECT_FALSE(sheets::HasSchmittMark("'7414(s)"));
}

}  // namespace
