#include "forms/hitliste.h"

namespace forms {

void HitListeForm::layout() {}

}  // namespace forms
