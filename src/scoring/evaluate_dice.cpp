#include "dice/dice_model.h"
#include "forms/vexlo.h"
#include "platform/runtime.h"
#include "scoring/evaluation.h"

namespace forms {

// After every roll and every undo: the groups the lower rows score from, a hint on every
// row the dice fit (hidden rows too, since later rows read their marks), and the running
// total of the sheet.
void VexloForm::IstedenforCommand24() {
    std::array<int, 6> faces{};
    for (int k = 1; k <= 6; ++k) faces[std::size_t(k - 1)] = dice::shownFace(*this, die(k));
    const scoring::DiceEvaluation e = scoring::evaluateDice(faces);

    FirstPair = e.results.FirstPair;
    SecondPair = e.results.SecondPair;
    ThirdPair = e.results.ThirdPair;
    FirstTriple = e.results.FirstTriple;
    SecondTriple = e.results.SecondTriple;
    FourAlike = e.results.FourAlike;
    FiveAlike = e.results.FiveAlike;

    auto buttons = rowButtons();
    for (std::size_t row = 1; row <= 20; ++row) {
        buttons[row - 1]->setFontItalic(e.marked[row]);
        buttons[row - 1]->setFontUnderline(e.marked[row]);
    }

    // The upper sum and the grand total are not part of it: they repeat the rows.
    double total = platform::Val(upperBonus().text());
    for (platform::TextBox* box : rowScoreBoxes()) total += platform::Val(box->text());
    runningTotal().setText(platform::Str(total));
}

}  // namespace forms
