#include "pinout/metal_can_pinout.h"

#include "pinout/pin_list.h"
#include "screen/colours.h"
#include "screen/kit.h"
#include "sheets/data_sheet.h"

namespace pinout {
namespace {

using screen::Bilingual;

constexpr int kFewestPins = 3;
constexpr int kMostPins = 20;
// The package name ends here at the latest, one column short of the pin list, so a long
// name neither runs into the list nor past the window's frame.
constexpr int kDescriptionLastColumn = kPinListColumn - 2;

constexpr Bilingual kHeading = {
    " Pinbelegung mit Sicht auf die Unterseite:       Pin Signal Belegung          "_cp,
    " Pinout with the view on the below side  :       Pin Signal meaning           "_cp};
constexpr std::string_view kPackageCaption = " Gehäuseform "_cp;

// The description stands in German in both languages.
void DrawDescription(screen::Ui& ui, const store::ComponentRecord& record,
                     std::string_view matchedLine) {
  ui.screen.WriteAt(2, 3, " -------------------------------------------");
  ui.screen.WriteAt(3, 5, sheets::ExtractDesignation(matchedLine));
  ui.screen.WriteAt(2, 7, kPackageCaption);
  const int packageColumn = 2 + static_cast<int>(kPackageCaption.size());
  ui.screen.Write(text::Slice(record.Package, 1, kDescriptionLastColumn - packageColumn + 1));
  ui.screen.WriteAt(2, 9, " Bei diesem Gehäuse sind die Anschlußpin`s"_cp);
  ui.screen.WriteAt(2, 10, " im Uhrzeigersinn numeriert (von unten).");
  ui.screen.WriteAt(2, 11, " Pin ");
  ui.screen.WriteNumber(record.PinCount, 2);
  ui.screen.Write(" ist mit einer Fahne gekennzeichnet.");
  ui.screen.WriteAt(2, 13, " Das Gehäuse hat eine runde Bauform."_cp);
}

}  // namespace

void ShowMetalCanPinout(screen::Ui& ui, store::ComponentRecord& record,
                        std::string_view matchedLine, bool editMode, bool german) {
  if (record.PinCount < kFewestPins || record.PinCount > kMostPins) return;
  if (!OpenPinListWindow(ui, kHeading.In(german))) return;
  DrawDescription(ui, record, matchedLine);
  WritePinList(ui, record, record.PinCount);
  EditPinList(ui, record, record.PinCount, editMode);
  if (!editMode) WaitForClosingKey(ui, record);
  screen::CloseWindow(ui);
}

}  // namespace pinout
