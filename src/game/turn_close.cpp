#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "dice/dice_model.h"
#include "forms/hitliste.h"
#include "forms/vexlo.h"
#include "game/new_day.h"
#include "platform/runtime.h"
#include "program/dates.h"
#include "program/program.h"
#include "program/sound.h"

namespace forms {

namespace {

using Boxes = std::vector<platform::TextBox*>;

bool allNumbers(const Boxes& boxes) {
    return std::all_of(boxes.begin(), boxes.end(),
                       [](const platform::TextBox* b) { return platform::IsNumeric(b->text()); });
}

double sumOf(const Boxes& boxes) {
    return std::accumulate(boxes.begin(), boxes.end(), 0.0,
                           [](double s, const platform::TextBox* b) { return s + platform::Val(b->text()); });
}

Boxes upperRows(VexloForm& v) { return v.rowScoreBoxes(SheetSection::UpperRow); }

Boxes lowerRows(VexloForm& v) { return v.rowScoreBoxes(SheetSection::LowerRow); }

// A player who is ahead of four of each sees it at a glance: "+6" rather than "6".
void signBonusPace(VexloForm& v) {
    const double x = platform::Val(v.bonusPace().text());
    // Not "+" + Str(x): GCC 12 at -O3 warns falsely (-Wrestrict) on a literal added to a
    // temporary string.
    v.bonusPace().setText(x > 0 ? std::string("+").append(platform::Str(x)) : platform::Str(x));
}

void releaseHeldDice(VexloForm& v) {
    for (platform::Image* d : v.dice())
        for (int f = 1; f <= 6; ++f)
            if (dice::shows(*d, v.heldFacePicture(f))) dice::show(*d, v.facePicture(f));
}

// The upper sum and its bonus once the six upper rows are scored. The bonus is decided
// on the sum just written; a later turn that writes "100" again changes nothing, so the
// bonus is applauded once.
void settleUpperSection(VexloForm& v) {
    const auto upper = upperRows(v);
    if (allNumbers(upper)) v.upperSum().setText(platform::Str(sumOf(upper)));
    if (platform::Val(v.upperSum().text()) > 83)
        v.upperBonus().setText("100");
    else if (std::none_of(upper.begin(), upper.end(), [](const platform::TextBox* b) { return b->text().empty(); }))
        v.upperBonus().setText("0");
}

// The grand total, once every row is scored. Writing it runs the game end inside the
// write, before anything below in the turn close.
void settleGrandTotal(VexloForm& v) {
    const auto lower = lowerRows(v);
    if (!platform::IsNumeric(v.upperSum().text()) || !allNumbers(lower)) return;
    v.grandTotal().setText(
        platform::Str(platform::Val(v.upperSum().text()) + platform::Val(v.upperBonus().text()) + sumOf(lower)));
}

// No row can be scored again before the next roll has ended, and no hint is left over
// from dice that are no longer this turn's.
void resetRowButtons(VexloForm& v) {
    const auto buttons = v.rowButtons();
    for (platform::CommandButton* b : buttons) b->setEnabled(false);
    for (platform::CommandButton* b : buttons) b->setFontItalic(false);
    for (platform::CommandButton* b : buttons) b->setFontUnderline(false);
}

void writeRunningTotal(VexloForm& v) {
    v.runningTotal().setText(
        platform::Str(sumOf(upperRows(v)) + platform::Val(v.upperBonus().text()) + sumOf(lowerRows(v))));
}

}  // namespace

// The close of a turn, the last step of every row click. The order of the steps is the
// game's: several of them set off change handlers (the bonus applause, the game end, the
// list markers) that later steps rely on.
void VexloForm::IstedenforCommand23() {
    rollButton().setEnabled(true);
    signBonusPace(*this);

    // With several players the turn goes on only through "Ferdig".
    if (!SpillerB.text().empty()) {
        rollButton().setEnabled(false);
        handOverButton().setVisible(true);
        handOverButton().setEnabled(true);
    }

    rollsInHand().setText(platform::Str(platform::Val(rollsInHand().text()) + 3));
    turnPanel().setVisible(true);
    releaseHeldDice(*this);

    settleUpperSection(*this);
    settleGrandTotal(*this);

    // A game that runs past midnight clears today's list once: the list takes the new
    // day, or every later turn close would clear it again, with the totals entered since.
    if (game::clearTodayListOnNewDay(program())) program().HitListe().Datoen.setText(program::todayText(program()));
    const std::string total = grandTotal().text();
    HighScoreEntry();
    if (platform::IsNumeric(total)) rollButton().setEnabled(false);

    resetRowButtons(*this);
    writeRunningTotal(*this);

    program::play(program(), program::Sound::Pop);
}

}  // namespace forms
