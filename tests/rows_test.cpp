// Scoring a row: each row's rule on telling dice, the standing against four of each
// face, the steps every click takes for the undo and the close of the turn, and the
// six-alike row's applause and cursor.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/row_names.h"
#include "support/scoring_fixture.h"

using testing_support::rowName;
using testing_support::ScoringFixture;

namespace {

using Rows = ScoringFixture;

class RowsInEnglish : public ScoringFixture {
protected:
    RowsInEnglish() : ScoringFixture(texts::Edition::English) {}
};

const char* const PaceTipNb =
    "Dette viser hvordan du ligger an etter en fordeling på fire av hvert tall, som gir en sum på 84 (bonus)";
const char* const PaceTipEn =
    "This shows how you are doing, compared to a player with four of each, witch would give the sum 84 (Bonus)";

}  // namespace

// Each case rolls fixed dice and checks several rows against them. Row 8 adds two pairs (1,1,6,6
// gives 14). Row 16 takes a triple and a pair, with the higher triple (5,5,5,2,2 gives 19). Row 19
// adds all six dice, and row 20 gives 100 only for six alike. A row whose shape is missing writes
// "0".
TEST_F(Rows, EachRowScoresByItsOwnRule) {
    struct Case {
        std::vector<int> dice;
        std::vector<std::pair<int, const char*>> scores;  // row, text written
    };
    const Case cases[] = {
        {{1, 6, 1, 6, 2, 3}, {{7, "12"}, {8, "14"}, {9, "0"}, {19, "19"}}},
        {{4, 4, 1, 1, 6, 6}, {{7, "12"}, {8, "20"}, {9, "22"}}},
        {{2, 5, 2, 3, 5, 6}, {{8, "14"}, {10, "0"}, {16, "0"}, {17, "0"}}},
        {{3, 5, 3, 1, 5, 3}, {{10, "9"}, {16, "19"}}},
        {{6, 6, 6, 6, 2, 2}, {{8, "16"}, {10, "18"}, {11, "24"}, {16, "22"}, {18, "28"}}},
        {{5, 5, 6, 6, 5, 5}, {{16, "27"}, {18, "32"}}},
        {{2, 5, 5, 2, 5, 2}, {{10, "15"}, {16, "19"}, {17, "21"}}},
        {{4, 4, 4, 4, 4, 1}, {{8, "0"}, {11, "16"}, {12, "20"}, {16, "0"}, {18, "0"}, {20, "0"}}},
        {{3, 3, 3, 3, 3, 3}, {{12, "15"}, {16, "0"}, {18, "0"}, {20, "100"}}},
        {{1, 1, 2, 3, 4, 5}, {{13, "15"}, {14, "0"}, {15, "0"}}},
        {{2, 3, 4, 5, 6, 6}, {{13, "0"}, {14, "20"}}},
        {{1, 2, 3, 4, 5, 6}, {{7, "0"}, {11, "0"}, {12, "0"}, {13, "15"}, {14, "20"}, {15, "21"}, {19, "21"}}},
        {{1, 1, 2, 2, 3, 3}, {{19, "12"}}},
    };
    for (const Case& c : cases) {
        for (auto [row, expected] : c.scores) {
            // The row is opened again first, since a scored row stays closed and would refuse the
            // next case.
            reopen(row);
            rollTo({c.dice[0], c.dice[1], c.dice[2], c.dice[3], c.dice[4], c.dice[5]});
            score(row);
            EXPECT_EQ(box(row).text(), expected) << rowName(row) << ", dice " << testing::PrintToString(c.dice);
        }
    }
}

// For an upper row and a lower row, the dice 4,4,4,1,2,3 give 12 in row 4 and the sum 18 in row
// 19. Undo is switched off first, so finding it on shows that the click turned it on.
TEST_F(Rows, EveryClickLeavesTheUndoItsRowThenClosesTheTurn) {
    for (int row : {4, 19}) {
        rollTo({4, 4, 4, 1, 2, 3});
        v->undoButton().setEnabled(false);
        score(row);
        EXPECT_EQ(v->LastScoredButton, "Command" + std::to_string(row));
        EXPECT_TRUE(v->undoButton().enabled());
        EXPECT_FALSE(button(row).visible()) << "the row is closed over its label";
        EXPECT_TRUE(v->rowLabel(row).visible());
        EXPECT_EQ(box(row).text(), row == 4 ? "12" : "18");
        // The turn is closed after the score: the panel is back and no row can be scored.
        EXPECT_TRUE(v->turnPanel().visible());
        for (platform::CommandButton* b : v->rowButtons()) EXPECT_FALSE(b->enabled()) << b->name();
    }
}

