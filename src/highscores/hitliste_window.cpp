#include "forms/hitliste.h"
#include "forms/vexlo.h"
#include "highscores/lists.h"
#include "program/dates.h"
#include "program/program.h"
#include "texts/hitliste_texts.h"

namespace forms {

namespace {

void openPlayer(platform::SoundPlayer& player, const char* file) {
    player.notify = false;
    player.wait = true;
    player.shareable = false;
    player.deviceType = "WaveAudio";
    player.fileName = file;
    player.setCommand("Open");
}

}  // namespace

void HitListeForm::Form_Load() {
    highscores::readHighScoreFile(*this);
    openPlayer(MMControl3, "Pop.WAV");
    openPlayer(MMControl2, "Terning.WAV");
    openPlayer(MMControl1, "Applaus.WAV");
}

// The lists live only in this window until the program ends, so the player's close box
// must not take them away: it saves and hides, as "Lukk" does. Only the main window's
// unload really unloads it.
void HitListeForm::Form_Unload(int& cancel) {
    bool mainWindowClosing = program().vexloExists() && program().VEXLO().unloading();
    if (!mainWindowClosing) {
        Command1_Click();
        cancel = 1;
        return;
    }
    MMControl3.setCommand("Close");
}

// "Lukk". A file that cannot be written has been reported by the write; the window
// closes all the same, and the lists stay here for the next save.
void HitListeForm::Command1_Click() {
    highscores::writeHighScoreFile(*this);
    for (auto* marker : allTimeMarkers()) marker->setVisible(false);
    for (auto* marker : todayMarkers()) marker->setVisible(false);
    hide();
}

// "Nullstill". The markers are hidden rather than emptied: a marker shown after the
// reset must still show its arrow.
void HitListeForm::Command2_Click() {
    const auto& t = texts::hitListeTexts(program().edition());
    auto answer =
        program().msgBox(t.resetQuestion, platform::MsgButtons::YesNo, platform::MsgIcon::Question, 2, t.resetTitle);
    if (answer != platform::MsgResult::Yes) return;
    program().msgBox(t.resetWarning, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1, t.resetTitle);

    for (auto* b : navn()) b->setText("");
    for (auto* b : sum()) b->setText("");
    for (auto* marker : allTimeMarkers()) marker->setVisible(false);
    for (auto* b : dagensNavn()) b->setText("");
    for (auto* b : dagensSum()) b->setText("");
    Datoen.setText(program::todayText(program()));
    for (auto* b : tid()) b->setText("");
    for (auto* marker : todayMarkers()) marker->setVisible(false);
    highscores::listsReset(*this);
}

void HitListeForm::Timer1_Timer() { Klokke.setText(program::timeText(program())); }

}  // namespace forms
