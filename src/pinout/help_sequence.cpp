#include "pinout/help_sequence.h"

#include <string_view>

#include "pinout/label_help.h"
#include "platform/console.h"
#include "screen/colours.h"
#include "screen/kit.h"
#include "screen/map_function_key.h"

namespace pinout {
namespace {

namespace key = platform::key;

constexpr std::string_view kShowDialogueKeys = " <F8>:  I N F O   < PRESS KEYBOARD> :  E N D ";

void ShowExample(screen::Ui& ui, std::uint8_t& key, const store::ComponentRecord& record,
                 LabelExample example) {
  if (example == LabelExample::DualInLine) {
    ShowDipLabelHelp(ui, key, record);
  } else {
    ShowLabelHelp(ui, key, record);
  }
}

bool ClosedWithHelpKey(screen::Ui& ui, std::uint8_t key) {
  return screen::MapFunctionKey(ui, static_cast<char>(key)) == '8';
}

// A screen left with an extended key: its scan code is read here and thrown away, so it
// neither stands for the next key nor counts as Esc.
bool LeadsOn(screen::Ui& ui, std::uint8_t key) {
  if (key == key::kExtended) screen::ReadKeyCode(ui);
  return key != key::kEscape;
}

}  // namespace

void ShowHelpFromView(screen::Ui& ui, const store::ComponentRecord& record, LabelExample example) {
  std::uint8_t key = '8';  // stays when a help window cannot open, so the next one tries
  ShowExample(ui, key, record, example);
  if (!ClosedWithHelpKey(ui, key)) return;
  ShowSignalKindHelp(ui, key);
  if (!ClosedWithHelpKey(ui, key)) return;
  ShowSignalNameHelp(ui, key);
  ClosedWithHelpKey(ui, key);
}

void ShowHelpFromEditor(screen::Ui& ui, const store::ComponentRecord& record, LabelExample example) {
  std::uint8_t key = key::kCtrlC;  // the code of F8 in a field; stays when a window cannot open
  ShowExample(ui, key, record, example);
  if (!LeadsOn(ui, key)) return;
  ShowSignalKindHelp(ui, key);
  if (!LeadsOn(ui, key)) return;
  ShowSignalNameHelp(ui, key);
  LeadsOn(ui, key);
}

void RunShowDialogue(screen::Ui& ui, const store::ComponentRecord& record, LabelExample example,
                     int column) {
  ui.screen.SetColours(screen::kBlack, screen::kLightGrey);
  ui.screen.GotoXY(column, screen::kRows);
  ui.screen.Write(kShowDialogueKeys);
  ui.screen.SetColours(screen::kWhite, screen::kBlack);
  while (screen::MapFunctionKey(ui, static_cast<char>(screen::ReadKeyCode(ui))) == '8')
    ShowHelpFromView(ui, record, example);
}

std::uint8_t EditLabelWithHelp(screen::Ui& ui, store::ComponentRecord& record, int pin, int column,
                               int row, int width, LabelExample example) {
  while (true) {
    const std::uint8_t ended =
        screen::EditField(ui, column, row, width, record.PinLabels[pin],
                          screen::MakeColour(screen::kBlack, screen::kLightGrey), true);
    if (ended != key::kCtrlC) return ended;
    ShowHelpFromEditor(ui, record, example);
  }
}

}  // namespace pinout
