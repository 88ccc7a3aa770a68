// "Angre": taking back the row just scored, with its rolls, its standing and, for the
// row that completed the upper section, the upper sum and bonus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/row_names.h"
#include "support/scoring_fixture.h"

using testing_support::rowName;
using testing_support::ScoringFixture;

namespace {

// Tests of the undo button on ScoringFixture: a turn in mid-game with dice rolled to chosen faces,
// held by clicks and rows scored by their buttons. Each test scores one row, clicks undo, and
// checks what comes back: the row, its rolls, the standing, the upper sum and bonus, and the dice
// as they lay. fillUpperButSixes writes rows 1 to 5 straight into their boxes and hides their
// buttons, as if scored in earlier turns, without closing any turn.
class Undo : public ScoringFixture {
protected:
    void undo() { program.click(v->undoButton()); }

    bool italic(int row) { return button(row).font().italic; }

    // The five upper rows other than sixes, 60 points between them.
    void fillUpperButSixes() {
        // Four of each face: 4, 8, 12, 16 and 20.
        const char* scores[] = {"4", "8", "12", "16", "20"};
        for (int row = 1; row <= 5; ++row) {
            box(row).setText(scores[row - 1]);
            button(row).setVisible(false);
        }
    }
};

}  // namespace

TEST_F(Undo, ReopensAnUpperRowAndPutsThePlayerBackInTheTurn) {
    v->scoreBox(2).setText("4");
    v->bonusPace().setText("+2");
    // Three ones score 3 in row 1; die 1 is held before the score so the test can show that undo
    // leaves it free.
    rollTo({1, 1, 1, 4, 5, 6});
    hold(1);
    score(1);
    ASSERT_EQ(v->scoreBox(1).text(), "3");
    ASSERT_TRUE(v->undoButton().enabled());
    const std::string rollsAfterClose = v->rollsInHand().text();

    undo();
    EXPECT_EQ(v->scoreBox(1).text(), "");
    EXPECT_TRUE(v->rowButton(1).visible());
    EXPECT_EQ(v->runningUpperSum().text(), "4");
    EXPECT_EQ(v->bonusPace().text(), "+2");
    // The close added three rolls, and the undo takes those three back.
    EXPECT_EQ(platform::Val(v->rollsInHand().text()), platform::Val(rollsAfterClose) - 3);
    EXPECT_FALSE(v->turnPanel().visible());
    EXPECT_TRUE(v->rollButton().enabled());
    for (platform::CommandButton* b : v->rowButtons()) EXPECT_TRUE(b->enabled()) << b->name();
    EXPECT_FALSE(v->undoButton().enabled());
    EXPECT_EQ(faces(), (std::vector<int>{1, 1, 1, 4, 5, 6})) << "the die held before the score stays free";

    // The dice are evaluated again as they lie: the pair and the triple of ones are hinted.
    EXPECT_TRUE(italic(7));
    EXPECT_TRUE(italic(10));
    EXPECT_FALSE(italic(1));
    // Only row 2's 4 counts once row 1 is open again.
    EXPECT_EQ(v->runningTotal().text(), "4");
}

TEST_F(Undo, TheRowThatCompletedTheUpperSectionTakesTheSumAndBonusWithIt) {
    fillUpperButSixes();
    // Five sixes give 30, taking the section from 60 to 90 and earning the bonus.
    rollTo({6, 6, 6, 6, 6, 1});
    score(6);
    ASSERT_EQ(v->upperSum().text(), "90");
    ASSERT_EQ(v->upperBonus().text(), "100");
    ASSERT_EQ(timesPlayed("Applaus.WAV"), 1);

    undo();
    EXPECT_EQ(v->scoreBox(6).text(), "");
    EXPECT_EQ(v->upperSum().text(), "");
    EXPECT_EQ(v->upperBonus().text(), "");
    EXPECT_EQ(v->runningUpperSum().text(), "60");
    EXPECT_EQ(v->runningTotal().text(), "60") << "the bonus no longer counts";

    // Scored again, the bonus is earned again, and applauded again.
    score(6);
    EXPECT_EQ(v->upperSum().text(), "90");
    EXPECT_EQ(v->upperBonus().text(), "100");
    EXPECT_EQ(timesPlayed("Applaus.WAV"), 2);
}

