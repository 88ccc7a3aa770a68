// The rolls meter follows the rolls in hand; dragging it only scolds the player.
#include <gtest/gtest.h>

#include "support/dice_fixture.h"

using testing_support::DiceFixture;

namespace {

// The tooltips of the fixture's default edition: FitsNb while the count fits the scale, FullNb
// above it, and DraggedNb after a drag. Each is compared in full, trailing space included.
const char* const FitsNb = "Denne måleren viser hvor mange kast man har til rådighet. Du får tre nye for hver omgang ";
const char* const FullNb = "Selv om du har sprengt skalaen mister du ingen kast.";
const char* const DraggedNb = "Ikke prøv jukse! (det går ikke)";

// One check: the text written into the rolls-in-hand box, and the meter value and tooltip that
// must follow from it.
struct MeterCase {
    const char* count;
    int value;
    const char* tip;
};

class RollsMeter : public DiceFixture {};

class EnglishRollsMeter : public DiceFixture {
protected:
    EnglishRollsMeter() : DiceFixture(texts::Edition::English) {}
};

}  // namespace

// The meter shows 23 minus the count, so "3" gives 20 and "22" gives 1. "23" still fits at 0,
// while "24" and "30" also show 0 but switch to the full-scale tooltip.
TEST_F(RollsMeter, ShowsTwentyThreeMinusTheCountAndTopsOutAboveTwentyThree) {
    // clang-format off
    const MeterCase cases[] = {
        {"3", 20, FitsNb}, {"0", 23, FitsNb}, {"23", 0, FitsNb}, {"24", 0, FullNb},
        {"30", 0, FullNb}, {"22", 1, FitsNb}, {"12", 11, FitsNb},
    };
    // clang-format on
    for (const auto& c : cases) {
        v->rollsInHand().setText(c.count);
        EXPECT_EQ(v->rollsMeter().value(), c.value) << "count " << c.count;
        EXPECT_EQ(v->rollsMeter().toolTipText(), c.tip) << "count " << c.count;
    }
}

// The English texts are compared exactly, trailing space included. Scrolling by 2 is enough to
// bring up the cheating tooltip.
TEST_F(EnglishRollsMeter, SpeaksEnglish) {
    v->rollsInHand().setText("24");
    EXPECT_EQ(v->rollsMeter().toolTipText(), "You will not loose any rolls, even if the meter has reached its limit. ");
    v->rollsInHand().setText("5");
    EXPECT_EQ(v->rollsMeter().toolTipText(),
              "This meter show you how many throws you can use. You will get three new ones at every new turn ");
    program.scroll(v->rollsMeter(), 2);
    EXPECT_EQ(v->rollsMeter().toolTipText(), "Don't try to cheat. It's no use!");
}

// Scrolling by 5 moves the meter to 5 and shows the scolding tooltip, but the count in hand stays
// "3". The roll then lowers the real count to 2, and the meter is worked out again as 23 − 2 = 21
// with the ordinary tooltip.
TEST_F(RollsMeter, DraggingChangesOnlyTheTooltipUntilTheCountNextChanges) {
    program.scroll(v->rollsMeter(), 5);
    EXPECT_EQ(v->rollsMeter().toolTipText(), DraggedNb);
    EXPECT_EQ(v->rollsMeter().value(), 5);
    EXPECT_EQ(v->rollsInHand().text(), "3");

    // Writing the count the box already holds runs nothing: the meter stays as dragged.
    v->rollsInHand().setText("3");
    EXPECT_EQ(v->rollsMeter().value(), 5);
    EXPECT_EQ(v->rollsMeter().toolTipText(), DraggedNb);

    // The roll still takes its roll from the real count.
    services.queueDice({1, 2, 3, 4, 5, 6});
    roll();
    EXPECT_EQ(v->rollsInHand().text(), "2");
    EXPECT_EQ(v->rollsMeter().value(), 21);
    EXPECT_EQ(v->rollsMeter().toolTipText(), FitsNb);
}

// The count of 24 is kept, not cut to the scale, so one roll leaves 23 and the meter reads 23 − 23
// = 0 with the fitting tooltip again.
TEST_F(RollsMeter, CountsBeyondTheScaleAreKeptAndShownAgainOnceTheyFit) {
    v->rollsInHand().setText("24");
    services.queueDice({1, 2, 3, 4, 5, 6});
    roll();
    EXPECT_EQ(v->rollsInHand().text(), "23");
    EXPECT_EQ(v->rollsMeter().value(), 0);
    EXPECT_EQ(v->rollsMeter().toolTipText(), FitsNb);
}

// The write runs inside program.dispatch. Afterwards the test finds the program ended with a
// critical message shown last, rather than an exception reaching the test.
TEST_F(RollsMeter, ACountThatIsNoNumberStopsTheProgramWithTheRunTimeError) {
    program.dispatch([&] { v->rollsInHand().setText("x"); });
    EXPECT_TRUE(program.ended());
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.back().icon, platform::MsgIcon::Critical);
}
