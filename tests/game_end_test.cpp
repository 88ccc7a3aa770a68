// The end of a game: when the last sheet is finished, and what the players see then.
#include <gtest/gtest.h>

#include <functional>

#include "support/turn_fixture.h"

using testing_support::TurnFixture;

namespace {

class GameEnd : public TurnFixture {
protected:
    explicit GameEnd(texts::Edition edition = texts::Edition::Norwegian) : TurnFixture(edition) {}

    bool ended() { return !v().rollButton().visible(); }

    // Round after round, each player scoring in the round's row, until the last row of the
    // last player: a chance of 6, `total(player) - 6` in the one-pair row, 0 elsewhere.
    // Returns the round and player at which the game ended, or {0, 0}.
    std::pair<int, int> playAll(std::size_t players, const std::function<int(std::size_t)>& total) {
        for (int row = 1; row <= 20; ++row)
            for (std::size_t p = 0; p < players; ++p) {
                score(row, std::to_string(row == 19 ? 6 : row == 7 ? total(p) - 6 : 0));
                if (ended()) return {row, int(p) + 1};
                handOver();
            }
        return {0, 0};
    }

    std::array<platform::TextBox*, 4> totals() { return {&v().Text24, &v().Text25, &v().Text26, &v().Text28}; }
};

class GameEndEnglish : public GameEnd {
protected:
    GameEndEnglish() : GameEnd(texts::Edition::English) {}
};

TEST_F(GameEnd, SeveralPlayersEndWithTheLastSheetAndEveryTotalListed) {
    for (std::size_t n : {2u, 3u, 4u}) {
        SCOPED_TRACE(n);
        const std::vector<std::string> names{"Ola", "Kari", "Per", "Pål"};
        start().show();
        newGame({names.begin(), names.begin() + long(n)});
        // Player p ends with 20 (p + 1), no bonus.
        EXPECT_EQ(playAll(n, [](std::size_t p) { return 20 * (int(p) + 1); }), (std::pair{20, int(n)}));

        forms::VexloForm& w = v();
        for (std::size_t p = 0; p < n; ++p) EXPECT_EQ(totals()[p]->text(), std::to_string(20 * (p + 1)));
        EXPECT_EQ(w.grandTotal().text(), std::to_string(20 * n));
        for (platform::TextBox* b : w.rowScoreBoxes()) EXPECT_EQ(b->text(), "-") << b->name();
        for (platform::TextBox* b :
             {&w.upperSum(), &w.upperBonus(), &w.runningTotal(), &w.bonusPace(), &w.runningUpperSum()})
            EXPECT_EQ(b->text(), "-") << b->name();
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 &w.rollButton(), &w.undoButton(), &w.handOverButton(), &w.greeting(), &w.playerOnTurn()})
            EXPECT_FALSE(c->visible()) << c->name();
        EXPECT_TRUE(w.turnPanel().visible());
    }
}

TEST_F(GameEnd, OnePlayerKeepsTheSheetAndIsThanked) {
    newGame({"Ola"});
    fillAllBut(13, "2");
    score(13, "15");
    forms::VexloForm& w = v();
    EXPECT_EQ(w.grandTotal().text(), "53");
    EXPECT_EQ(w.runningTotal().text(), "53");
    EXPECT_EQ(w.scoreBox(13).text(), "15");
    EXPECT_FALSE(w.rollButton().visible());
    EXPECT_FALSE(w.undoButton().visible());
    EXPECT_TRUE(w.greeting().visible());
    EXPECT_EQ(w.greeting().caption(), "Takk for innsatsen");
    EXPECT_TRUE(w.playerOnTurn().visible());

    // A new game shows it all again, greeted anew.
    start().show();
    newGame({"Ola"});
    EXPECT_TRUE(w.rollButton().visible());
    EXPECT_TRUE(w.undoButton().visible());
    EXPECT_EQ(w.greeting().caption(), "Tvi, tvi og lykke til");
}

TEST_F(GameEndEnglish, TheEnglishEditionThanksInNorwegian) {
    newGame({"Ola"});
    fillAllBut(1);
    score(1, "0");
    EXPECT_EQ(v().greeting().caption(), "Takk for innsatsen");
}

TEST_F(GameEnd, EveryChangeOfTheGrandTotalWithdrawsTheUndo) {
    newGame({"Ola", "Kari"});
    fillAllBut(1, "1");
    score(1, "1");
    EXPECT_EQ(v().grandTotal().text(), "20");
    EXPECT_FALSE(v().undoButton().enabled()) << "the row that finishes a sheet cannot be undone";
    EXPECT_TRUE(v().undoButton().visible());
    EXPECT_TRUE(v().rollButton().visible()) << "Kari still plays";

    // Kari's empty grand total comes in with her sheet: the undo stays withdrawn, and the
    // game goes on.
    handOver();
    EXPECT_EQ(v().grandTotal().text(), "");
    v().undoButton().setEnabled(true);
    v().grandTotal().setText("");
    EXPECT_TRUE(v().undoButton().enabled()) << "writing the same text is no change";
    v().grandTotal().setText("7");
    EXPECT_FALSE(v().undoButton().enabled());
}

// The dialog opened over the game, set to another count and cancelled, must not end the
// game early (two players' rule after Kari) nor keep it from ending.
TEST_F(GameEnd, TheGamesOwnPlayerCountDecidesWhenItEnds) {
    for (int shown : {1, 2, 4}) {
        SCOPED_TRACE(shown);
        start().show();
        newGame({"Ola", "Kari", "Per"});
        program.toolbarClick(v().toolbar().button("NyttSpill"));
        program.click(option(shown));
        program.click(start().Command2);
        EXPECT_EQ(playAll(3, [](std::size_t) { return 20; }), (std::pair{20, 3}));
        EXPECT_EQ(v().Text26.text(), "20");
    }
}

}  // namespace
