#include "program/sound.h"

#include "forms/vexlo.h"
#include "program/program.h"
#include "texts/toolbar_texts.h"

namespace game {

bool soundOn(Program& program) { return program.VEXLO().toolbar().button("Lydpå").value() == 1; }

void playFromStart(plat::SoundPlayer& player) {
    player.setCommand("Play");
    player.setCommand("Prev");
}

void showSoundSwitch(forms::VexloForm& v, bool on) {
    const auto& t = texts::toolbarTexts(v.edition());
    plat::ToolbarButton& onButton = v.toolbar().button("Lydpå");
    plat::ToolbarButton& offButton = v.toolbar().button("Lydav");
    onButton.setValue(on ? 1 : 0);
    onButton.setToolTipText(on ? "" : t.soundOn);
    offButton.setValue(on ? 0 : 1);
    offButton.setToolTipText(on ? t.soundOff : "");
}

}  // namespace game
