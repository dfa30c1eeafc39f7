#pragma once
// The way every pinout screen steps through the labelling help on F8: the example
// screen, then the signal kinds, then the signal names.
#include "screen/ui.h"
#include "store/component_record.h"

namespace pinout {

enum class LabelExample { DualInLine, Other };

// From a show dialogue after F8 or "8": each further screen only when F8 or "8" closed
// the one before. Extended keys are read whole.
void ShowHelpFromView(screen::Ui& ui, const store::ComponentRecord& record, LabelExample example);

// From a label editor's F8: every screen but one closed with Esc leads to the next. An
// extended key that closes one is read whole and leads on.
void ShowHelpFromEditor(screen::Ui& ui, const store::ComponentRecord& record, LabelExample example);

}  // namespace pinout
