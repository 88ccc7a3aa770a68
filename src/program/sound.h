#pragma once
// The game's three sounds live on the high-score window; every site that plays one goes
// through here.
#include "platform/controls.h"

namespace forms {
class VexloForm;
}

namespace game {

class Program;

// The sound setting as the high-score file keeps it, in both editions alike.
inline constexpr const char* SoundOnSetting = "Lyd";
inline constexpr const char* SoundOffSetting = "IkkeLyd";

// The sound switch: the toolbar button keyed "Lydpå" is pressed.
bool soundOn(Program& program);

// Sounds the player's file from its beginning, however often it was played before.
void playFromStart(plat::SoundPlayer& player);

// The switch's two buttons show the setting: the one that is in force pressed, the other
// raised with a tooltip that offers it.
void showSoundSwitch(forms::VexloForm& v, bool on);

}  // namespace game
