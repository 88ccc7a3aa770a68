#include "forms/vexlo.h"

namespace forms {

void VexloForm::Command22_Click() {}

}  // namespace forms
