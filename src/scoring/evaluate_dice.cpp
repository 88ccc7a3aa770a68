#include "forms/vexlo.h"

namespace forms {

void VexloForm::IstedenforCommand24() {}

}  // namespace forms
