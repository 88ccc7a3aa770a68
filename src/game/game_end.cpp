#include <array>

#include "forms/vexlo.h"
#include "program/program.h"
#include "texts/game_flow_texts.h"

namespace forms {

namespace {

constexpr std::size_t GrandTotalField = 22;

// The last sheet of a game of several players is done: every box of the sheet turns to
// "-", the participants list shows the totals, and nothing is left to press but the
// toolbar. The grand total stays behind the running total, where the high-score window
// compares its rows with it.
void endSeveralPlayers(VexloForm& v, plat::TextBox& lastTotal) {
    v.Command21.setVisible(false);
    v.Command22.setVisible(false);
    lastTotal.setText(v.Text23.text());
    v.Command25.setVisible(false);
    for (plat::TextBox* box : {&v.Text1,  &v.Text2,  &v.Text3,  &v.Text4,  &v.Text5,  &v.Text6,  &v.Text7,  &v.Text8,
                               &v.Text9,  &v.Text10, &v.Text11, &v.Text12, &v.Text13, &v.Text14, &v.Text15, &v.Text16,
                               &v.Text17, &v.Text18, &v.Text19, &v.Text20, &v.Text21, &v.Text22, &v.Text29, &v.Text30})
        box->setText("-");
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

    struct Ending {
        int players;
        std::size_t secondToLast;
        plat::TextBox* lastTotal;
    };
    const std::array<Ending, 3> endings{{{4, 2, &Text28}, {3, 1, &Text26}, {2, 0, &Text25}}};
    for (const Ending& e : endings)
        if (GamePlayerCount == e.players && !ParkedSheets[e.secondToLast][GrandTotalField].empty())
            endSeveralPlayers(*this, *e.lastTotal);
    if (GamePlayerCount == 1) endOnePlayer(*this);
}

}  // namespace forms
