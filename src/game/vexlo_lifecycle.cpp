#include "forms/vexlo.h"

namespace forms {

void VexloForm::Form_Load() {}

void VexloForm::Form_Unload(int& /*cancel*/) {}

void VexloForm::Form_Click() {}

}  // namespace forms
