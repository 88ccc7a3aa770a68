#include <array>

#include "forms/vexlo.h"
#include "program/program.h"
#include "texts/game_flow_texts.h"

namespace forms {

namespace {

// The last sheet of a game of several players is done: every box of the sheet turns to
// "-", the participants list shows the totals, and nothing is left to press but the
// toolbar. The grand total stays behind the running total, where the high-score window
// compares its rows with it.
void endSeveralPlayers(VexloForm& v, plat::TextBox& lastTotal) {
    v.Command21.setVisible(false);
    v.Command22.setVisible(false);
    lastTotal.setText(v.Text23.text());
    v.Command25.setVisible(false);
    for (plat::TextBox* box : v.sheetBoxes())
        if (box != &v.Text23) box->setText("-");
    v.Text29.setText("-");
    v.Text30.setText("-");
    v.IstedenforSSPanel2.setVisible(false);
    v.Spiller.setVisible(false);
}

void endOnePlayer(VexloForm& v) {
    v.Command21.setVisible(false);
    v.Command22.setVisible(false);
    v.IstedenforSSPanel2.setCaption(texts::gameFlowTexts(v.program().edition()).thanksGreeting);
}

}  // namespace

// The grand total changed. The game is over when the sheet just finished is the last
// one: participants finish in turn order, so the last one finishes once the one before
// has parked a finished sheet. The count is the running game's own, whatever the setup
// dialog shows meanwhile.
void VexloForm::Text23_Change() {
    Command22.setEnabled(false);
    if (Text23.text().empty()) return;

    for (int players = 2; players <= 4; ++players) {
        const auto last = std::size_t(players - 1);
        if (GamePlayerCount == players && !ParkedSheets[last - 1].grandTotal().empty())
            endSeveralPlayers(*this, *participantTotals()[last]);
    }
    if (GamePlayerCount == 1) endOnePlayer(*this);
}

}  // namespace forms
