#include <array>

#include "forms/pictures.h"
#include "forms/vexlo.h"
#include "texts/toolbar_texts.h"

namespace forms {

namespace {

struct ButtonDesign {
    int count;                                  // how many buttons of this kind in a row
    const char* key;                            // null for separators
    int image;                                  // in ImageList1
    texts::Text texts::ToolbarTexts::*toolTip;  // null for none
};

// Left to right; the long run of separators keeps the sound and list buttons at the
// window's right-hand side.
constexpr std::array<ButtonDesign, 10> Buttons{{
    {2, nullptr, 0, nullptr},
    {1, "NyttSpill", 1, &texts::ToolbarTexts::newGame},
    {1, nullptr, 0, nullptr},
    {1, "Avslutt", 2, &texts::ToolbarTexts::quit},
    {22, nullptr, 0, nullptr},
    {1, "Lydpå", 3, nullptr},
    {1, "Lydav", 4, nullptr},
    {1, nullptr, 0, nullptr},
    {1, "Liste", 5, &texts::ToolbarTexts::list},
    {1, "Om", 6, &texts::ToolbarTexts::about},
}};

}  // namespace

void VexloForm::layoutToolbar() {
    for (int i = 1; i <= 6; ++i) ImageList1.add(platform::makePicture(toolbarImage(i)));
    ImageList1.imageWidth = 16;
    ImageList1.imageHeight = 16;
    ImageList1.maskColor = platform::rgb(192, 192, 192);

    const auto& t = texts::toolbarTexts(edition());
    Toolbar1.move(0, 0, 5928, 396);
    Toolbar1.imageList = &ImageList1;
    Toolbar1.buttonWidth = 360;
    Toolbar1.buttonHeight = 330;
    for (const auto& d : Buttons)
        for (int n = 0; n < d.count; ++n) {
            if (!d.key)
                Toolbar1.addButton(platform::ToolbarButtonStyle::Separator);
            else
                Toolbar1.addButton(platform::ToolbarButtonStyle::Default, d.key, d.image,
                                   d.toolTip ? std::string(t.*d.toolTip) : "");
        }
}

}  // namespace forms
