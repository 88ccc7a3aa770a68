#include "forms/start.h"

namespace forms {

void StartForm::layout() {}

}  // namespace forms
