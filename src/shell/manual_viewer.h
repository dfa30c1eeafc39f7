#pragma once
// Keys "8", "B", "I", "M": the separate manual program, then the main screen again.
#include "screen/ui.h"
#include "store/session.h"

namespace shell {

inline constexpr const char* kManualViewer = "Manual.com";
inline constexpr const char* kGermanManual = "manual.deu";
inline constexpr const char* kEnglishManual = "manual.eng";

// Runs the viewer with the manual of the current language and waits for it; whatever
// became of it, the main screen and the intro page are drawn afresh.
void RunManualViewer(screen::Ui& ui, store::Session& session);

}  // namespace shell
