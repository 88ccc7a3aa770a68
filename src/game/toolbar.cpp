#include "forms/hitliste.h"
#include "forms/splash.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "program/program.h"
#include "program/sound.h"

namespace forms {

// The sound switch is two plain buttons whose pressed look the program sets; the stored
// setting follows each click and reaches the file at the next save.
void VexloForm::Toolbar1_ButtonClick(platform::ToolbarButton& button) {
    const std::string& key = button.key();
    if (key == "NyttSpill") {
        // Only the dialog: the running game, even a roll under way, goes on until its OK.
        program().Start().show();
    } else if (key == "Avslutt") {
        // No question: the tooltip asks it. The unload saves the lists and ends the program.
        program().unload(*this);
    } else if (key == "Lydpå") {
        program::showSoundSwitch(*this, true);
        program().HitListe().Lyd.setText(program::SoundOnSetting);
    } else if (key == "Lydav") {
        program::showSoundSwitch(*this, false);
        program().HitListe().Lyd.setText(program::SoundOffSetting);
    } else if (key == "Liste") {
        program().HitListe().show();
    } else if (key == "Om") {
        // An about window still open is shown again as it is, not built anew.
        SplashForm& about = program().frmSplash();
        about.show();
        about.refresh();
    }
}

}  // namespace forms
