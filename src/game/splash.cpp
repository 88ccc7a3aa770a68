#include "forms/splash.h"

namespace forms {

void SplashForm::Form_Load() {}

void SplashForm::Form_Click() {}

void SplashForm::Form_KeyPress(int& /*keyAscii*/) {}

void SplashForm::Frame1_Click() {}

void SplashForm::imgLogo_Click() {}

void SplashForm::lblCompanyProduct_Click() {}

void SplashForm::lblProductName_Click() {}

void SplashForm::lblPlatform_Click() {}

void SplashForm::lblVersion_Click() {}

}  // namespace forms
