#include "shell/manual_viewer.h"

#include "screen/kit.h"
#include "screen/main_frame.h"
#include "shell/intro_page.h"

namespace shell {

void RunManualViewer(screen::Ui& ui, store::Session& session) {
  ui.console.Run(kManualViewer, session.GermanText ? kGermanManual : kEnglishManual);
  screen::DrawMainScreen(ui, session.GermanText);
  screen::ColoursNormal(ui);
  ui.screen.GotoXY(kWorkAreaColumn, kWorkAreaRow);
  ShowIntroPage(ui, session.GermanText);
}

}  // namespace shell
