#include "forms/vexlo.h"

namespace forms {

// Not built yet: it comes with the turn close's high-score entry. Until then a new day
// leaves today's list as it stands.
void VexloForm::NewDayCheck() {}

}  // namespace forms