TEST_F(Undo, ALowerRowLeavesTheUpperSectionAndTheStandingAsTheyAre) {
    fillUpperButSixes();
    // Row 6 at 24 completes the upper section at 84 before the lower row is scored.
    v->scoreBox(6).setText("24");
    v->rowButton(6).setVisible(false);
    v->bonusPace().setText("+6");
    rollTo({2, 3, 4, 5, 6, 6});
    // 2+3+4+5+6+6 gives 26 in row 19.
    score(19);
    ASSERT_EQ(v->scoreBox(19).text(), "26");
    const std::string upperSum = v->upperSum().text(), bonus = v->upperBonus().text(), pace = v->bonusPace().text();
    ASSERT_EQ(upperSum, "84");

    undo();
    EXPECT_EQ(v->scoreBox(19).text(), "");
    EXPECT_TRUE(v->rowButton(19).visible());
    EXPECT_EQ(v->upperSum().text(), upperSum);
    EXPECT_EQ(v->upperBonus().text(), bonus);
    EXPECT_EQ(v->bonusPace().text(), pace);
    // The upper buttons stay hidden, since undoing a lower row reopens only that row.
    for (int row = 1; row <= 6; ++row) EXPECT_FALSE(button(row).visible()) << rowName(row);
}

TEST_F(Undo, WithSeveralPlayersTheHandOverGivesWayToTheTurn) {
    v->SpillerA.setText("Ada");
    v->SpillerB.setText("Bo");
    // Two player names and a count of 2 make this a two-player game without going through the
    // setup dialog.
    v->GamePlayerCount = 2;
    rollTo({2, 2, 3, 3, 4, 5});
    score(8);
    ASSERT_FALSE(v->rollButton().enabled());
    ASSERT_TRUE(v->handOverButton().enabled());

    undo();
    EXPECT_FALSE(v->handOverButton().enabled());
    EXPECT_FALSE(v->turnPanel().visible());
    EXPECT_TRUE(v->rollButton().enabled());
    EXPECT_EQ(v->scoreBox(8).text(), "");
}

TEST_F(Undo, APlayerWithoutRollsGetsNoneBackAndRollsInVain) {
    v->rollsInHand().setText("1");
    rollTo({1, 2, 3, 4, 5, 6});
    // The one roll in hand is spent, so the close raises rolls to three and the undo brings them
    // back to 0. The meter then reads 23, as it does for 0 rolls at a close.
    ASSERT_EQ(v->rollsInHand().text(), "0");
    score(15);
    undo();
    EXPECT_EQ(v->rollsInHand().text(), "0");
    EXPECT_EQ(v->rollsMeter().value(), 23);
    ASSERT_TRUE(v->rollButton().enabled());

    // A plain roll, not rollTo, so no rolls are topped up: the clock never starts and the count
    // stays 0.
    roll();
    EXPECT_FALSE(v->rollClock().enabled());
    EXPECT_EQ(v->rollsInHand().text(), "0");
    EXPECT_TRUE(v->rollButton().enabled());
}

TEST_F(Undo, IsOneStepAndComesBackWithTheNextScore) {
    rollTo({5, 5, 1, 2, 3, 4});
    // Two fives make the pair in row 7.
    score(7);
    undo();
    EXPECT_FALSE(v->undoButton().enabled());
    undo();  // a disabled button takes no click
    EXPECT_EQ(v->scoreBox(7).text(), "");

    score(5);
    EXPECT_TRUE(v->undoButton().enabled());
    undo();
    EXPECT_EQ(v->scoreBox(5).text(), "");
    EXPECT_TRUE(v->rowButton(5).visible());
}

TEST_F(Undo, TheSixAlikeRowCanBeScoredAgainWithItsApplauseAndCursor) {
    writeCursorFile();
    soundButton().setValue(0);
    // Six fours score 100 in row 20.
    rollTo({4, 4, 4, 4, 4, 4});
    score(20);
    ASSERT_EQ(timesPlayed("Applaus.WAV"), 1);

    undo();
    EXPECT_EQ(v->scoreBox(20).text(), "");
    EXPECT_TRUE(v->rowButton(20).visible());
    // The six fours still lie after the undo, so the row is hinted again.
    EXPECT_TRUE(italic(20));

    // The cursor is cleared here so that the check after the second score shows the score loads it
    // afresh.
    v->rowLabel(20).setMouseIcon(nullptr);
    score(20);
    EXPECT_EQ(v->scoreBox(20).text(), "100");
    EXPECT_EQ(timesPlayed("Applaus.WAV"), 2);
    EXPECT_TRUE(v->rowLabel(20).mouseIcon()) << "the cursor is loaded again";
}

TEST_F(Undo, NeverReopensARowOfAFinishedSheet) {
    rollTo({3, 3, 3, 1, 2, 4});
    score(10);
    // A finished sheet's total has disabled the undo; the reopening is guarded besides.
    v->grandTotal().setText("250");
    // The handler is called through dispatch rather than a click, so the button's enabled state
    // plays no part; only the written total keeps row 10 at its 9 from three threes.
    program.dispatch([&] { v->Command22_Click(); });
    EXPECT_EQ(v->scoreBox(10).text(), "9");
    EXPECT_FALSE(v->rowButton(10).visible());
}
