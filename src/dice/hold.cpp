#include "forms/vexlo.h"

namespace forms {

void VexloForm::Ramme1_Click() {}

void VexloForm::Ramme2_Click() {}

void VexloForm::Ramme3_Click() {}

void VexloForm::Ramme4_Click() {}

void VexloForm::Ramme5_Click() {}

void VexloForm::Ramme6_Click() {}

}  // namespace forms
