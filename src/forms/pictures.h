#pragma once
// Every picture of the game, drawn in code. Each call returns a fresh value: the windows
// wrap each one into a picture object of its own, because a die's state is *which*
// picture it shows, and two pictures with equal pixels must stay two states.
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace forms {

// A die at rest, faces 1 to 6: light grey, raised by a white and dark-grey bevel.
platform::Picture facePicture(int face);

// A held die: the same face with its bevel inverted, so it looks pressed in.
platform::Picture heldFacePicture(int face);

// A die part-way through a turn, by the frame's name ("r2x", "r1_3", ...).
// Throws std::out_of_range for a name that is no frame.
platform::Picture rollFramePicture(std::string_view name);

// The icon of the program and its windows: face 4.
platform::Picture programIcon();

// The game's logo, 151 x 94 pixels.
platform::Picture logoPicture();

// The toolbar's six 32 x 32 icons, index 1 to 6: new game, quit, sound on, sound off,
// high-score list, about. Their background is the toolbar's mask grey with alpha 0.
platform::Picture toolbarImage(int index);

// The mouse cursor shown over the six-alike row when it can be scored: a smiling die.
platform::Picture sixAlikeCursorPicture();

}  // namespace forms
