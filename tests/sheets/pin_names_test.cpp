#include <gtest/gtest.h>

#include "sheets/data_sheet.h"

namespace {

store::ComponentRecord RecordWithLabels(std::initializer_list<std::string_view> labels) {
  store::ComponentRecord record;
  int pin = 1;
  for (std::string_view label : labels) record.PinLabels[pin++] = label;
  record.PinCount = static_cast<std::int16_t>(labels.size());
  return record;
}

TEST(ExpandPinNames, ReplacesWholeLetterLabelsOfUserComponents) {
  store::ComponentRecord record =
      RecordWithLabels({"E", "B", "C", "A", "K", "G", "D", "S", "EB", "b", "NC"});
  sheets::ExpandPinNames("DEVNEU", record, true);
  const std::string_view expected[] = {"EMITTER", "BASIS",  "COLLECTOR", "ANODE", "KATHODE", "GATE",
                                       "DRAIN",   "SOURCE", "EB",        "b",     "NC"};
  for (int pin = 1; pin <= 11; ++pin) EXPECT_EQ(record.PinLabels[pin], expected[pin - 1]) << pin;
}

TEST(ExpandPinNames, BaseFollowsTheLanguageAtTheTimeOfTheCallAndStays) {
  store::ComponentRecord record = RecordWithLabels({"B"});
  sheets::ExpandPinNames("DEVNEU", record, false);
  EXPECT_EQ(record.PinLabels[1], "BASE");
  sheets::ExpandPinNames("DEVNEU", record, true);
  EXPECT_EQ(record.PinLabels[1], "BASE");
}

TEST(ExpandPinNames, LeavesOtherLibrariesAndLabelsBeyondThePinCountAlone) {
  store::ComponentRecord record = RecordWithLabels({"E", "B"});
  sheets::ExpandPinNames("SEMI", record, true);
  EXPECT_EQ(record.PinLabels[1], "E");

  record.PinCount = 1;
  sheets::ExpandPinNames("DEVNEU", record, true);
  EXPECT_EQ(record.PinLabels[1], "EMITTER");
  EXPECT_EQ(record.PinLabels[2], "B");
}

TEST(ExpandPinNames, APinCountBeyondTheTableStopsAtItsEnd) {
  store::ComponentRecord record;
  record.PinLabels.Fill(1, store::kPinLabelCapacity, std::string_view("G"));
  record.PinCount = 99;
  sheets::ExpandPinNames("DEVNEU", record, true);
  EXPECT_EQ(record.PinLabels[store::kPinLabelCapacity], "GATE");
}

}  // namespace
