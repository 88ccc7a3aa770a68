#include <ctime>

#include "forms/hitliste.h"
#include "forms/vexlo.h"
#include "highscores/lists.h"
#include "program/dates.h"
#include "program/program.h"
#include "texts/hitliste_texts.h"

namespace forms {

namespace {

void openPlayer(plat::SoundPlayer& player, const char* file) {
    player.notify = false;
    player.wait = true;
    player.shareable = false;
    player.deviceType = "WaveAudio";
    player.fileName = file;
    player.setCommand("Open");
}

// The time of day in the machine's own format.
std::string timeText(const plat::DateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    char buffer[64];
    std::size_t n = std::strftime(buffer, sizeof buffer, "%X", &tm);
    return std::string(buffer, n);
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
    auto answer = program().msgBox(t.resetQuestion, plat::MsgButtons::YesNo, plat::MsgIcon::Question, 2, t.resetTitle);
    if (answer != plat::MsgResult::Yes) return;
    program().msgBox(t.resetWarning, plat::MsgButtons::OK, plat::MsgIcon::Exclamation, 1, t.resetTitle);

    for (auto* b : navn()) b->setText("");
    for (auto* b : sum()) b->setText("");
    for (auto* marker : allTimeMarkers()) marker->setVisible(false);
    for (auto* b : dagensNavn()) b->setText("");
    for (auto* b : dagensSum()) b->setText("");
    Datoen.setText(game::todayText(program()));
    for (auto* b : tid()) b->setText("");
    for (auto* marker : todayMarkers()) marker->setVisible(false);
}

void HitListeForm::Timer1_Timer() { Klokke.setText(timeText(program().services().now())); }

}  // namespace forms
