#include "forms/vexlo.h"

namespace forms {

void VexloForm::Toolbar1_ButtonClick(plat::ToolbarButton& /*button*/) {}

}  // namespace forms
