#include "forms/vexlo.h"

namespace forms {

void VexloForm::layout() {}

}  // namespace forms
