// The close of a turn after a scored row: rolls, standing, dice, sums, row buttons,
// running total and the pop, for one player and for several.
#include <gtest/gtest.h>

#include "support/turn_fixture.h"

using testing_support::TurnFixture;

namespace {

// Tests of how a turn closes, all built on TurnFixture: a game started from the setup dialog, with
// rows scored through their own clicks after score() lays out dice and evaluation, or a turn
// closed directly through closeTurn. The tests check the signed standing, the three rolls added
// and the rolls meter, the release of held dice and the reset of every row button. They also cover
// the upper sum and bonus once the sixth upper row is in, the sounds and their order, and the end
// of the sheet for one player or for several. Case tables run in one game unless they start a new
// one for each case.
class TurnClose : public TurnFixture {};

TEST_F(TurnClose, SignsTheStandingAndAddsThreeRollsWithoutLimit) {
    newGame({"Ola"});
    struct Case {
        const char *pace, *signedPace, *rolls, *rollsAfter;
        int meter;
    };
    // Pace "" and "0" both become "-" and a positive one gains its plus sign. Rolls go up by three
    // with no cap (22 to 25). The meter reads 23 minus the new rolls, bottoming at 0: 3 gives 20,
    // 25 gives 0. The cases run one after another in the same game.
    for (const Case& c : {Case{"", "-", "0", "3", 20}, Case{"2", "+2", "2", "5", 18}, Case{"+2", "+2", "22", "25", 0},
                          Case{"-4", "-4", "1", "4", 19}, Case{"-", "-", "5", "8", 15}, Case{"0", "-", "3", "6", 17}}) {
        SCOPED_TRACE(c.pace);
        v().bonusPace().setText(c.pace);
        v().rollsInHand().setText(c.rolls);
        closeTurn();
        EXPECT_EQ(v().bonusPace().text(), c.signedPace);
        EXPECT_EQ(v().rollsInHand().text(), c.rollsAfter);
        EXPECT_EQ(v().rollsMeter().value(), c.meter);
    }
}

TEST_F(TurnClose, ReleasesHeldDiceCoversThemAndClearsEveryRowButton) {
    newGame({"Ola"});
    forms::VexloForm& w = v();
    // Dice 1 and 3 show held faces and dice 2, 5 and 6 free ones. After the close, the held faces
    // must turn into the plain faces of the same number (Pos5, Pos1), while die 4's frame picture
    // stays as it is.
    dice::show(w.die(1), w.heldFacePicture(5));
    dice::show(w.die(2), w.facePicture(2));
    dice::show(w.die(3), w.heldFacePicture(1));
    dice::show(w.die(4), w.r6x);  // no die rests on a frame, but a frame is no held face
    dice::show(w.die(5), w.facePicture(1));
    dice::show(w.die(6), w.facePicture(6));
    w.turnPanel().setVisible(false);
    for (platform::CommandButton* b : w.rowButtons()) {
        b->setEnabled(true);
        b->setFontItalic(true);
        b->setFontUnderline(true);
    }
    w.rowButton(9).setVisible(false);
    clickRow(1);  // the held 1 and the free 1 score 2

    EXPECT_EQ(w.die(1).picture(), w.Pos5.picture());
    EXPECT_EQ(w.die(2).picture(), w.Pos2.picture());
    EXPECT_EQ(w.die(3).picture(), w.Pos1.picture());
    EXPECT_EQ(w.die(4).picture(), w.r6x.picture());
    EXPECT_TRUE(w.turnPanel().visible());
    for (platform::CommandButton* b : w.rowButtons()) {
        EXPECT_FALSE(b->enabled()) << b->name();
        EXPECT_FALSE(b->font().italic) << b->name();
        EXPECT_FALSE(b->font().underline) << b->name();
    }
    // One player rolls on; the undo stays offered.
    EXPECT_TRUE(w.rollButton().enabled());
    EXPECT_FALSE(w.handOverButton().visible());
    EXPECT_TRUE(w.undoButton().enabled());
    EXPECT_EQ(w.scoreBox(1).text(), "2");
    EXPECT_EQ(w.runningTotal().text(), "2");
}

TEST_F(TurnClose, TheUpperSumAndBonusComeWithTheSixthUpperRow) {
    struct Case {
        std::vector<std::string> upper;  // rows scored, in order
        const char *sum, *bonus, *running;
    };
    // Five rows give no sum and no bonus, only the running 60. Six rows of 83 earn bonus 0 and six
    // rows of 84 earn bonus 100 (running 184), which puts the bonus line between them. An all-zero
    // section runs at "-".
    const Case cases[] = {
        {{"4", "8", "12", "16", "20"}, "", "", "60"},
        {{"3", "8", "12", "16", "20", "24"}, "83", "0", "83"},
        {{"4", "8", "12", "16", "20", "24"}, "84", "100", "184"},
        {{"0", "0", "0", "0", "0", "0"}, "0", "0", "-"},
        {{"5", "10", "15", "20", "25", "30"}, "105", "100", "205"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        // The setup dialog is shown again so newGame can start a fresh sheet for each case in the
        // same fixture.
        start().show();
        newGame({"Ola"});
        for (std::size_t i = 0; i < c.upper.size(); ++i) score(int(i) + 1, c.upper[i]);
        EXPECT_EQ(v().upperSum().text(), c.sum);
        EXPECT_EQ(v().upperBonus().text(), c.bonus);
        EXPECT_EQ(v().grandTotal().text(), "") << "lower rows are open";
        EXPECT_EQ(v().runningTotal().text(), c.running);
    }
}

TEST_F(TurnClose, TheBonusIsApplaudedOnceAndThePopComesLast) {
    newGame({"Ola"});
    soundOn();
    // Rows 1 to 5 at four of each face make 60; row 6 at 24 then brings the section to 84, the
    // bonus line.
    for (int row = 1; row <= 5; ++row) score(row, std::to_string(4 * row));
    forgetSounds();
    score(6, "24");
    // Applause first, then the pop that closes every scored turn while sound is on.
    EXPECT_EQ(played(), (std::vector<std::string>{"Applaus.WAV", "Pop.WAV"}));
    forgetSounds();
    score(7, "2");
    EXPECT_EQ(played(), (std::vector<std::string>{"Pop.WAV"})) << "a bonus written again is not applauded again";

    program.toolbarClick(v().toolbar().button("Lydav"));
    forgetSounds();
    // With sound switched off, scoring plays nothing at all, the pop included.
    score(8, "0");
    EXPECT_TRUE(played().empty());
}

TEST_F(TurnClose, OnePlayerLastRowWritesTheGrandTotalAndEndsTheGame) {
    newGame({"Ola"});
    fillAllBut(20, "0");
    // Upper rows at four of each face sum to 84, and row 7 holds 12. closeTurn is what makes the
    // sheet count these hand-written scores.
    for (int row = 1; row <= 6; ++row) rowBox(row).setText(std::to_string(4 * row));
    rowBox(7).setText("12");
    closeTurn();
    EXPECT_EQ(v().upperSum().text(), "84");
    EXPECT_EQ(v().grandTotal().text(), "") << "the six-alike row is still open";
    EXPECT_TRUE(v().rollButton().enabled());

    score(20, "100");
    // 84 upper, 100 bonus, 12 in row 7 and 100 for six alike: 296.
    EXPECT_EQ(v().grandTotal().text(), "296");
    EXPECT_EQ(v().runningTotal().text(), "296");
    EXPECT_FALSE(v().rollButton().enabled());
    EXPECT_FALSE(v().rollButton().visible());
    EXPECT_FALSE(v().undoButton().enabled());
    EXPECT_EQ(v().greeting().caption(), "Takk for innsatsen");
    EXPECT_TRUE(v().turnPanel().visible());
}

// Two players: a scored row disables the roll and offers the hand-over instead.
TEST_F(TurnClose, SeveralPlayersHandOverAfterEveryRowEvenAFinishingOne) {
    newGame({"Ola", "Kari"});
    score(3, "9");
    EXPECT_FALSE(v().rollButton().enabled());
    EXPECT_TRUE(v().handOverButton().visible());
    EXPECT_TRUE(v().handOverButton().enabled());

    // Ola finishes first: the game goes on with Kari.
    fillAllBut(5, "1");
    score(5, "5");
    // Five upper rows of 1 plus row 5's 5 make 10, with no bonus, and fourteen lower rows of 1
    // make 14: 24 in all.
    EXPECT_EQ(v().grandTotal().text(), "24");
    EXPECT_TRUE(v().handOverButton().visible());
    EXPECT_TRUE(v().handOverButton().enabled());
    EXPECT_FALSE(v().rollButton().enabled());
    EXPECT_TRUE(v().rollButton().visible());
    EXPECT_EQ(v().runningTotal().text(), "24");
}

}  // namespace
