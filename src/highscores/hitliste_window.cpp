#include "forms/hitliste.h"

namespace forms {

void HitListeForm::Form_Load() {}

void HitListeForm::Form_Unload(int& /*cancel*/) {}

void HitListeForm::Command1_Click() {}

void HitListeForm::Command2_Click() {}

void HitListeForm::Timer1_Timer() {}

}  // namespace forms
