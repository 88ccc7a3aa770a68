#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "forms/vexlo.h"
#include "program/program.h"

namespace forms {

namespace {

// A parked sheet's fields beside the boxes they are parked from, in the order they are
// handed over.
template <class Sheet>
auto fieldsAndBoxes(VexloForm& v, Sheet& sheet) {
    using Field = std::conditional_t<std::is_const_v<Sheet>, const std::string, std::string>;
    std::vector<std::pair<Field*, platform::TextBox*>> out;
    const auto boxes = v.sheetBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) out.emplace_back(&sheet.sheet[i], boxes[i]);
    out.emplace_back(&sheet.runningTotal, &v.runningTotal());
    out.emplace_back(&sheet.rollsInHand, &v.rollsInHand());
    out.emplace_back(&sheet.bonusPace, &v.bonusPace());
    return out;
}

// How many players the participants' names make: A and B, then C and D in turn, with no
// name after the first empty one. Zero for any other pattern, which no game that passed
// the name check has.
int namePattern(const std::array<const std::string*, 4>& names) {
    const bool a = !names[0]->empty(), b = !names[1]->empty(), c = !names[2]->empty(), d = !names[3]->empty();
    if (a && b && !c && !d) return 2;
    if (a && b && c && !d) return 3;
    if (a && b && c && d) return 4;
    return 0;
}

// The participant whose name is on turn, among the first `count`.
std::optional<std::size_t> positionOnTurn(const std::array<const std::string*, 4>& names, int count,
                                          const std::string& current) {
    for (std::size_t p = 0; p < std::size_t(count); ++p)
        if (*names[p] == current) return p;
    return std::nullopt;
}

void park(VexloForm& v, ParkedSheet& sheet) {
    for (auto [field, box] : fieldsAndBoxes(v, sheet)) *field = box->text();
}

// Every field is written, each write running its box's handler on a change, in field
// order: the game-end test of the grand total still sees the outgoing player's running
// total, rolls and name.
void load(VexloForm& v, const ParkedSheet& sheet) {
    // The meter must show the incoming player's rolls even when the count reads the same
    // as the outgoing player's, whose finished total may have emptied it.
    const bool sameRolls = v.rollsInHand().text() == sheet.rollsInHand;
    for (auto [field, box] : fieldsAndBoxes(v, sheet)) box->setText(*field);
    v.explainBonusPace();
    if (sameRolls) v.Text97_Change();
}

// Exactly the open rows of the sheet on screen can be scored; the buttons stay disabled
// until the next roll ends.
void showOpenRows(VexloForm& v) {
    const auto buttons = v.rowButtons();
    const auto boxes = v.rowScoreBoxes();
    for (std::size_t r = 0; r < buttons.size(); ++r)
        if (!boxes[r]->text().empty()) buttons[r]->setVisible(false);
    for (std::size_t r = 0; r < buttons.size(); ++r)
        if (boxes[r]->text().empty()) buttons[r]->setVisible(true);
}

}  // namespace

// "Ferdig": the outgoing player's sheet is parked and the next player's laid on the
// table. The players are told apart by their names alone, which the name check keeps
// distinct.
void VexloForm::Command25_Click() {
    std::array<const std::string*, 4> names{};
    for (std::size_t p = 0; p < names.size(); ++p) names[p] = &participantNames()[p]->text();
    const auto totals = participantTotals();

    // The running game's own count: the setup dialog may show another one, opened over
    // the game and cancelled.
    if (GamePlayerCount >= 2)
        if (auto p = positionOnTurn(names, GamePlayerCount, playerOnTurn().text()))
            totals[*p]->setText(runningTotal().text());

    rowLabel(20).setMousePointer(platform::MousePointer::Default);
    rollButton().setEnabled(true);
    rollButton().setVisible(true);
    // No undo reaches back across a hand-over.
    undoButton().setEnabled(false);
    handOverButton().setVisible(false);

    const int count = namePattern(names);
    const auto outgoing = positionOnTurn(names, count, playerOnTurn().text());
    std::optional<std::size_t> incoming;
    if (outgoing) {
        incoming = (*outgoing + 1) % std::size_t(count);
        park(*this, ParkedSheets[*outgoing]);
        load(*this, ParkedSheets[*incoming]);
    }

    showOpenRows(*this);

    if (incoming) playerOnTurn().setText(*names[*incoming]);
}

}  // namespace forms
