#include "forms/vexlo.h"

namespace forms {

void VexloForm::IstedenforCommand23() {}

}  // namespace forms
