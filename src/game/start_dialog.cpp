#include <array>

#include "forms/hitliste.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "game/new_day.h"
#include "game/shutdown.h"
#include "program/dates.h"
#include "program/program.h"

namespace forms {

namespace {

constexpr int KeyEnter = 13;

// The dialog grows by one name box for each player beyond the first.
constexpr std::array<int, 4> HeightByPlayers{3225, 3570, 3915, 4260};

}  // namespace

// OK: a new game. The first OK of a run creates the main window, whose whole load runs
// before the dice get their first faces.
void StartForm::Command1_Click() {
    VexloForm& vexlo = program().VEXLO();
    // A roll still running over the old game would go on with dice that now lie on no path.
    vexlo.stopRoll();
    vexlo.Ramme1.setPicture(vexlo.Pos1.picture());
    vexlo.Ramme2.setPicture(vexlo.Pos2.picture());
    vexlo.Ramme3.setPicture(vexlo.Pos3.picture());
    vexlo.Ramme4.setPicture(vexlo.Pos4.picture());
    vexlo.Ramme5.setPicture(vexlo.Pos3.picture());
    vexlo.Ramme6.setPicture(vexlo.Pos5.picture());

    // A run that outlasted midnight still holds yesterday's list: empty it before the new
    // date would make yesterday's scores count as today's.
    game::clearTodayListOnNewDay(program());
    program().HitListe().Datoen.setText(program::todayText(program()));
    vexlo.Text30.setToolTipText("");
    vexlo.IstedenforCommand26();
    if (vexlo.visible()) gameShown_ = true;
}

// Cancel: while no game is shown there is nothing to go back to, so the program ends,
// keeping the lists of the games played in this run; before the first game it writes
// nothing, as the player asked for nothing. Over a running game the dialog just steps
// aside.
void StartForm::Command2_Click() {
    if (!program().VEXLO().visible()) {
        if (gameShown_) game::quit(program());
        program().end();
    }
    hide();
}

void StartForm::Option1_Click() { showPlayers(1); }

void StartForm::Option2_Click() { showPlayers(2); }

void StartForm::Option3_Click() { showPlayers(3); }

void StartForm::Option4_Click() { showPlayers(4); }

void StartForm::showPlayers(int count) {
    setHeight(HeightByPlayers[std::size_t(count - 1)]);

    // A box beyond the count is emptied, so a name typed for a player who no longer
    // plays cannot come back into a later game.
    std::array<platform::TextBox*, 3> others{&Spiller_B, &Spiller_C, &Spiller_D};
    for (std::size_t i = 0; i < others.size(); ++i) {
        const bool shown = int(i) + 2 <= count;
        others[i]->setVisible(shown);
        if (!shown) others[i]->setText("");
    }
    std::array<platform::Label*, 4> labels{&Label2, &Label5, &Label3, &Label4};
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setVisible(count >= 2 && int(i) + 1 <= count);

    // The cursor goes to a box that still wants a name. The moves are made in the order
    // the dialog always made them; the last one made decides.
    const bool a = !Spiller_A.text().empty(), b = !Spiller_B.text().empty(), c = !Spiller_C.text().empty(),
               d = !Spiller_D.text().empty();
    platform::TextBox* focus = &Spiller_A;
    switch (count) {
    case 2: focus = a && !b ? &Spiller_B : &Spiller_A; break;
    case 3:
        focus = b && !c ? &Spiller_C : &Spiller_A;
        focus = a && !b ? &Spiller_B : &Spiller_C;
        if (!a && !b) focus = &Spiller_A;
        break;
    case 4:
        focus = c && !d ? &Spiller_D : &Spiller_A;
        if (a && !b)
            focus = &Spiller_B;
        else if (!c)
            focus = &Spiller_C;
        if (!a) focus = &Spiller_A;
        break;
    default: break;
    }
    focus->setFocus();
}

// Enter walks down the shown name boxes and, after the last, starts the game.
void StartForm::enterPressed(int keyAscii, platform::TextBox* next) {
    if (keyAscii != KeyEnter) return;
    if (next && next->visible()) {
        next->setFocus();
        return;
    }
    Command1.setFocus();
    Command1.setValue(true);
}

void StartForm::Spiller_A_KeyPress(int& keyAscii) { enterPressed(keyAscii, &Spiller_B); }

void StartForm::Spiller_B_KeyPress(int& keyAscii) { enterPressed(keyAscii, &Spiller_C); }

void StartForm::Spiller_C_KeyPress(int& keyAscii) { enterPressed(keyAscii, &Spiller_D); }

void StartForm::Spiller_D_KeyPress(int& keyAscii) { enterPressed(keyAscii, nullptr); }

}  // namespace forms
