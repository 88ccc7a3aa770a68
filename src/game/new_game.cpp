#include "forms/vexlo.h"

namespace forms {

void VexloForm::IstedenforCommand26() {}

}  // namespace forms
