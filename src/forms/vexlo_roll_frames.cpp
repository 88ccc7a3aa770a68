#include "forms/vexlo.h"

namespace forms {

void VexloForm::loadRollFrames() {}

}  // namespace forms
