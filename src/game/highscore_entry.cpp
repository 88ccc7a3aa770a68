#include <array>
#include <string>

#include "forms/hitliste.h"
#include "forms/vexlo.h"
#include "highscores/score_list.h"
#include "platform/runtime.h"
#include "program/dates.h"
#include "program/program.h"

namespace forms {

namespace {

using Column = std::array<platform::TextBox*, 10>;

// Row k (0-based) takes the new text after rows k.. have moved down one; the old row 10
// is dropped. Moving from the bottom up leaves no text written twice.
void insertAt(const Column& column, std::size_t k, const std::string& text) {
    for (std::size_t row = column.size() - 1; row > k; --row) column[row]->setText(column[row - 1]->text());
    column[k]->setText(text);
}

// One list: the total goes in by the lists' entry rule. The window is shown before anything is written and the
// score comes last, so the new row's score handler finds the window visible and its text
// equal to the total: its marker shows.
void enter(VexloForm& v, const Column& names, const Column* dates, const Column& scores) {
    const std::string& total = v.grandTotal().text();
    if (!platform::IsNumeric(total)) return;
    std::array<std::string, 10> listed;
    for (std::size_t row = 0; row < scores.size(); ++row) listed[row] = scores[row]->text();
    const auto at = highscores::ScoreList::entryRow(listed, total);
    if (!at) return;
    const std::size_t k = *at;

    program::Program& program = v.program();
    program.HitListe().show();
    v.rollButton().setEnabled(false);
    v.rollsMeter().setValue(23);
    insertAt(names, k, v.playerOnTurn().text());
    if (dates) insertAt(*dates, k, program::todayText(program));
    insertAt(scores, k, total);
}

}  // namespace

void VexloForm::HighScoreEntry() {
    HitListeForm& h = program().HitListe();
    const Column dates = h.tid();
    enter(*this, h.navn(), &dates, h.sum());
    enter(*this, h.dagensNavn(), nullptr, h.dagensSum());
}

}  // namespace forms
