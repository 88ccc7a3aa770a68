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
void endSeveralPlayers(VexloForm& v, platform::TextBox& lastTotal) {
    v.rollButton().setVisible(false);
    v.undoButton().setVisible(false);
    lastTotal.setText(v.grandTotal().text());
    v.handOverButton().setVisible(false);
    for (platform::TextBox* box : v.sheetBoxes())
        if (box != &v.grandTotal()) box->setText("-");
    v.runningTotal().setText("-");
    v.bonusPace().setText("-");
    v.greeting().setVisible(false);
    v.playerOnTurn().setVisible(false);
}

void endOnePlayer(VexloForm& v) {
    v.rollButton().setVisible(false);
    v.undoButton().setVisible(false);
    v.greeting().setCaption(texts::gameFlowTexts(v.program().edition()).thanksGreeting);
}

}  // namespace

// The grand total changed. The game is over when the sheet just finished is the last
// one: participants finish in turn order, so the last one finishes once the one before
// has parked a finished sheet. The count is the running game's own, whatever the setup
// dialog shows meanwhile.
void VexloForm::Text23_Change() {
    undoButton().setEnabled(false);
    if (grandTotal().text().empty()) return;

    for (int players = 2; players <= 4; ++players) {
        const auto last = std::size_t(players - 1);
        if (GamePlayerCount == players && !ParkedSheets[last - 1].grandTotal().empty())
            endSeveralPlayers(*this, *participantTotals()[last]);
    }
    if (GamePlayerCount == 1) endOnePlayer(*this);
}

}  // namespace forms
