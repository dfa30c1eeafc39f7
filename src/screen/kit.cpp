#include "screen/kit.h"

#include "screen/colours.h"

namespace screen {

void InitScreen(Ui& ui) {
  ui.Highlighted.active = false;
  ui.Saved.count = 0;
  ui.Windows.count = 0;
  ui.DisplayKind = ui.console.DisplayKind();
}

void CursorOff(Ui& ui) {
  ui.screen.SetCursorShape(CursorShape::Off);
}
void CursorEdit(Ui& ui) {
  ui.screen.SetCursorShape(CursorShape::Edit);
}
void CursorNormal(Ui& ui) {
  ui.screen.SetCursorShape(CursorShape::Normal);
}

void ColoursInverse(Ui& ui) {
  ui.screen.SetColours(kBlack, kLightGrey);
}
void ColoursNormal(Ui& ui) {
  ui.screen.SetColours(kLightGrey, kBlack);
}
void ColoursBright(Ui& ui) {
  ui.screen.SetColours(kWhite, kBlack);
}

std::uint8_t ReadKeyCode(Ui& ui) {
  // Whatever has been drawn must be on the terminal before we wait.
  ui.console.Present();
  return ui.console.ReadKeyCode();
}

std::uint8_t WaitForAnyKey(Ui& ui) {
  const std::uint8_t code = ReadKeyCode(ui);
  if (code == platform::key::kExtended) ReadKeyCode(ui);
  return code;
}

}  // namespace screen
