#include "forms/start.h"

namespace forms {

void StartForm::Form_Unload(int& /*cancel*/) {}

}  // namespace forms
