#include "forms/splash.h"

#include "program/program.h"

namespace forms {

SplashForm::SplashForm(game::Program& program) : plat::Form(program, "frmSplash"), program_(program) {
    layout();
    wire();
}

SplashForm::~SplashForm() = default;

void SplashForm::wire() {
    keyPreview = true;
    Frame1.Click = [this] { Frame1_Click(); };
    imgLogo.Click = [this] { imgLogo_Click(); };
    lblCompanyProduct.Click = [this] { lblCompanyProduct_Click(); };
    lblProductName.Click = [this] { lblProductName_Click(); };
    lblPlatform.Click = [this] { lblPlatform_Click(); };
    lblVersion.Click = [this] { lblVersion_Click(); };
}

}  // namespace forms
