#include "forms/vexlo.h"

namespace forms {

void VexloForm::Command21_Click() {}

}  // namespace forms
