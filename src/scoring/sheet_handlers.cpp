#include "forms/vexlo.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "program/sound.h"
#include "texts/game_flow_texts.h"

namespace forms {

namespace {

// The running upper sum follows every change of an upper row, whatever wrote it.
void updateRunningUpperSum(VexloForm& v) {
    double sum = 0;
    for (platform::TextBox* box : v.rowScoreBoxes(SheetSection::UpperRow)) sum += platform::Val(box->text());
    v.runningUpperSum().setText(platform::Str(sum));
}

// A computed zero reads better as a dash; the rewrite runs the handler once more,
// which then finds "-" and stops.
void dashForZero(platform::TextBox& box) {
    if (box.text() == "0") box.setText("-");
}

// Applause when a one-player game earns a hundred, unless the applause is playing. The
// count is the running game's, not whatever the setup dialog shows meanwhile.
void applaudHundred(VexloForm& v, const platform::TextBox& box) {
    if (v.GamePlayerCount != 1 || box.text() != "100") return;
    program::playUnlessPlaying(v.program(), program::Sound::Applause);
}

}  // namespace

void VexloForm::Text1_Change() { updateRunningUpperSum(*this); }

void VexloForm::Text2_Change() { updateRunningUpperSum(*this); }

void VexloForm::Text3_Change() { updateRunningUpperSum(*this); }

void VexloForm::Text4_Change() { updateRunningUpperSum(*this); }

void VexloForm::Text5_Change() { updateRunningUpperSum(*this); }

void VexloForm::Text6_Change() { updateRunningUpperSum(*this); }

void VexloForm::Text8_Change() { applaudHundred(*this, upperBonus()); }

void VexloForm::Text22_Change() { applaudHundred(*this, scoreBox(20)); }

void VexloForm::SumOver_Change() { dashForZero(runningUpperSum()); }

void VexloForm::Text29_Change() { dashForZero(runningTotal()); }

void VexloForm::Text30_Change() { dashForZero(bonusPace()); }

void VexloForm::explainBonusPace() {
    bonusPace().setToolTipText(bonusPace().text().empty() ? ""
                                                          : texts::gameFlowTexts(program().edition()).bonusPaceTip);
}

}  // namespace forms
