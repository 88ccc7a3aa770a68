#include "forms/hitliste.h"

namespace forms {

void HitListeForm::Sum1_Change() {}

void HitListeForm::Sum2_Change() {}

void HitListeForm::Sum3_Change() {}

void HitListeForm::Sum4_Change() {}

void HitListeForm::Sum5_Change() {}

void HitListeForm::Sum6_Change() {}

void HitListeForm::Sum7_Change() {}

void HitListeForm::Sum8_Change() {}

void HitListeForm::Sum9_Change() {}

void HitListeForm::Sum10_Change() {}

void HitListeForm::DagensSum1_Change() {}

void HitListeForm::DagensSum2_Change() {}

void HitListeForm::DagensSum3_Change() {}

void HitListeForm::DagensSum4_Change() {}

void HitListeForm::DagensSum5_Change() {}

void HitListeForm::DagensSum6_Change() {}

void HitListeForm::DagensSum7_Change() {}

void HitListeForm::DagensSum8_Change() {}

void HitListeForm::DagensSum9_Change() {}

void HitListeForm::DagensSum10_Change() {}

}  // namespace forms
