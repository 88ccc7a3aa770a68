#include "forms/start.h"
#include "forms/vexlo.h"
#include "program/program.h"

namespace forms {

// Closing the dialog closes the main window with it; before the first OK there is no
// main window, and none is created just to close it.
void StartForm::Form_Unload(int& /*cancel*/) {
    if (program().vexloExists()) program().unload(program().VEXLO());
}

}  // namespace forms
