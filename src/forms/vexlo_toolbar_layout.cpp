#include "forms/vexlo.h"

namespace forms {

void VexloForm::layoutToolbar() {}

}  // namespace forms
