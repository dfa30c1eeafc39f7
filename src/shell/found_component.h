#pragma once
// The current component on the main screen, and the check every component command makes.
#include "screen/ui.h"
#include "store/session.h"

namespace shell {

inline constexpr int kErrorNoComponent = 3;
inline constexpr int kErrorNoFunctionSearch = 4;

// The data sheet in viewing mode with the library information under it.
void ShowFoundComponent(screen::Ui& ui, store::Session& session);

// True when a component is loaded; otherwise shows error 3 and returns false.
bool RequireFoundComponent(screen::Ui& ui, const store::Session& session);

}  // namespace shell
