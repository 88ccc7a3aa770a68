#include "program/sound.h"

#include "forms/hitliste.h"
#include "forms/vexlo.h"
#include "program/program.h"
#include "texts/toolbar_texts.h"

namespace program {

namespace {

// The toolbar button keyed "Lydpå" is pressed.
bool soundOn(Program& program) { return program.VEXLO().toolbar().button("Lydpå").value() == 1; }

// The windows keep their players by the names they were designed with.
platform::SoundPlayer& player(Program& program, Sound sound) {
    forms::HitListeForm& lists = program.HitListe();
    switch (sound) {
    case Sound::Applause: return lists.MMControl1;
    case Sound::Dice: return lists.MMControl2;
    case Sound::Pop: return lists.MMControl3;
    }
    return lists.MMControl1;
}

// Every play sounds its file from the beginning; the player is then left reading "Prev", as
// the game has always left it after a play.
void playFromStart(platform::SoundPlayer& player) {
    player.setCommand("Play");
    player.setCommand("Prev");
}

}  // namespace

void play(Program& program, Sound sound) {
    if (soundOn(program)) playFromStart(player(program, sound));
}

void playUnlessPlaying(Program& program, Sound sound) {
    if (!soundOn(program)) return;
    platform::SoundPlayer& p = player(program, sound);
    if (p.command() != "Play") playFromStart(p);
}

void playWhateverTheSwitch(Program& program, Sound sound) { playFromStart(player(program, sound)); }

void showSoundSwitch(forms::VexloForm& v, bool on) {
    const auto& t = texts::toolbarTexts(v.edition());
    platform::ToolbarButton& onButton = v.toolbar().button("Lydpå");
    platform::ToolbarButton& offButton = v.toolbar().button("Lydav");
    onButton.setValue(on ? 1 : 0);
    onButton.setToolTipText(on ? "" : t.soundOn);
    offButton.setValue(on ? 0 : 1);
    offButton.setToolTipText(on ? t.soundOff : "");
}

}  // namespace program
