#pragma once
// A die has no record of its own: its face, and whether it is held, are *which* picture
// its image shows. These are the few ways the game puts a die into a state and reads
// it back; every test is by picture identity, never by pixels, so a die turned on r6x
// (which looks exactly like face 6) is still rolling.
#include "forms/vexlo.h"

namespace dice {

// Whether the die shows the very picture the hidden image holds.
inline bool shows(const platform::Image& die, const platform::Image& hidden) {
    return die.picture() != nullptr && die.picture() == hidden.picture();
}

// The die shows the hidden image's picture object itself, a shared reference.
inline void show(platform::Image& die, const platform::Image& hidden) { die.setPicture(hidden.picture()); }

// The face 1..6 of a free die (its FacePicture), else 0.
int freeFace(forms::VexloForm& v, const platform::Image& die);
// The face 1..6 of a held die (its HeldFacePicture), else 0.
int heldFace(forms::VexloForm& v, const platform::Image& die);
// The face a die counts with wherever the dice are scored: free and held alike; a
// rolling die has none (0).
int shownFace(forms::VexloForm& v, const platform::Image& die);

// StartFace1..StartFace6 by die number.
int& startFace(forms::VexloForm& v, int k);

}  // namespace dice
