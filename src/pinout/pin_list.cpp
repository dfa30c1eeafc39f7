#include "pinout/pin_list.h"

#include <cstdint>

#include "pinout/help_sequence.h"
#include "screen/colours.h"
#include "screen/kit.h"
#include "screen/map_function_key.h"

namespace pinout {
namespace {

using screen::kBlack;
using screen::kGreen;
using screen::kLightGrey;
using screen::kWhite;
namespace key = platform::key;

constexpr int kLabelShown = 23;
constexpr int kFieldColumn = 55;
constexpr screen::ColourWord kFieldColour = screen::MakeColour(kBlack, kLightGrey);
constexpr bool kLowerCaseAllowed = true;

constexpr std::string_view kInfoKeys = " <F8>:  I N F O ";
constexpr std::string_view kClosingKeys = " <F8>:  I N F O   < PRESS KEYBOARD> :  E N D ";

std::uint8_t EditLabel(screen::Ui& ui, store::ComponentRecord& record, int row, int pin) {
  return screen::EditField(ui, kFieldColumn, row, kLabelShown, record.PinLabels[pin], kFieldColour,
                           kLowerCaseAllowed);
}

char MapKey(screen::Ui& ui, std::uint8_t code) {
  return screen::MapFunctionKey(ui, static_cast<char>(code));
}

}  // namespace

bool OpenPinListWindow(screen::Ui& ui, std::string_view heading) {
  if (screen::OpenWindow(ui, screen::DoubleFrame, screen::MakeColour(kLightGrey, kBlack),
                         screen::MakeColour(kWhite, kGreen), 1, 1, screen::kColumns,
                         screen::kRows) != screen::kWindowOpened) {
    return false;
  }
  ui.screen.SetColours(kWhite, kGreen);
  ui.screen.GotoXY(2, 2);
  ui.screen.Write(heading);
  ui.screen.SetColours(kWhite, kBlack);
  return true;
}

void WriteKeyLine(screen::Ui& ui, std::string_view keys) {
  ui.screen.SetColours(kBlack, kLightGrey);
  ui.screen.GotoXY(2, screen::kRows);
  ui.screen.Write(keys);
  ui.screen.SetColours(kWhite, kBlack);
}

void WritePinListEntry(screen::Ui& ui, int row, int pin, const store::ComponentRecord& record) {
  ui.screen.GotoXY(kPinListColumn, row);
  ui.screen.WriteNumber(pin, 2);
  ui.screen.Write(": ");
  ui.screen.Write(text::Slice(record.PinLabels[pin], 1, kLabelShown));
}

void WritePinList(screen::Ui& ui, const store::ComponentRecord& record, int count) {
  ui.screen.GotoXY(kPinListColumn, kPinListFirstRow - 1);
  ui.screen.Write("---------------------------");
  for (int pin = 1; pin <= count; ++pin)
    WritePinListEntry(ui, kPinListFirstRow - 1 + pin, pin, record);
}

void EditPinList(screen::Ui& ui, store::ComponentRecord& record, int count, bool editMode) {
  for (int pin = 1; pin <= count; ++pin) {
    WriteKeyLine(ui, kInfoKeys);
    if (!editMode) continue;
    const int row = kPinListFirstRow - 1 + pin;
    while (true) {
      const std::uint8_t ended = EditLabel(ui, record, row, pin);
      if (ended == key::kEnter || ended == key::kEscape) break;
      if (ended == key::kCtrlC) {
        ShowHelpFromEditor(ui, record, LabelExample::Other);
      } else {
        break;  // the field could not be shown; it read no key
      }
    }
  }
}

void EditPinLabelOnce(screen::Ui& ui, store::ComponentRecord& record, int row, int pin) {
  EditLabel(ui, record, row, pin);
}

void WaitForClosingKey(screen::Ui& ui, const store::ComponentRecord& record) {
  WriteKeyLine(ui, kClosingKeys);
  char key = MapKey(ui, screen::ReadKeyCode(ui));
  while (key == '8') {
    ShowHelpFromView(ui, record, LabelExample::Other);
    key = MapKey(ui, screen::ReadKeyCode(ui));
  }
}

}  // namespace pinout
