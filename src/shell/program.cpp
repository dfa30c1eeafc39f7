#include "shell/program.h"

namespace shell {

int RunProgram(screen::Ui&) { return 0; }

}  // namespace shell
