#include <gtest/gtest.h>

#include "sheets/data_sheet.h"

namespace {

store::ComponentRecord Transistor(std::initializer_list<std::string_view> designations,
                                  std::string_view package) {
  store::ComponentRecord record;
  int i = 1;
  for (std::string_view designation : designations) record.NameLines[i++] = designation;
  record.NameLineCount = static_cast<std::int16_t>(i);  // the function line's copy would follow
  record.Package = package;
  return record;
}

TEST(ApplicationText, IsTheLibraryNameOutsideTheUserLibrary) {
  const store::ComponentRecord record = Transistor({"'BC547'"}, "TO-92");
  EXPECT_EQ(sheets::ApplicationText("TTL", record, true), "TTL");
  EXPECT_EQ(sheets::ApplicationText("SEMI", record, false), "SEMI");
}

struct ApplicationCase {
  std::initializer_list<std::string_view> designations;
  std::string_view package;
  std::string_view german, english;
};

TEST(ApplicationText, ClassOfTheLastClassedTypeAndPowerRangeOfThePackage) {
  const ApplicationCase cases[] = {
      {{"'BC547'"}, "TO-92", "NF Kleinleistung", "NF LOW POWER"},
      {{"'BF199'", "'AC187'", "'2N3904'"}, "TO-5", "NF Kleinleistung", "NF LOW POWER"},
      {{"'AC187'", "'BU208'"}, "TO-3", "SWITCH Leistungsbereich", "SWITCH POWER"},
      {{"'AF139'"}, "TO-Dil", "HF Kleinleistung", "HF LOW POWER"},
      {{"'2N3055'"}, "TO-3", "Leistungsbereich", "POWER"},
      {{"'BC847'"}, "SOT-23", "NF Kleinleistung", "NF LOW POWER"},
      {{"'BC847'"}, "SOT-25", "NF Kleinleistung", "NF LOW POWER"},
      {{"'BC847'"}, "SOT-89", "NF Leistungsbereich", "NF POWER"},
      {{"'BF245'"}, "DIP", "HF Kleinleistung", "HF LOW POWER"},
      {{"'BC547'"}, "to-92", "NF Leistungsbereich", "NF POWER"},
  };
  for (const ApplicationCase& c : cases) {
    const store::ComponentRecord record = Transistor(c.designations, c.package);
    EXPECT_EQ(sheets::ApplicationText("DEVNEU", record, true), c.german) << *c.designations.begin();
    EXPECT_EQ(sheets::ApplicationText("DEVNEU", record, false), c.english)
        << *c.designations.begin();
  }
}

TEST(ApplicationText, NoDesignationsGiveOnlyThePowerRange) {
  for (std::int16_t count : {std::int16_t{1}, std::int16_t{0}, std::int16_t{-3}}) {
    store::ComponentRecord record = Transistor({"'BC547'"}, "TO-92");
    record.NameLineCount = count;
    EXPECT_EQ(sheets::ApplicationText("DEVNEU", record, true), "Kleinleistung") << count;
  }
}

}  // namespace
