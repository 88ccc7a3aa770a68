#include "dice/dice_model.h"
#include "forms/vexlo.h"

namespace forms {

namespace {

// Between rolls a click flips a die between its free and its held picture of the same
// face. "Kast" stays enabled while at least one die is free.
void toggleHold(VexloForm& v, plat::Image& die) {
    if (!v.Command21.enabled()) v.Command21.setEnabled(true);

    if (int f = dice::freeFace(v, die))
        dice::show(die, v.heldFacePicture(f));
    else if (int h = dice::heldFace(v, die))
        dice::show(die, v.facePicture(h));

    for (plat::Image* d : v.dice())
        if (dice::heldFace(v, *d) == 0) return;
    v.Command21.setEnabled(false);
}

}  // namespace

void VexloForm::Ramme1_Click() { toggleHold(*this, Ramme1); }

void VexloForm::Ramme2_Click() { toggleHold(*this, Ramme2); }

void VexloForm::Ramme3_Click() { toggleHold(*this, Ramme3); }

void VexloForm::Ramme4_Click() { toggleHold(*this, Ramme4); }

void VexloForm::Ramme5_Click() { toggleHold(*this, Ramme5); }

void VexloForm::Ramme6_Click() { toggleHold(*this, Ramme6); }

}  // namespace forms
