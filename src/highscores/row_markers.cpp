#include "forms/hitliste.h"
#include "forms/vexlo.h"
#include "highscores/lists.h"
#include "program/program.h"
#include "program/sound.h"

namespace forms {

namespace {

// A new best of a list is greeted whatever its text, even when the row is emptied.
void applaud(HitListeForm& h) { program::play(h.program(), program::Sound::Applause); }

// The row whose score just became the finished sheet's total is the row that total
// entered: its marker shows, the list's other markers go. Anything else moves nothing.
void mark(HitListeForm& h, const platform::TextBox& box, const std::array<platform::Label*, 10>& markers, int row) {
    const std::string& total = h.program().VEXLO().Text23.text();
    if (total.empty() || total != box.text() || !h.visible()) return;
    for (int k = 1; k <= 10; ++k) markers[std::size_t(k - 1)]->setVisible(k == row);
}

void markAllTime(HitListeForm& h, int row) { mark(h, *h.sum()[std::size_t(row - 1)], h.allTimeMarkers(), row); }
void markToday(HitListeForm& h, int row) { mark(h, *h.dagensSum()[std::size_t(row - 1)], h.todayMarkers(), row); }

}  // namespace

void HitListeForm::Sum1_Change() {
    applaud(*this);
    markAllTime(*this, 1);
}
void HitListeForm::Sum2_Change() { markAllTime(*this, 2); }
void HitListeForm::Sum3_Change() { markAllTime(*this, 3); }
void HitListeForm::Sum4_Change() { markAllTime(*this, 4); }
void HitListeForm::Sum5_Change() { markAllTime(*this, 5); }
void HitListeForm::Sum6_Change() { markAllTime(*this, 6); }
void HitListeForm::Sum7_Change() { markAllTime(*this, 7); }
void HitListeForm::Sum8_Change() { markAllTime(*this, 8); }
void HitListeForm::Sum9_Change() { markAllTime(*this, 9); }
void HitListeForm::Sum10_Change() { markAllTime(*this, 10); }

void HitListeForm::DagensSum1_Change() {
    applaud(*this);
    markToday(*this, 1);
}
void HitListeForm::DagensSum2_Change() { markToday(*this, 2); }
void HitListeForm::DagensSum3_Change() { markToday(*this, 3); }
void HitListeForm::DagensSum4_Change() { markToday(*this, 4); }
void HitListeForm::DagensSum5_Change() { markToday(*this, 5); }
void HitListeForm::DagensSum6_Change() { markToday(*this, 6); }
void HitListeForm::DagensSum7_Change() { markToday(*this, 7); }
void HitListeForm::DagensSum8_Change() { markToday(*this, 8); }
void HitListeForm::DagensSum9_Change() { markToday(*this, 9); }
void HitListeForm::DagensSum10_Change() { markToday(*this, 10); }

}  // namespace forms
