// The score sheet's running displays: the running upper sum, a dash for a computed zero,
// and the applause when a one-player game earns a hundred.
#include <gtest/gtest.h>

#include "support/dice_fixture.h"

using testing_support::DiceFixture;

namespace {

// Gives the tests the applause player through the fixture, so each test can set its command
// beforehand and read it back after a score box changes.
class Sheet : public DiceFixture {
protected:
    platform::SoundPlayer& applause() { return hitListe().MMControl1; }
};

}  // namespace

// Blank boxes add nothing and a dash counts as zero, so 3 plus 6 gives 9, and emptying box 6
// leaves 3.
TEST_F(Sheet, TheRunningUpperSumFollowsEveryUpperRow) {
    v->scoreBox(1).setText("0");
    EXPECT_EQ(v->runningUpperSum().text(), "-");
    v->scoreBox(1).setText("3");
    v->scoreBox(6).setText("6");
    EXPECT_EQ(v->runningUpperSum().text(), "9");
    v->scoreBox(6).setText("");
    EXPECT_EQ(v->runningUpperSum().text(), "3");
    // Six dashes add up to a computed zero, which shows as a dash rather than "0".
    for (platform::TextBox* box :
         {&v->scoreBox(1), &v->scoreBox(2), &v->scoreBox(3), &v->scoreBox(4), &v->scoreBox(5), &v->scoreBox(6)})
        box->setText("-");
    EXPECT_EQ(v->runningUpperSum().text(), "-");
}

TEST_F(Sheet, AComputedZeroShowsAsADashAndNothingElseIsTouched) {
    for (platform::TextBox* box : {&v->runningUpperSum(), &v->runningTotal(), &v->bonusPace()}) {
        // Only the exact text "0" becomes a dash; "0 " with a trailing space and signed values
        // stay as written.
        for (const char* kept : {"", "+3", "10", "-4", "0 "}) {
            box->setText(kept);
            EXPECT_EQ(box->text(), kept) << box->name();
        }
        box->setText("0");
        EXPECT_EQ(box->text(), "-") << box->name();
    }
}

TEST_F(Sheet, AHundredInBonusOrSixAlikeIsApplaudedInAOnePlayerGameWithSoundOn) {
    for (platform::TextBox* box : {&v->upperBonus(), &v->scoreBox(20)}) {
        applause().setCommand("Stop");
        box->setText("100");
        // "Prev" on the player is the sign that the applause was started.
        EXPECT_EQ(applause().command(), "Prev") << box->name();

        applause().setCommand("Stop");
        // Emptied first, so the box gets "0" as a new text rather than after the hundred.
        box->setText("");
        box->setText("0");
        EXPECT_EQ(applause().command(), "Stop") << box->name() << ": only a hundred";
        box->setText("");
    }
}

TEST_F(Sheet, TheApplauseFollowsTheRunningGameNotTheSetupDialog) {
    // The running game has one player, while the option set in the start dialog does not change
    // that count.
    ASSERT_EQ(v->GamePlayerCount, 1);
    start().Option2.setValue(true);  // changed in a dialog opened over the game, then cancelled
    applause().setCommand("Stop");
    v->upperBonus().setText("100");
    EXPECT_EQ(applause().command(), "Prev");
}

TEST_F(Sheet, NoApplauseWithSoundOffWithSeveralPlayersOrWhileItPlays) {
    struct Case {
        const char* what;
        int sound;
        bool onePlayer;
        const char* playing;
    };
    // Each case blocks the applause by one condition, so the command must stay as it was set.
    const Case cases[] = {
        {"sound off", 0, true, "Stop"},
        {"two players", 1, false, "Stop"},
        {"applause playing", 1, true, "Play"},
    };
    for (const auto& c : cases) {
        soundButton().setValue(c.sound);
        v->GamePlayerCount = c.onePlayer ? 1 : 2;
        applause().setCommand(c.playing);
        v->upperBonus().setText("100");
        EXPECT_EQ(applause().command(), c.playing) << c.what;
        // Emptied so the next case sets "100" as a fresh text.
        v->upperBonus().setText("");
    }
}
