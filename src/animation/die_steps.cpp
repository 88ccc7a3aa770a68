#include "forms/vexlo.h"

namespace forms {

void VexloForm::X1() {}

void VexloForm::X1_2() {}

void VexloForm::X1_3() {}

void VexloForm::X1_4() {}

void VexloForm::X1_5() {}

void VexloForm::X1_6() {}

void VexloForm::X2() {}

void VexloForm::X2_2() {}

void VexloForm::X2_3() {}

void VexloForm::X2_4() {}

void VexloForm::X2_5() {}

void VexloForm::X2_6() {}

void VexloForm::X3() {}

void VexloForm::X3_2() {}

void VexloForm::X3_3() {}

void VexloForm::X3_4() {}

void VexloForm::X3_5() {}

void VexloForm::X3_6() {}

void VexloForm::X4() {}

void VexloForm::X4_2() {}

void VexloForm::X4_3() {}

void VexloForm::X4_4() {}

void VexloForm::X4_5() {}

void VexloForm::X4_6() {}

void VexloForm::X5() {}

void VexloForm::X5_2() {}

void VexloForm::X5_3() {}

void VexloForm::X5_4() {}

void VexloForm::X5_5() {}

void VexloForm::X5_6() {}

void VexloForm::X6() {}

void VexloForm::X6_2() {}

void VexloForm::X6_3() {}

void VexloForm::X6_4() {}

void VexloForm::X6_5() {}

void VexloForm::X6_6() {}

}  // namespace forms
