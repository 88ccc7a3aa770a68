#include "forms/vexlo.h"

namespace forms {

void VexloForm::Text1_Change() {}

void VexloForm::Text2_Change() {}

void VexloForm::Text3_Change() {}

void VexloForm::Text4_Change() {}

void VexloForm::Text5_Change() {}

void VexloForm::Text6_Change() {}

void VexloForm::Text8_Change() {}

void VexloForm::Text22_Change() {}

void VexloForm::SumOver_Change() {}

void VexloForm::Text29_Change() {}

void VexloForm::Text30_Change() {}

}  // namespace forms
