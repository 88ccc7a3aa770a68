#include <string>

#include "forms/splash.h"
#include "program/program.h"
#include "texts/splash_texts.h"

namespace forms {

void SplashForm::Form_Load() {
    const auto& v = program::ProgramVersion;
    lblVersion.setCaption(texts::splashTexts(program().edition()).versionPrefix + std::to_string(v.major) + "." +
                          std::to_string(v.minor) + "." + std::to_string(v.revision));
    lblProductName.setCaption(program::ApplicationTitle);
}

// Any click on the window, or any typed key, puts it away; the next showing builds it anew.
void SplashForm::Form_Click() { program().unload(*this); }

void SplashForm::Form_KeyPress(int& /*keyAscii*/) { program().unload(*this); }

void SplashForm::Frame1_Click() { program().unload(*this); }

void SplashForm::imgLogo_Click() { program().unload(*this); }

void SplashForm::lblCompanyProduct_Click() { program().unload(*this); }

void SplashForm::lblProductName_Click() { program().unload(*this); }

void SplashForm::lblPlatform_Click() { program().unload(*this); }

void SplashForm::lblVersion_Click() { program().unload(*this); }

}  // namespace forms
