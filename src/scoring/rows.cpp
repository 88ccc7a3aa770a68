#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "dice/dice_model.h"
#include "forms/vexlo.h"
#include "platform/file_names.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "program/sound.h"

namespace forms {

namespace {

// The cursor the six-alike row's label shows once that row has scored a hundred.
constexpr const char* SixAlikeCursorFile = "FACE03.ICO";

// An empty evaluation result counts as no dice.
int value(const std::optional<int>& result) { return result.value_or(0); }
std::string text(int score) { return platform::Str(score); }

// The faces of dice 1 to 6 as they are scored: held and free alike.
std::array<int, 6> shownFaces(VexloForm& v) {
    std::array<int, 6> faces{};
    for (int k = 1; k <= 6; ++k) faces[std::size_t(k - 1)] = dice::shownFace(v, v.die(k));
    return faces;
}

int diceSum(VexloForm& v) {
    int sum = 0;
    for (int face : shownFaces(v)) sum += face;
    return sum;
}

bool hinted(VexloForm& v, int row) { return v.rowButton(row).font().italic; }

// The steps around every row's own scoring: the undo learns which row ran last and
// becomes available, the row closes over its label, and the turn ends.
template <class Score>
void scoreRow(VexloForm& v, int row, Score score) {
    platform::CommandButton& button = v.rowButton(row);
    v.LastScoredButton = button.name();
    v.undoButton().setEnabled(true);
    score();
    button.setVisible(false);
    v.IstedenforCommand23();
}

// Counts of a face that move the standing against four of each: four dice are exactly on
// pace and leave it alone.
constexpr std::array OffPaceCounts{0, 1, 2, 3, 5, 6};

// An upper row scores its face once per die showing it, and moves the standing by how
// far that score lies from four of the face. The standing is kept first, for the undo.
void scoreUpperRow(VexloForm& v, int face) {
    scoreRow(v, face, [&] {
        platform::TextBox& box = v.scoreBox(face);
        const auto faces = shownFaces(v);
        box.setText(text(face * int(std::count(faces.begin(), faces.end(), face))));
        // No roll has been made in this turn, so the dice are not the player's.
        if (v.turnPanel().visible()) box.setText("0");

        v.BonusPaceBackup = v.bonusPace().text();
        for (int count : OffPaceCounts)
            if (box.text() == text(face * count))
                v.bonusPace().setText(platform::Str(platform::Val(v.bonusPace().text()) - (4 * face - face * count)));
        v.explainBonusPace();
    });
}

// The lower rows' own rules: each gives the text its row scores with the dice as they
// lie, from the evaluation of the last roll, its own hint or the dice themselves.

// The largest pair.
std::string onePair(VexloForm& v) {
    if (!v.FirstPair && !v.SecondPair && !v.ThirdPair) return "0";
    return text(std::max({value(v.FirstPair), value(v.SecondPair), value(v.ThirdPair)}));
}

// The two largest pairs: with three, the smallest is dropped.
std::string twoPairs(VexloForm& v) {
    if (!v.SecondPair) return "0";
    const int a = value(v.FirstPair), b = value(v.SecondPair), c = value(v.ThirdPair);
    return text(a + b + c - std::min({a, b, c}));
}

std::string threePairs(VexloForm& v) {
    if (!v.FirstPair || !v.SecondPair || !v.ThirdPair) return "0";
    return text(*v.FirstPair + *v.SecondPair + *v.ThirdPair);
}

// The larger triple.
std::string threeAlike(VexloForm& v) {
    if (!v.FirstTriple) return "0";
    return text(std::max(value(v.FirstTriple), value(v.SecondTriple)));
}

std::string fourAlike(VexloForm& v) { return v.FourAlike ? text(*v.FourAlike) : "0"; }

std::string fiveAlike(VexloForm& v) { return v.FiveAlike ? text(*v.FiveAlike) : "0"; }

// A straight scores its fixed value whatever the extra die shows. A full straight hints
// all three straights, so each of them scores in full.
std::string smallStraight(VexloForm& v) { return hinted(v, 13) ? "15" : "0"; }
std::string largeStraight(VexloForm& v) { return hinted(v, 14) ? "20" : "0"; }
std::string fullStraight(VexloForm& v) { return hinted(v, 15) ? "21" : "0"; }

// The larger triple and the pair of the other face. A pair is of a triple's face when
// their dice show the same face; with four alike only three of them count.
std::string hut(VexloForm& v) {
    if (!hinted(v, 16)) return "0";
    const int pair1 = value(v.FirstPair), pair2 = value(v.SecondPair);
    const int triple1 = value(v.FirstTriple), triple2 = value(v.SecondTriple);
    const auto sameFace = [](int pair, int triple) { return pair * 3 == triple * 2; };
    if (sameFace(pair1, triple1) && triple1 > triple2) return text(triple1 + pair2);
    if (sameFace(pair2, triple1) && triple1 > triple2) return text(triple1 + pair1);
    if (sameFace(pair1, triple2) && triple2 > triple1) return text(triple2 + pair2);
    if (sameFace(pair2, triple2) && triple2 > triple1) return text(triple2 + pair1);
    return "0";
}

std::string house(VexloForm& v) {
    if (!v.SecondTriple) return "0";
    return text(value(v.FirstTriple) + *v.SecondTriple);
}

std::string tower(VexloForm& v) { return hinted(v, 18) ? text(diceSum(v)) : "0"; }

// Without a roll in this turn the chance is spent for nothing; the blank tells that zero
// apart from a roll that summed to nothing, and every reader of the sheet reads it as 0.
std::string chance(VexloForm& v) { return v.turnPanel().visible() ? "0 " : text(diceSum(v)); }

bool allSixAlike(VexloForm& v) {
    const auto d = shownFaces(v);
    return d[0] != 0 && std::all_of(d.begin(), d.end(), [&](int face) { return face == d[0]; });
}

using Rule = std::string (*)(VexloForm&);

// Rows 7 to 19, top to bottom; the six-alike row has a click of its own.
constexpr std::array<Rule, 13> LowerRowRules{
    onePair,       twoPairs,     threePairs, threeAlike, fourAlike, fiveAlike, smallStraight,
    largeStraight, fullStraight, hut,        house,      tower,     chance,
};

void scoreLowerRow(VexloForm& v, int row) {
    scoreRow(v, row, [&] { v.scoreBox(row).setText(LowerRowRules[std::size_t(row - 7)](v)); });
}

// The cursor is a decoration: when its file is missing or holds no picture, the label
// keeps the cursor it has and the turn goes on.
void showSixAlikeCursor(VexloForm& v) {
    const auto file = platform::resolveFile(v.program().services().currentDirectory(), SixAlikeCursorFile);
    platform::PictureRef cursor = platform::loadIconFile(file.string());
    if (!cursor) return;
    v.rowLabel(20).setMouseIcon(std::move(cursor));
    v.rowLabel(20).setMousePointer(platform::MousePointer::Custom);
}

}  // namespace

void VexloForm::Command1_Click() { scoreUpperRow(*this, 1); }

void VexloForm::Command2_Click() { scoreUpperRow(*this, 2); }

void VexloForm::Command3_Click() { scoreUpperRow(*this, 3); }

void VexloForm::Command4_Click() { scoreUpperRow(*this, 4); }

void VexloForm::Command5_Click() { scoreUpperRow(*this, 5); }

void VexloForm::Command6_Click() { scoreUpperRow(*this, 6); }

void VexloForm::Command7_Click() { scoreLowerRow(*this, 7); }

void VexloForm::Command8_Click() { scoreLowerRow(*this, 8); }

void VexloForm::Command9_Click() { scoreLowerRow(*this, 9); }

void VexloForm::Command10_Click() { scoreLowerRow(*this, 10); }

void VexloForm::Command11_Click() { scoreLowerRow(*this, 11); }

void VexloForm::Command12_Click() { scoreLowerRow(*this, 12); }

void VexloForm::Command13_Click() { scoreLowerRow(*this, 13); }

void VexloForm::Command14_Click() { scoreLowerRow(*this, 14); }

void VexloForm::Command15_Click() { scoreLowerRow(*this, 15); }

void VexloForm::Command16_Click() { scoreLowerRow(*this, 16); }

void VexloForm::Command17_Click() { scoreLowerRow(*this, 17); }

void VexloForm::Command18_Click() { scoreLowerRow(*this, 18); }

void VexloForm::Command19_Click() { scoreLowerRow(*this, 19); }

// Six alike: a hundred, applauded whatever the sound switch says, and a cursor of its own
// over the row's label from then until the next roll or hand-over.
void VexloForm::Command20_Click() {
    // The label's tip goes at the first click of the row, whatever it scores.
    rowLabel(20).setToolTipText("");
    scoreRow(*this, 20, [&] {
        if (!allSixAlike(*this)) {
            scoreBox(20).setText("0");
            return;
        }
        scoreBox(20).setText("100");
        program::playWhateverTheSwitch(program(), program::Sound::Applause);
        showSixAlikeCursor(*this);
    });
}

}  // namespace forms
