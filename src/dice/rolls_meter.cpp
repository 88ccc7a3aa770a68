#include "forms/vexlo.h"

namespace forms {

void VexloForm::Text97_Change() {}

void VexloForm::Gauge1_Scroll() {}

}  // namespace forms
