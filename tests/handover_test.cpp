// "Ferdig": the outgoing sheet parked, the next player's laid out, the turn moved on.
#include <gtest/gtest.h>

#include "support/turn_fixture.h"

using testing_support::TurnFixture;

namespace {

// A parked sheet's fields in the order they are handed over.
std::vector<std::string> fieldsOf(const forms::ParkedSheet& p) {
    std::vector<std::string> out(p.sheet.begin(), p.sheet.end());
    for (const std::string* f : {&p.runningTotal, &p.rollsInHand, &p.bonusPace}) out.push_back(*f);
    return out;
}

class HandOver : public TurnFixture {
protected:
    // The 26 boxes a parked sheet holds, in field order.
    std::vector<std::string> sheetOnScreen() {
        forms::VexloForm& w = v();
        std::vector<std::string> out;
        for (platform::TextBox* b :
             {&w.scoreBox(1),   &w.scoreBox(2),  &w.scoreBox(3),  &w.scoreBox(4),  &w.scoreBox(5),  &w.scoreBox(6),
              &w.upperSum(),    &w.upperBonus(), &w.scoreBox(7),  &w.scoreBox(8),  &w.scoreBox(9),  &w.scoreBox(10),
              &w.scoreBox(11),  &w.scoreBox(12), &w.scoreBox(13), &w.scoreBox(14), &w.scoreBox(15), &w.scoreBox(16),
              &w.scoreBox(17),  &w.scoreBox(18), &w.scoreBox(19), &w.scoreBox(20), &w.grandTotal(), &w.runningTotal(),
              &w.rollsInHand(), &w.bonusPace()})
            out.push_back(b->text());
        return out;
    }
};

TEST_F(HandOver, TwoPlayersSwapSheetsAndTotalsAndEachKeepsTheirOwn) {
    newGame({"Ola", "Kari"});
    forms::VexloForm& w = v();
    w.rollsInHand().setText("1");  // Ola used two rolls
    score(4, "16");
    const auto olaSheet = sheetOnScreen();
    EXPECT_EQ(olaSheet[24], "4");
    w.rowLabel(20).setMousePointer(platform::MousePointer::Custom);
    const platform::PictureRef die1 = w.die(1).picture();
    handOver();

    EXPECT_EQ(w.Text24.text(), "16");
    EXPECT_EQ(w.Text25.text(), "");
    EXPECT_EQ(fieldsOf(w.ParkedSheets[0]), olaSheet);
    // Kari's sheet as the new game left it.
    auto fresh = std::vector<std::string>(26, "");
    fresh[24] = "3";
    EXPECT_EQ(sheetOnScreen(), fresh);
    EXPECT_EQ(w.runningUpperSum().text(), "-");
    EXPECT_EQ(w.rollsMeter().value(), 20);
    EXPECT_EQ(w.bonusPace().toolTipText(), "");
    EXPECT_EQ(w.playerOnTurn().text(), "Kari");
    for (platform::CommandButton* b : w.rowButtons()) {
        EXPECT_TRUE(b->visible()) << b->name();
        EXPECT_FALSE(b->enabled()) << b->name();
    }
    // Re-armed for Kari, with nothing to undo and the dice still covered and unchanged.
    EXPECT_EQ(w.rowLabel(20).mousePointer(), platform::MousePointer::Default);
    EXPECT_TRUE(w.rollButton().enabled());
    EXPECT_TRUE(w.rollButton().visible());
    EXPECT_FALSE(w.undoButton().enabled());
    EXPECT_FALSE(w.handOverButton().visible());
    EXPECT_TRUE(w.turnPanel().visible());
    EXPECT_EQ(w.die(1).picture(), die1);

    w.rollsInHand().setText("0");  // Kari used all three
    score(9, "0");
    handOver();
    EXPECT_EQ(w.Text25.text(), "-") << "a zero total is copied as the dash it shows";
    EXPECT_EQ(sheetOnScreen(), olaSheet);
    EXPECT_EQ(w.playerOnTurn().text(), "Ola");
    EXPECT_EQ(w.rollsMeter().value(), 19);
    EXPECT_FALSE(w.rowButton(4).visible());
    EXPECT_TRUE(w.rowButton(9).visible());
    EXPECT_EQ(
        w.bonusPace().toolTipText(),
        "Dette viser hvordan du ligger an etter en fordeling på fire av hvert tall, som gir en sum på 84 (bonus)");

    handOver();
    EXPECT_EQ(w.playerOnTurn().text(), "Ola") << "a hidden Ferdig cannot be pressed";
}

TEST_F(HandOver, TheTurnGoesRoundInTheOrderOfTheDialogsNames) {
    struct Case {
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{{"Ola", "Kari", "Per"}}, Case{{"Ola", "Kari", "Per", "Pål"}}}) {
        SCOPED_TRACE(c.names.size());
        start().show();
        newGame(c.names);
        const std::size_t n = c.names.size();
        // Each player scores their own row in the first round, so every sheet differs.
        for (std::size_t round = 0; round < 2; ++round)
            for (std::size_t p = 0; p < n; ++p) {
                ASSERT_EQ(v().playerOnTurn().text(), c.names[p]);
                if (round == 0) {
                    EXPECT_EQ(v().scoreBox(1).text(), "") << c.names[p] << " starts with an empty sheet";
                    score(1, std::to_string(p + 1));
                } else {
                    EXPECT_EQ(v().scoreBox(1).text(), std::to_string(p + 1)) << c.names[p] << " gets their own sheet";
                    score(2, "2");
                }
                handOver();
            }
        EXPECT_EQ(v().playerOnTurn().text(), c.names[0]);
        const std::array<platform::TextBox*, 4> totals{&v().Text24, &v().Text25, &v().Text26, &v().Text28};
        for (std::size_t p = 0; p < n; ++p) EXPECT_EQ(totals[p]->text(), std::to_string(p + 1 + 2));
    }
}

