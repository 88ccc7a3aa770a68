#include "dice/dice_model.h"
#include "forms/vexlo.h"

namespace forms {

namespace {

// Between rolls a click flips a die between its free and its held picture of the same
// face. "Kast" stays enabled while at least one die is free.
void toggleHold(VexloForm& v, platform::Image& die) {
    if (!v.rollButton().enabled()) v.rollButton().setEnabled(true);

    if (int f = dice::freeFace(v, die))
        dice::show(die, v.heldFacePicture(f));
    else if (int h = dice::heldFace(v, die))
        dice::show(die, v.facePicture(h));

    for (platform::Image* d : v.dice())
        if (dice::heldFace(v, *d) == 0) return;
    v.rollButton().setEnabled(false);
}

}  // namespace

void VexloForm::Ramme1_Click() { toggleHold(*this, die(1)); }

void VexloForm::Ramme2_Click() { toggleHold(*this, die(2)); }

void VexloForm::Ramme3_Click() { toggleHold(*this, die(3)); }

void VexloForm::Ramme4_Click() { toggleHold(*this, die(4)); }

void VexloForm::Ramme5_Click() { toggleHold(*this, die(5)); }

void VexloForm::Ramme6_Click() { toggleHold(*this, die(6)); }

}  // namespace forms
