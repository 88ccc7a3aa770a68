#include "forms/start.h"

namespace forms {

void StartForm::Command1_Click() {}

void StartForm::Command2_Click() {}

void StartForm::Option1_Click() {}

void StartForm::Option2_Click() {}

void StartForm::Option3_Click() {}

void StartForm::Option4_Click() {}

void StartForm::Spiller_A_KeyPress(int& /*keyAscii*/) {}

void StartForm::Spiller_B_KeyPress(int& /*keyAscii*/) {}

void StartForm::Spiller_C_KeyPress(int& /*keyAscii*/) {}

void StartForm::Spiller_D_KeyPress(int& /*keyAscii*/) {}


}  // namespace forms
