#include <array>

#include "forms/pictures.h"
#include "forms/start.h"
#include "texts/start_texts.h"
#include "texts/vexlo_texts.h"

namespace forms {

void StartForm::layout() {
    const texts::StartTexts& t = texts::startTexts(edition());

    setCaption(texts::WindowCaption);
    setBorderStyle(platform::BorderStyle::FixedDialog);
    setShowInTaskbar(false);
    setClientSize(3192, 2820);
    setStartUpPosition(platform::StartUpPosition::Manual);
    setPosition(5580, 768);
    setIcon(platform::makePicture(programIcon()));

    // The dialog keeps the platform's own default font, plain rather than the main
    // window's bold; only the name boxes have a font of their own.
    platform::Font dialogFont;
    dialogFont.size = 8.25;
    dialogFont.bold = false;
    setFont(dialogFont);
    for (platform::Control* c : controls()) c->setFont(dialogFont);

    Command1.move(840, 450, 795, 495);
    Command1.setCaption(t.ok);
    Command1.setTabIndex(8);
    Command2.move(840, 1230, 795, 495);
    Command2.setCaption(t.cancel);
    Command2.setTabIndex(9);

    std::array<platform::OptionButton*, 4> options{&Option1, &Option2, &Option3, &Option4};
    constexpr std::array<int, 4> OptionTabIndices{4, 5, 10, 11};
    for (std::size_t i = 0; i < 4; ++i) {
        options[i]->move(1680, 450 + int(i) * 330, 945, 285);
        options[i]->setCaption(t.options[i]);
        options[i]->setTabIndex(OptionTabIndices[i]);
    }
    Option1.setValue(true);

    Label1.move(870, 1800, 1725, 345);
    Label1.setCaption(t.namePrompt);

    // One name box per player, 420 twips apart, each with its label to the left; only the
    // first player's box is shown until more players are chosen.
    std::array<platform::TextBox*, 4> boxes{&Spiller_A, &Spiller_B, &Spiller_C, &Spiller_D};
    std::array<platform::Label*, 4> labels{&Label2, &Label5, &Label3, &Label4};
    platform::Font nameFont;
    nameFont.size = 9.6;
    nameFont.bold = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const int step = int(i) * 420;
        boxes[i]->move(840, 2130 + step, 1575, 345);
        boxes[i]->setFont(nameFont);
        boxes[i]->setTabIndex(int(i));
        boxes[i]->setVisible(i == 0);
        labels[i]->move(60, 2190 + step, 735, 195);
        labels[i]->setCaption(t.nameLabels[i]);
        labels[i]->setVisible(false);
    }
    Label4.move(60, 3450, 705, 225);

    // The dialog opens with the cursor in the first name box, the first in the tab order.
    Spiller_A.setFocus();
}

}  // namespace forms
