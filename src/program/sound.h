#pragma once
// The game's three sounds live on the high-score window; every site that plays one names
// it by its role here, and this is the one place that reads the sound switch for it.

namespace forms {
class VexloForm;
}

namespace program {

class Program;

// The sound setting as the high-score file keeps it, in both editions alike.
inline constexpr const char* SoundOnSetting = "Lyd";
inline constexpr const char* SoundOffSetting = "IkkeLyd";

enum class Sound { Applause, Dice, Pop };

// Sounds the file from its beginning, however often it was played before, while the
// sound switch is on.
void play(Program& program, Sound sound);

// As play, but a sound whose player still reads "Play" is left to go on.
void playUnlessPlaying(Program& program, Sound sound);

// The six-alike row is applauded even with the sound switched off.
void playWhateverTheSwitch(Program& program, Sound sound);

// The switch's two buttons show the setting: the one that is in force pressed, the other
// raised with a tooltip that offers it.
void showSoundSwitch(forms::VexloForm& v, bool on);

}  // namespace program
