#pragma once
// The game's three sounds live on the high-score window; every site that plays one goes
// through here.
#include "platform/controls.h"

namespace game {
class Program;
}

namespace highscores {

// The sound switch: the toolbar button keyed "Lydpå" is pressed.
bool soundOn(game::Program& program);

// Sounds the player's file from its beginning, however often it was played before.
void playFromStart(plat::SoundPlayer& player);

}  // namespace highscores
