#include <string>

#include "forms/hitliste.h"
#include "forms/splash.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "game/shutdown.h"
#include "program/dates.h"
#include "program/program.h"
#include "program/sound.h"
#include "texts/program_texts.h"

namespace forms {

namespace {

// The stored setting becomes the toolbar's pressed button. Setting a button is no click,
// so nothing is stored back; any other text leaves the sound off with neither pressed.
void applySoundSetting(VexloForm& v) {
    const std::string& setting = v.program().HitListe().Lyd.text();
    if (setting == program::SoundOnSetting) program::showSoundSwitch(v, true);
    if (setting == program::SoundOffSetting) program::showSoundSwitch(v, false);
}

// "Lukk" on the high-score window saves, then the window goes: both ways out of the main
// window keep the run's lists and sound setting, once a game has been shown.
void closeHighScores(program::Program& program, bool save) {
    if (!program.hitListeExists()) return;
    HitListeForm& h = program.HitListe();
    if (save) h.Command1.setValue(true);
    h.hide();
    program.unload(h);
}

}  // namespace

void VexloForm::Form_Load() {
    SplashForm& splash = program().frmSplash();
    splash.show();
    splash.refresh();

    rollsInHand().setText("3");
    program().HitListe();  // loaded hidden: reads the lists and opens the sound players
    applySoundSetting(*this);

    // Only a date that cannot be read stops the game here, with its own message; any
    // other failure is a run-time error like everywhere else.
    try {
        NewDayCheck();
    } catch (const program::UnreadableDate&) {
        game::stopOverDates(*this);
    }
    if (SpillerB.text().empty()) handOverButton().setVisible(false);
    playerOnTurn().setText(program().Start().Spiller_A.text());
    if (!playerOnTurn().text().empty()) {
        runningTotal().setText("");
        rollsMeter().setValue(20);
        rollButton().setEnabled(true);
    }

    if (program().splashExists()) program().unload(program().frmSplash());
}

// Never refused. While the game is shown, leaving ends the program at once; while it is
// hidden (the setup dialog is being closed) the windows go one by one and the program
// ends with the last.
void VexloForm::Form_Unload(int& /*cancel*/) {
    if (visible()) {
        closeHighScores(program(), true);
        program().end();
    }
    closeHighScores(program(), program().startExists() && program().Start().gameShown());
    if (program().startExists()) program().unload(program().Start());
}

void VexloForm::Form_Click() {}

}  // namespace forms

namespace game {

// Which message depends on whether today's own text is the stored one: then the machine
// cannot read back even its own dates; else the stored date came from another format.
void stopOverDates(forms::VexloForm& v) {
    auto& program = v.program();
    const auto& t = texts::programTexts(program.edition());
    std::string message;
    if (program::todayText(program) == program.HitListe().Datoen.text())
        message = std::string(t.noSeparatorHead) + " " + t.noSeparatorWhy + " " + t.noSeparatorTail;
    else
        message = std::string(t.formatChanged);
    program.msgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1, t.dateTitle);
    program.end();
}

void quit(program::Program& program) {
    if (program.hitListeExists()) program.HitListe().Command1.setValue(true);
    program.end();
}

}  // namespace game
