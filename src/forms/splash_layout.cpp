/*
 * Lays out the borderless, centred splash window, which stays off the taskbar. A frame holds the
 * stretched logo and four bold Arial captions whose texts come from the edition's splash texts.
 */
#include "forms/pictures.h"
#include "forms/splash.h"
#include "texts/splash_texts.h"

namespace forms {

namespace {

// Gives one label its rectangle, caption, bold Arial font of the given size and alignment, with
// auto-size on, so the four caption lines below differ only in these values.
void line(platform::Label& label, const char* caption, int left, int top, int width, int height, double size,
          platform::Alignment alignment) {
    label.move(left, top, width, height);
    label.setCaption(caption);
    label.setFont({"Arial", size, true});
    label.setAlignment(alignment);
    label.setAutoSize(true);
    // The frame's own colour shows around the text, whatever shade the screen gives it.
    label.setTransparent(true);
}

}  // namespace

void SplashForm::layout() {
    const auto& t = texts::splashTexts(edition());
    setBorderStyle(platform::BorderStyle::None);
    setShowInTaskbar(false);
    setStartUpPosition(platform::StartUpPosition::CenterScreen);
    setClientSize(7380, 4236);
    setBackColor(platform::colors::ButtonFace);

    Frame1.move(150, 60, 7080, 4050);
    // Scaled into its designed rectangle, as on the main window.
    imgLogo.move(4656, 336, 1812, 1128);
    imgLogo.setStretch(true);
    imgLogo.setPicture(platform::makePicture(logoPicture()));
    // Only the company line's width comes from the edition's texts; the other three widths are
    // fixed.
    line(lblCompanyProduct, t.companyProduct, 180, 480, t.companyProductWidth, 360, 15.6, platform::Alignment::Left);
    line(lblProductName, t.productDesign, 180, 1350, 1950, 615, 26.4, platform::Alignment::Left);
    line(lblPlatform, t.platform, 3624, 2340, 3240, 360, 15.6, platform::Alignment::Right);
    line(lblVersion, t.versionDesign, 4050, 2730, 2805, 285, 12, platform::Alignment::Right);
}

}  // namespace forms
