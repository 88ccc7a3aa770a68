#include <array>
#include <optional>
#include <string>

#include "forms/start.h"
#include "forms/vexlo.h"
#include "program/program.h"
#include "texts/new_game_texts.h"
#include "texts/vexlo_texts.h"

namespace forms {

namespace {

// Where the greeting, the name of the player on turn and the participants stand for a
// player count. With several players the greeting moves up between the logo and "Kast";
// the participants' rows end at the same place whatever the count.
struct CountLayout {
    int greetingTop;
    int currentPlayerTop;
    std::array<std::optional<int>, 4> participantTops;
};

constexpr std::array<CountLayout, 4> Layouts{{
    {5625, 5955, {}},
    {1905, 2235, {6085, 6355, std::nullopt, std::nullopt}},
    {1905, 2235, {5815, 6085, 6355, std::nullopt}},
    {1905, 2235, {5545, 5815, 6085, 6355}},
}};

void layOutFor(VexloForm& v, int count) {
    const CountLayout& l = Layouts[std::size_t(count - 1)];
    const texts::VexloTexts& t = texts::vexloTexts(v.program().edition());
    v.greeting().setTop(l.greetingTop);
    v.playerOnTurn().setTop(l.currentPlayerTop);
    v.greeting().setCaption(count == 1 ? t.greeting : t.turnGreeting);
    const auto names = v.participantNames();
    const auto totals = v.participantTotals();
    for (std::size_t i = 0; i < 4; ++i)
        if (l.participantTops[i]) names[i]->setTop(*l.participantTops[i]);
    for (std::size_t i = 0; i < 4; ++i)
        if (l.participantTops[i]) totals[i]->setTop(*l.participantTops[i]);
}

// Whether two of the first `count` names are the same text, exactly as typed.
bool namesRepeat(const std::array<const std::string*, 4>& names, int count) {
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (*names[std::size_t(i)] == *names[std::size_t(j)]) return true;
    return false;
}

// The names of the setup dialog: every shown box filled, the first player named, and no
// two players alike (the hand-over tells the players apart by their names). Lays out the
// participants for the count on the way. Returns the message of a failed check.
const char* checkNames(VexloForm& v, StartForm& s) {
    const texts::NewGameTexts& t = texts::newGameTexts(v.program().edition());
    for (const platform::TextBox* box : {&s.Spiller_B, &s.Spiller_C, &s.Spiller_D})
        if (box->visible() && box->text().empty()) return t.missingNames;
    if (s.Spiller_A.text().empty()) return t.missingFirstName;

    const int count = s.playerCount();
    layOutFor(v, count);
    const std::array<const std::string*, 4> names{&s.Spiller_A.text(), &s.Spiller_B.text(), &s.Spiller_C.text(),
                                                  &s.Spiller_D.text()};
    if (namesRepeat(names, count)) return t.duplicateNames;
    return nullptr;
}

// An empty sheet with player 1 on turn. The order of the writes matters: emptying the
// upper rows recomputes the running upper sum, which is emptied after them.
void resetSheet(VexloForm& v, StartForm& s) {
    const auto names = v.participantNames();
    const auto totals = v.participantTotals();
    for (platform::TextBox* total : totals) total->setText("");

    const int count = s.playerCount();
    if (count == 1) {
        for (platform::TextBox* box : names) box->setVisible(false);
        for (platform::TextBox* box : totals) box->setVisible(false);
    } else {
        for (std::size_t i = 0; i < 4; ++i)
            if (int(i) < count) names[i]->setVisible(true);
        for (std::size_t i = 0; i < 4; ++i)
            if (int(i) < count) totals[i]->setVisible(true);
        for (std::size_t i = 0; i < 4; ++i)
            if (int(i) >= count) names[i]->setVisible(false);
        for (std::size_t i = 0; i < 4; ++i)
            if (int(i) >= count) totals[i]->setVisible(false);
    }

    v.playerOnTurn().setText(s.Spiller_A.text());
    const std::array<const platform::TextBox*, 4> typed{&s.Spiller_A, &s.Spiller_B, &s.Spiller_C, &s.Spiller_D};
    for (std::size_t i = 0; i < names.size(); ++i) names[i]->setText(typed[i]->text());

    v.rollsMeter().setValue(20);
    v.turnPanel().setVisible(true);
    v.rollsInHand().setText("3");

    for (platform::TextBox* box : v.sheetBoxes()) box->setText("");
    for (platform::TextBox* box : {&v.runningTotal(), &v.bonusPace(), &v.runningUpperSum()}) box->setText("");

    auto buttons = v.rowButtons();
    for (platform::CommandButton* b : buttons) b->setEnabled(false);
    for (platform::CommandButton* b : buttons) b->setFontItalic(false);
    for (platform::CommandButton* b : buttons) b->setFontUnderline(false);
    for (platform::CommandButton* b : buttons) b->setVisible(true);
    v.rollButton().setEnabled(true);
    v.handOverButton().setVisible(false);

    // Player A's record is rewritten by A's first hand-over before anything reads it.
    for (std::size_t p = 1; p < 4; ++p) v.ParkedSheets[p] = ParkedSheet::fresh();
    v.ParkedSheets[0].runningTotal.clear();
}

}  // namespace

// A new game from the names in the setup dialog. A failed check still clears the sheet,
// so whatever game was running is gone and the main window stays hidden until the names
// pass.
void VexloForm::IstedenforCommand26() {
    StartForm& start = program().Start();

    // Undo what the end of a game hid.
    undoButton().setEnabled(false);
    undoButton().setVisible(true);
    rollButton().setVisible(true);
    greeting().setVisible(true);
    playerOnTurn().setVisible(true);

    if (const char* failure = checkNames(*this, start)) {
        program().msgBox(failure);
        start.Spiller_A.setFocus();
        hide();
    } else {
        // The game keeps its own player count: the dialog can be opened over the game
        // and its option changed without the game changing under way.
        GamePlayerCount = start.playerCount();
        start.hide();
        show();
    }

    resetSheet(*this, start);
}

}  // namespace forms
