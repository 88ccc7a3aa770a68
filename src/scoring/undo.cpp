#include <string>

#include "forms/vexlo.h"
#include "platform/runtime.h"

namespace forms {

// "Angre": takes back the row just scored, and the three rolls its turn's close added,
// and puts the player back in the turn with the dice as they lie. The row reopens only
// while the sheet is unfinished: a finished sheet's total has already been counted.
void VexloForm::Command22_Click() {
    handOverButton().setEnabled(false);
    rollsInHand().setText(platform::Str(platform::Val(rollsInHand().text()) - 3));
    turnPanel().setVisible(false);

    auto buttons = rowButtons();
    auto boxes = rowScoreBoxes();
    for (std::size_t row = 1; row <= 20; ++row) {
        if (LastScoredButton != buttons[row - 1]->name() || !grandTotal().text().empty()) continue;
        buttons[row - 1]->setVisible(true);
        boxes[row - 1]->setText("");
        // An upper row takes the standing back to where it was, and the upper sum and
        // bonus, which exist only while every upper row holds a score.
        if (row <= 6) {
            bonusPace().setText(BonusPaceBackup);
            upperSum().setText("");
            upperBonus().setText("");
        }
    }

    for (platform::CommandButton* b : buttons) b->setEnabled(true);
    rollButton().setEnabled(true);
    undoButton().setEnabled(false);
    IstedenforCommand24();
}

}  // namespace forms
