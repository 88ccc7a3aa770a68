#include <cmath>

#include "dice/dice_model.h"
#include "forms/vexlo.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "program/sound.h"

namespace forms {

// "Kast": takes one roll from the rolls in hand, draws a new face for every free die and
// starts the roll clock, which carries the dice along their paths until all have landed.
// With no roll in hand the dice are prepared all the same, but nothing rolls and the
// button is simply enabled again, so the player can still score a row.
void VexloForm::Command21_Click() {
    if (rollsInHand().text() != "0") program::play(program(), program::Sound::Dice);

    if (platform::Val(rollsInHand().text()) > 0)
        for (platform::CommandButton* b : rowButtons()) b->setEnabled(false);

    // Held dice keep the landed mark of their last roll: the end of this roll needs it.
    for (int k = 1; k <= 6; ++k)
        if (dice::freeFace(*this, die(k)) != 0) DieLanded[std::size_t(k)] = 0;

    rollButton().setEnabled(false);
    for (platform::Image* d : dice()) d->setEnabled(false);

    for (int k = 1; k <= 6; ++k)
        if (int f = dice::freeFace(*this, die(k))) dice::startFace(*this, k) = f;

    rowLabel(20).setMousePointer(platform::MousePointer::Default);
    undoButton().setEnabled(false);
    turnPanel().setVisible(false);

    program().randomize();
    // r2x counts as a free die here, though no die rests on it between rolls.
    for (int k = 1; k <= 6; ++k) {
        platform::Image& d = die(k);
        if (dice::freeFace(*this, d) != 0 || dice::shows(d, r2x))
            DieValue[std::size_t(k)] = std::floor(program().rnd() * 6.0 + 1.0);
    }

    double rolls = platform::Val(rollsInHand().text());
    if (rolls == 0) {
        rollButton().setEnabled(true);
        return;
    }
    rollsInHand().setText(platform::Str(rolls - 1));
    // The first frame of every die is drawn here, inside the click.
    rollStep().setText("0");
    rollClock().setEnabled(true);
    PhaseBreakStep = 7;
}

}  // namespace forms
