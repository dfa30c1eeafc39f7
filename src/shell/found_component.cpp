#include "shell/found_component.h"

#include "screen/message_boxes.h"
#include "sheets/data_sheet.h"
#include "sheets/library_info.h"

namespace shell {

void ShowFoundComponent(screen::Ui& ui, store::Session& session) {
  sheets::ShowDataSheet(ui, session, false);
  sheets::LibraryInfo(ui, session);
}

bool RequireFoundComponent(screen::Ui& ui, const store::Session& session) {
  if (!session.Found) screen::ShowError(ui, kErrorNoComponent, session.GermanText);
  return session.Found;
}

}  // namespace shell
