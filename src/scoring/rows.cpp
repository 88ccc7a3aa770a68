#include "forms/vexlo.h"

namespace forms {

void VexloForm::Command1_Click() {}

void VexloForm::Command2_Click() {}

void VexloForm::Command3_Click() {}

void VexloForm::Command4_Click() {}

void VexloForm::Command5_Click() {}

void VexloForm::Command6_Click() {}

void VexloForm::Command7_Click() {}

void VexloForm::Command8_Click() {}

void VexloForm::Command9_Click() {}

void VexloForm::Command10_Click() {}

void VexloForm::Command11_Click() {}

void VexloForm::Command12_Click() {}

void VexloForm::Command13_Click() {}

void VexloForm::Command14_Click() {}

void VexloForm::Command15_Click() {}

void VexloForm::Command16_Click() {}

void VexloForm::Command17_Click() {}

void VexloForm::Command18_Click() {}

void VexloForm::Command19_Click() {}

void VexloForm::Command20_Click() {}

}  // namespace forms
