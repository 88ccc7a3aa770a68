#include "forms/vexlo.h"

namespace forms {

void VexloForm::RestenAvKast() {}

void VexloForm::en_Change() {}

void VexloForm::Timer1_Timer() {}

}  // namespace forms