TEST_F(HandOver, TheIncomingStandingGetsItsExplanationOnlyWhenItShowsSomething) {
    newGame({"Ola", "Kari"});
    for (const char* pace : {"-", "+6", "-3", ""}) {
        SCOPED_TRACE(pace);
        v().ParkedSheets[1].bonusPace = pace;
        v().ParkedSheets[0].bonusPace = pace;
        score(20, "0");
        handOver();
        EXPECT_EQ(v().bonusPace().text(), pace);
        EXPECT_EQ(v().bonusPace().toolTipText().empty(), std::string(pace).empty());
        v().rowButton(20).setVisible(true);
        v().scoreBox(20).setText("");
    }
}

// A count chosen in the dialog opened over the game and then cancelled is not the game's.
TEST_F(HandOver, TheGamesOwnPlayerCountDecidesWhoseTotalIsWritten) {
    newGame({"Ola", "Kari", "Per"});
    soundOn();
    program.toolbarClick(v().toolbar().button("NyttSpill"));
    program.click(start().Option1);
    program.click(start().Command2);
    ASSERT_FALSE(start().visible());

    for (const auto& [name, box] : {std::pair{"Ola", &v().Text24}, {"Kari", &v().Text25}, {"Per", &v().Text26}}) {
        ASSERT_EQ(v().playerOnTurn().text(), name);
        score(8, "100");
        // Ola's bonus comes back with Ola's sheet: a hundred loaded into the bonus box is
        // applauded only in a one-player game.
        v().upperBonus().setText("100");
        handOver();
        EXPECT_EQ(box->text(), "100") << name;
    }
    EXPECT_EQ(v().playerOnTurn().text(), "Ola");
    EXPECT_EQ(v().upperBonus().text(), "100");
    for (const auto& played : played()) EXPECT_NE(played, "Applaus.WAV");
}

// A finished sheet that entered the lists left the meter empty. The next player, with as
// many rolls in hand as the one before, must see them.
TEST_F(HandOver, TheMeterShowsTheIncomingRollsEvenWhenTheCountReadsTheSame) {
    newGame({"Ola", "Kari"});
    fillAllBut(7, "1");
    score(7, "1");
    ASSERT_EQ(v().grandTotal().text(), "20");
    ASSERT_EQ(v().rollsMeter().value(), 23) << "the entry into the lists empties the meter";
    ASSERT_EQ(v().rollsInHand().text(), "6");
    v().ParkedSheets[1].rollsInHand = "6";
    handOver();
    EXPECT_EQ(v().rollsInHand().text(), "6");
    EXPECT_EQ(v().rollsMeter().value(), 17);
}

}  // namespace