// Upper row n with k dice of its face scores n·k and moves the shown standing by (k − 4)·n. So
// "+4" and one five give 4 − 15 = −11, and "-3" and five fours give "+1". Zero shows as "-", and
// "-" is read back as zero. The "stale" tooltip proves the tooltip is rewritten; it ends empty
// only in the on-pace case that started empty.
TEST_F(Rows, AnUpperRowMovesTheStandingAgainstFourOfEach) {
    struct Case {
        std::vector<int> dice;
        int row;
        const char* paceBefore;
        const char* score;
        const char* paceAfter;  // as the close of the turn shows it
        bool tip;
    };
    // clang-format off
    const Case cases[] = {
        {{1, 1, 1, 4, 5, 6}, 1, "", "3", "-1", true},
        {{2, 2, 2, 2, 2, 2}, 2, "", "12", "+4", true},
        {{3, 3, 3, 3, 1, 2}, 3, "", "12", "-", false},  // exactly on pace: left empty, so no tip
        {{1, 2, 3, 4, 5, 5}, 6, "", "0", "-24", true},
        {{5, 1, 2, 3, 4, 6}, 5, "+4", "5", "-11", true},
        {{5, 5, 5, 5, 1, 2}, 5, "-", "20", "-", true},
        {{1, 1, 2, 3, 4, 5}, 1, "+2", "2", "-", true},
        {{4, 4, 4, 4, 4, 1}, 4, "-3", "20", "+1", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        reopen(c.row);
        v->bonusPace().setText(c.paceBefore);
        v->bonusPace().setToolTipText("stale");
        rollTo({c.dice[0], c.dice[1], c.dice[2], c.dice[3], c.dice[4], c.dice[5]});
        score(c.row);
        EXPECT_EQ(box(c.row).text(), c.score) << rowName(c.row);
        EXPECT_EQ(v->bonusPace().text(), c.paceAfter) << rowName(c.row) << " from " << c.paceBefore;
        EXPECT_EQ(v->bonusPace().toolTipText(), c.tip ? PaceTipNb : "") << rowName(c.row);
        EXPECT_EQ(v->BonusPaceBackup, c.paceBefore) << rowName(c.row);
    }
}

// Two sixes in row 6 score 12 and turn "+5" into 5 − 12 = −7, with "+5" kept as the backup.
// Scoring row 7 afterwards changes neither the backup nor the shown "-7".
TEST_F(Rows, OnlyAnUpperRowKeepsTheStandingForTheUndo) {
    v->bonusPace().setText("+5");
    rollTo({6, 6, 1, 2, 3, 4});
    score(6);
    EXPECT_EQ(v->BonusPaceBackup, "+5");
    rollTo({6, 6, 1, 2, 3, 4});
    score(7);
    EXPECT_EQ(v->LastScoredButton, "Command7");
    EXPECT_EQ(v->BonusPaceBackup, "+5");
    EXPECT_EQ(v->bonusPace().text(), "-7") << "a lower row leaves the standing alone";
}

TEST_F(RowsInEnglish, TheStandingExplainsItselfInTheEdition) {
    rollTo({1, 1, 1, 4, 5, 6});
    score(1);
    EXPECT_EQ(v->bonusPace().toolTipText(), PaceTipEn);
}

// A held die shows as its face negated, here -6 and -2, yet the rows count it at its face. Four
// sixes give 24 in row 6, and the sum 28 in rows 18 and 19.
TEST_F(Rows, HeldDiceCountLikeFreeOnes) {
    const std::pair<int, const char*> scores[] = {{6, "24"}, {18, "28"}, {19, "28"}};
    for (auto [row, expected] : scores) {
        rollTo({6, 6, 6, 6, 2, 2});
        hold(1);
        hold(5);
        ASSERT_EQ(faces(), (std::vector<int>{-6, 6, 6, 6, -2, 2}));
        score(row);
        EXPECT_EQ(box(row).text(), expected) << rowName(row);
    }
    rollTo({4, 4, 4, 4, 4, 4});
    hold(3);
    score(20);
    EXPECT_EQ(v->scoreBox(20).text(), "100");
}

// A row can be open to scoring under the panel only when a new game began while a roll
// was running; the dice are then not the player's, and the rows that score from the dice
// count nothing for them.
TEST_F(Rows, ARowScoredWhileThePanelShowsCountsNoDiceOfItsOwn) {
    // Row 19 writes "0 " with a trailing space, compared exactly, while row 11 still writes 12 for
    // four threes. The empty standing becomes (0 − 4)·3 = −12 from the zero in row 3.
    const std::pair<int, const char*> scores[] = {{3, "0"}, {19, "0 "}, {11, "12"}};
    v->bonusPace().setText("");
    for (auto [row, expected] : scores) {
        rollTo({3, 3, 3, 3, 1, 2});
        v->turnPanel().setVisible(true);
        score(row);
        EXPECT_EQ(box(row).text(), expected) << rowName(row);
    }
    EXPECT_EQ(v->bonusPace().text(), "-12") << "the empty upper row is four threes short";
}

// The sound is switched off, yet the applause plays once. The row label loses its tooltip and
// takes the loaded picture as a custom cursor.
TEST_F(Rows, SixAlikeIsApplaudedEvenWithTheSoundOffAndGetsItsCursor) {
    writeCursorFile("face03.ico");  // the platform finds files whatever their case
    soundButton().setValue(0);
    ASSERT_FALSE(v->rowLabel(20).toolTipText().empty());
    rollTo({5, 5, 5, 5, 5, 5});
    score(20);
    EXPECT_EQ(v->scoreBox(20).text(), "100");
    EXPECT_EQ(timesPlayed("Applaus.WAV"), 1);
    EXPECT_EQ(v->rowLabel(20).toolTipText(), "");
    EXPECT_EQ(v->rowLabel(20).mousePointer(), platform::MousePointer::Custom);
    ASSERT_TRUE(v->rowLabel(20).mouseIcon());
    EXPECT_EQ(v->rowLabel(20).mouseIcon()->width, forms::sixAlikeCursorPicture().width);

    // The next roll puts the default cursor back and keeps the loaded one for next time.
    rollTo({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(v->rowLabel(20).mousePointer(), platform::MousePointer::Default);
}

// Turning the sound on, with the same six-alike score, adds a second applause.
TEST_F(Rows, WithTheSoundOnInAOnePlayerGameTheSixAlikeIsApplaudedTwice) {
    writeCursorFile();
    rollTo({2, 2, 2, 2, 2, 2});
    score(20);
    EXPECT_EQ(timesPlayed("Applaus.WAV"), 2) << "once by the box's change, once by the click";
}

// Five sixes and a one give 0 in row 20: no applause and no cursor, but the label's tooltip is
// cleared all the same.
TEST_F(Rows, FiveAlikeScoresNothingInTheSixAlikeRowButStillLosesTheTip) {
    writeCursorFile();
    rollTo({6, 6, 6, 6, 6, 1});
    score(20);
    EXPECT_EQ(v->scoreBox(20).text(), "0");
    EXPECT_EQ(timesPlayed("Applaus.WAV"), 0);
    EXPECT_EQ(v->rowLabel(20).toolTipText(), "");
    EXPECT_EQ(v->rowLabel(20).mousePointer(), platform::MousePointer::Default);
    EXPECT_FALSE(v->rowLabel(20).mouseIcon());
}

// Each case scores six ones in row 20 with no usable cursor file. The score, the closed row and
// the closed turn must still follow, with no message shown.
TEST_F(Rows, AMissingOrDamagedCursorFileKeepsTheDefaultCursorAndTheGameGoesOn) {
    struct Case {
        const char* what;
        const char* bytes;  // null: no file at all
    };
    const Case cases[] = {{"missing", nullptr}, {"no picture", "not an icon"}, {"empty", ""}};
    for (const Case& c : cases) {
        // A file written in an earlier case stays, so later cases replace its bytes instead of
        // starting with no file.
        if (c.bytes) services.dir.write("FACE03.ICO", c.bytes);
        reopen(20);
        // The pointer is reset each round, so a cursor left by an earlier case cannot pass the
        // check.
        v->rowLabel(20).setMousePointer(platform::MousePointer::Default);
        rollTo({1, 1, 1, 1, 1, 1});
        score(20);
        EXPECT_FALSE(program.ended()) << c.what;
        EXPECT_TRUE(services.messages.empty()) << c.what;
        EXPECT_EQ(v->scoreBox(20).text(), "100") << c.what;
        EXPECT_EQ(v->rowLabel(20).mousePointer(), platform::MousePointer::Default) << c.what;
        EXPECT_FALSE(v->rowLabel(20).mouseIcon()) << c.what;
        EXPECT_FALSE(v->rowButton(20).visible()) << c.what;
        EXPECT_TRUE(v->turnPanel().visible()) << c.what << ": the turn is closed";
    }
    // Three cases with two applause sounds each, as with the sound on above, give 3 × 2 = 6.
    EXPECT_EQ(timesPlayed("Applaus.WAV"), 6);
}
