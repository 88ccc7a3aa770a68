#include "forms/vexlo.h"

namespace forms {

void VexloForm::Command25_Click() {}

}  // namespace forms
