#include "forms/vexlo.h"

namespace forms {

void VexloForm::Text23_Change() {}

}  // namespace forms
