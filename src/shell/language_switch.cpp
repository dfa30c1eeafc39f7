#include "shell/language_switch.h"

#include "screen/main_frame.h"
#include "shell/found_component.h"
#include "shell/intro_page.h"
#include "sheets/function_category.h"

namespace shell {

void SwitchLanguage(screen::Ui& ui, store::Session& session) {
  session.GermanText = !session.GermanText;
  screen::DrawMainScreen(ui, session.GermanText);
  if (session.Found) {
    ShowFoundComponent(ui, session);
  } else {
    ShowIntroPage(ui, session.GermanText);
  }
  sheets::DescribeFunctionCategory(ui, session);
}

}  // namespace shell
