/*
 * Builds the splash window: the constructor lays it out first, then wiring turns on key preview
 * and sends clicks on the frame, logo and four labels to their handlers.
 */
#include "forms/splash.h"

namespace forms {

SplashForm::SplashForm(platform::Application& app, texts::Edition edition)
    : platform::Form(app, "frmSplash"), edition_(edition) {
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
