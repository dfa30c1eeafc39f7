#include "shell/manual_viewer.h"

#include "screen/kit.h"
#include "screen/main_frame.h"
#include "shell/intro_page.h"
#include "store/library_file.h"

namespace shell {

void RunManualViewer(screen::Ui& ui, store::Session& session) {
  // Started from the current directory by path, never looked up on PATH; a copy from DOS
  // media may be named in capitals.
  const std::string viewer = store::FindFile(kManualViewer).value_or(kManualViewer);
  ui.console.Run("./" + viewer, session.GermanText ? kGermanManual : kEnglishManual);
  screen::DrawMainScreen(ui, session.GermanText);
  screen::ColoursNormal(ui);
  ui.screen.GotoXY(kWorkAreaColumn, kWorkAreaRow);
  ShowIntroPage(ui, session.GermanText);
}

}  // namespace shell
