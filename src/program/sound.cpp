#include "program/sound.h"

#include "forms/vexlo.h"
#include "program/program.h"

namespace highscores {

bool soundOn(game::Program& program) { return program.VEXLO().Toolbar1.button("Lydpå").value() == 1; }

void playFromStart(plat::SoundPlayer& player) {
    player.setCommand("Play");
    player.setCommand("Prev");
}

}  // namespace highscores
