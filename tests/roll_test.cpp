// "Kast", the roll clock, the end of a roll, holding dice and the evaluation of the dice,
// driven as a player does: clicks, ticks of the clock, scripted dice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "support/dice_fixture.h"
#include "support/row_names.h"

using testing_support::DiceFixture;
using testing_support::rowName;

namespace {

// Adds queries over the form `v` and the recorded services, so the tests can check sound, enabled
// controls and row hints without touching the dice logic.
class Roll : public DiceFixture {
protected:
    // Searches the whole list of sounds the recorder has played, so a dice sound from an earlier
    // roll in the same test would also count.
    bool diceSoundPlayed() {
        auto played = services.recorder.played();
        return std::find(played.begin(), played.end(), "Terning.WAV") != played.end();
    }
    // An empty list of controls counts as all enabled.
    bool allEnabled(auto controls) {
        for (auto* c : controls)
            if (!c->enabled()) return false;
        return true;
    }
    // An empty list of controls counts as none enabled, so both helpers hold at once on an empty
    // list.
    bool noneEnabled(auto controls) {
        for (auto* c : controls)
            if (c->enabled()) return false;
        return true;
    }
    // Collects the rows 1 to 20 whose buttons carry the hint font, in ascending order, which is
    // the order the expected vectors are written in.
    std::vector<int> marked() {
        std::vector<int> rows;
        for (int r = 1; r <= 20; ++r) {
            const auto& font = v->rowButton(r).font();
            // A hint is italic and underlined together, so each row also checks that the two flags
            // never disagree.
            EXPECT_EQ(font.italic, font.underline) << rowName(r);
            if (font.italic) rows.push_back(r);
        }
        return rows;
    }
};

}  // namespace

TEST_F(Roll, TakesOneRollDrawsTheFreeDiceAndDrawsTheFirstFrameInsideTheClick) {
    for (platform::CommandButton* b : v->rowButtons()) b->setEnabled(true);
    v->undoButton().setEnabled(true);
    v->rowLabel(20).setMousePointer(platform::MousePointer::Custom);
    // The seed count is taken before the roll, so the check below shows that one roll adds exactly
    // one seed.
    auto seeds = services.seeds.size();
    services.queueDice({6, 5, 4, 3, 2, 1});
    roll();

    EXPECT_TRUE(diceSoundPlayed());
    EXPECT_TRUE(noneEnabled(v->rowButtons()));
    EXPECT_TRUE(noneEnabled(v->dice()));
    EXPECT_FALSE(v->rollButton().enabled());
    EXPECT_FALSE(v->undoButton().enabled());
    EXPECT_FALSE(v->turnPanel().visible());
    EXPECT_EQ(v->rowLabel(20).mousePointer(), platform::MousePointer::Default);
    EXPECT_EQ(services.seeds.size(), seeds + 1);

    EXPECT_EQ(v->rollsInHand().text(), "2");
    EXPECT_EQ(v->rollsMeter().value(), 21);
    EXPECT_EQ(v->rollStep().text(), "0");
    EXPECT_TRUE(v->rollClock().enabled());
    // The draw 6 5 4 3 2 1 from the start faces 1 2 3 4 3 5 gives paths of 6, 4, 4, 4, 8 and 8
    // frames, so the longest is 8 and the phase break is 8 - 1 = 7.
    EXPECT_EQ(v->PhaseBreakStep, 7);
    EXPECT_EQ((std::array{v->StartFace1, v->StartFace2, v->StartFace3, v->StartFace4, v->StartFace5, v->StartFace6}),
              (std::array{1, 2, 3, 4, 3, 5}));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(v->DieValue[std::size_t(k)], 7 - k);
        EXPECT_EQ(v->DieLanded[std::size_t(k)], 0);
    }
    // A roll frame such as r1_4, the first frame from 1 toward 6, is no face, so each die reads as
    // 0 right after the click.
    EXPECT_EQ(faces(), (std::vector<int>{0, 0, 0, 0, 0, 0})) << "every die shows its first roll frame";
}

TEST_F(Roll, WithSoundOffEverythingButTheSound) {
    soundButton().setValue(0);
    services.queueDice({6, 5, 4, 3, 2, 1});
    roll();
    EXPECT_FALSE(diceSoundPlayed());
    EXPECT_EQ(v->rollsInHand().text(), "2");
    EXPECT_TRUE(v->rollClock().enabled());
}

// The roll step is set to 5 beforehand to show that a roll with none in hand leaves it untouched.
TEST_F(Roll, WithNoRollInHandOnlyPreparesTheDiceAndEnablesItselfAgain) {
    v->rollsInHand().setText("0");
    for (platform::CommandButton* b : v->rowButtons()) b->setEnabled(true);
    v->rollStep().setText("5");
    services.queueDice({6, 5, 4, 3, 2, 1});
    roll();

    EXPECT_FALSE(diceSoundPlayed());
    EXPECT_TRUE(allEnabled(v->rowButtons())) << "the player can still score a row";
    EXPECT_TRUE(v->rollButton().enabled());
    EXPECT_TRUE(noneEnabled(v->dice()));
    EXPECT_FALSE(v->turnPanel().visible());
    EXPECT_EQ(v->rollsInHand().text(), "0");
    EXPECT_EQ(v->rollsMeter().value(), 23);
    EXPECT_EQ(v->rollStep().text(), "5");
    EXPECT_FALSE(v->rollClock().enabled());
    // The draw still happens and is stored, though no die moves toward it.
    EXPECT_EQ(v->DieValue[1], 6);
    EXPECT_EQ(faces(), (std::vector<int>{1, 2, 3, 4, 3, 5})) << "nothing moves";
}

// Each generator value r maps as floor(6r) + 1. For example 0.5 gives floor(3) + 1 = 4, 1/6 gives
// 2, and 0.1666 gives floor(0.9996) + 1 = 1. A value just below 1.0 still gives 6, not 7.
TEST_F(Roll, TheDrawGivesOneToSixOverTheWholeRangeOfTheGenerator) {
    services.randoms = {0.0, std::nextafter(1.0, 0.0), 0.5, 1.0 / 6.0, 0.999, 0.1666};
    roll();
    EXPECT_EQ((std::vector<double>(v->DieValue.begin() + 1, v->DieValue.end())),
              (std::vector<double>{1, 6, 4, 2, 6, 1}));
}

// Dice start on 1 2 3 4 3 5; a draw's longest path L decides the ticks: 2(L - 1), or one
// fewer when the roll before had a full turn.
TEST_F(Roll, EndsOnTheTickWhereTheLastDieLands) {
    struct Case {
        std::initializer_list<int> draw;
        int longestPath;
        int ticks;
    };
    // In the first case every die lies on a two-frame path, for example 4 from 1. That gives 2(2 -
    // 1) = 2 ticks. The last case turns die 1 fully from 1 to 1, a path of 8, so it takes 2(8 - 1)
    // = 14 ticks.
    const Case cases[] = {
        {{4, 6, 5, 5, 6, 3}, 2, 2},
        {{3, 6, 5, 5, 6, 3}, 4, 6},
        {{6, 6, 5, 5, 6, 3}, 6, 10},
        {{1, 6, 5, 5, 6, 3}, 8, 14},
    };
    // Each case starts a new turn and clears StepPhase, so one case's full turn cannot shorten the
    // next case by a tick.
    for (const auto& c : cases) {
        newTurn();
        v->StepPhase = false;
        services.queueDice(c.draw);
        roll();
        EXPECT_EQ(ticksToLanding(), c.ticks) << "longest path " << c.longestPath;
        EXPECT_EQ(faces(), std::vector<int>(c.draw)) << "longest path " << c.longestPath;
        // The roll step ends one below the longest path, because the first frame is already drawn
        // inside the click.
        EXPECT_EQ(v->rollStep().text(), std::to_string(c.longestPath - 1));
    }
}

TEST_F(Roll, AFullTurnLeavesThePhaseSetSoTheNextRollStepsOnItsFirstTick) {
    services.queueDice({1, 6, 5, 5, 6, 3});
    roll();
    // A full turn of 8 frames takes 14 ticks, like any other longest path of 8 with the phase
    // cleared.
    EXPECT_EQ(ticksToLanding(), 14);
    EXPECT_EQ(v->rollStep().text(), "7");
    EXPECT_TRUE(v->StepPhase);

    // From 1 6 5 5 6 3 every die reaches these faces in two frames.
    services.queueDice({4, 2, 3, 3, 2, 5});
    roll();
    // Every path here has 2 frames, so with the phase cleared it would take 2(2 - 1) = 2 ticks.
    // The phase left set by the full turn makes it 1.
    EXPECT_EQ(ticksToLanding(), 1);
    EXPECT_EQ(faces(), (std::vector<int>{4, 2, 3, 3, 2, 5}));
    EXPECT_FALSE(v->StepPhase);

    services.queueDice({1, 6, 5, 5, 6, 3});  // 4 to 1 is a path of eight
    roll();
    // The roll before had no full turn, so the phase is clear again and a path of 8 takes the full
    // 14 ticks.
    EXPECT_EQ(ticksToLanding(), 14);
}

// The running total adds the score box 4, the upper bonus 100 and the score box "0 " to make 104.
// The upper sum of 50 is left out.
TEST_F(Roll, TheEndOfTheRollEvaluatesOnceAndEnablesRowsRollButtonAndDice) {
    v->rowButton(5).setVisible(false);  // a row already scored
    v->scoreBox(1).setText("4");
    v->upperBonus().setText("100");
    v->scoreBox(7).setText("0 ");
    v->upperSum().setText("50");  // the upper sum repeats the rows: not counted
    services.queueDice({1, 6, 5, 5, 6, 3});
    roll();
    // No roll is left in hand once the roll has started, so the re-enabled roll button below comes
    // from the end of the roll and not from rolls remaining.
    v->rollsInHand().setText("0");
    // The clock is ticked until it switches itself off. Before each tick, the rows must stay
    // unhinted and disabled.
    while (v->rollClock().enabled()) {
        EXPECT_TRUE(marked().empty()) << "the hints change only when the roll ends";
        EXPECT_TRUE(noneEnabled(v->rowButtons()));
        EXPECT_FALSE(v->rollButton().enabled());
        program.tick(v->rollClock());
    }
    // Dice 1 6 5 5 6 3 hold pairs of sixes (12) and fives (10), and no third pair.
    EXPECT_EQ(marked(), (std::vector<int>{7, 8, 19}));
    EXPECT_EQ(v->FirstPair, 12);
    EXPECT_EQ(v->SecondPair, 10);
    EXPECT_EQ(v->ThirdPair, std::nullopt);
    EXPECT_EQ(v->runningTotal().text(), "104");
    EXPECT_TRUE(allEnabled(v->rowButtons()));
    EXPECT_FALSE(v->rowButton(5).visible());
    EXPECT_TRUE(v->rollButton().enabled()) << "even with no roll left";
    EXPECT_TRUE(allEnabled(v->dice()));
    EXPECT_FALSE(v->turnPanel().visible());
}

// Dice 1 to 6 as they lie when a roll ends (negative: held), and the rows they mark.
TEST_F(Roll, TheEvaluationReadsEveryDieByItsPicture) {
    struct Case {
        std::initializer_list<int> dice;
        std::optional<int> first, second, third, triple, secondTriple, four, five;
        std::vector<int> rows;
    };
    const auto _ = std::nullopt;
    // Each case sets the pictures directly, so the expected sums depend on the faces shown and on
    // no roll path. An absent combination stays `nullopt`.
    const Case cases[] = {
        {{2, 5, 2, 3, 5, 6}, 4, 10, _, _, _, _, _, {7, 8}},
        {{1, 6, 1, 6, 2, 3}, 2, 12, _, _, _, _, _, {7, 8}},
        {{4, 4, 1, 1, 6, 6}, 8, 2, 12, _, _, _, _, {7, 8, 9}},
        {{6, 6, 5, 5, 4, 4}, 12, 10, 8, _, _, _, _, {7, 8, 9, 19}},
        {{3, 5, 3, 1, 5, 3}, 10, 6, _, 9, _, _, _, {7, 8, 10, 16}},
        {{6, 6, 6, 6, 2, 2}, 12, 4, _, 18, _, 24, _, {6, 7, 8, 10, 11, 16, 18, 19}},
        {{2, 5, 5, 2, 5, 2}, 10, 4, _, 6, 15, _, _, {7, 8, 10, 16, 17}},
        {{4, 4, 4, 4, 4, 1}, 8, _, _, 12, _, 16, 20, {4, 7, 10, 11, 12}},
        {{3, 3, 3, 3, 3, 3}, 6, _, _, 9, _, 12, 15, {3, 7, 10, 11, 12, 20}},
        {{1, 1, 2, 3, 4, 5}, 2, _, _, _, _, _, _, {7, 13}},
        {{2, 3, 4, 5, 6, 6}, 12, _, _, _, _, _, _, {7, 14, 19}},
        {{1, 2, 3, 4, 5, 6}, _, _, _, _, _, _, _, {13, 14, 15}},
        // Held dice count with their faces.
        {{-6, 6, -6, 6, -2, 2}, 12, 4, _, 18, _, 24, _, {6, 7, 8, 10, 11, 16, 18, 19}},
        {{-1, -2, -3, -4, -5, -6}, _, _, _, _, _, _, _, {13, 14, 15}},
    };
    for (const auto& c : cases) {
        setFaces(c.dice);
        // The evaluation is called on its own, with no clock running, so only the pictures feed
        // it.
        v->IstedenforCommand24();
        std::string label = ::testing::PrintToString(std::vector<int>(c.dice));
        EXPECT_EQ(v->FirstPair, c.first) << label;
        EXPECT_EQ(v->SecondPair, c.second) << label;
        EXPECT_EQ(v->ThirdPair, c.third) << label;
        EXPECT_EQ(v->FirstTriple, c.triple) << label;
        EXPECT_EQ(v->SecondTriple, c.secondTriple) << label;
        EXPECT_EQ(v->FourAlike, c.four) << label;
        EXPECT_EQ(v->FiveAlike, c.five) << label;
        EXPECT_EQ(marked(), c.rows) << label;
    }
}

TEST_F(Roll, ADieOnR6xHasNoFaceThoughItLooksLikeSix) {
    setFaces({6, 6, 6, 6, 6, 6});
    // Die 6 is put on the quarter-turned six picture, which reads as no face. That leaves five
    // sixes: FiveAlike is 30 and row 20 is not marked.
    dice::show(v->die(6), v->r6x);
    v->IstedenforCommand24();
    EXPECT_EQ(v->FiveAlike, 30);
    EXPECT_EQ(marked(), (std::vector<int>{6, 7, 10, 11, 12, 19})) << "no six alike";

    // Nor does the clock take it as landed on six.
    v->DieValue = {0, 6, 6, 6, 6, 6, 6};
    // Index 0 of these arrays is unused. Dice are numbered 1 to 6, and only die 6 is left
    // unlanded.
    v->DieLanded = {0, 1, 1, 1, 1, 1, 0};
    v->StepPhase = false;
    v->rollClock().setEnabled(true);
    program.tick(v->rollClock());
    // The clock compares the picture with Pos6, so r6x does not count as landed and the roll keeps
    // running.
    EXPECT_EQ(v->DieLanded[6], 0);
    EXPECT_TRUE(v->rollClock().enabled());
}

TEST_F(Roll, AnEmptySheetShowsTheRunningTotalAsADash) {
    v->runningTotal().setText("5");
    v->IstedenforCommand24();
    EXPECT_EQ(v->runningTotal().text(), "-");
}

// Each Hold test begins after a roll of 4 6 5 5 6 3 has fully landed, so every die is free and can
// be clicked.
class Hold : public Roll {
protected:
    void SetUp() override {
        Roll::SetUp();
        services.queueDice({4, 6, 5, 5, 6, 3});
        roll();
        ticksToLanding();
    }
};

TEST_F(Hold, AClickFlipsADieBetweenItsFreeAndHeldPictureOfTheSameFace) {
    double value = v->DieValue[1];
    program.click(v->die(1));
    EXPECT_EQ(faces()[0], -4);
    program.click(v->die(1));
    EXPECT_EQ(faces()[0], 4);
    // Holding changes only the picture. The drawn value of the die is kept.
    EXPECT_EQ(v->DieValue[1], value);
}

TEST_F(Hold, AllSixHeldDisableKastAndReleasingAnyEnablesItAgain) {
    for (platform::Image* d : v->dice()) program.click(*d);
    EXPECT_EQ(faces(), (std::vector<int>{-4, -6, -5, -5, -6, -3}));
    EXPECT_FALSE(v->rollButton().enabled());
    // Releasing one die re-enables the roll button, and holding it again disables the button.
    program.click(v->die(3));
    EXPECT_TRUE(v->rollButton().enabled());
    program.click(v->die(3));
    EXPECT_FALSE(v->rollButton().enabled());
}

TEST_F(Hold, TouchesNothingButTheDieAndKastEvenWithNoRollsLeft) {
    v->rollsInHand().setText("0");
    v->rollButton().setEnabled(false);
    v->undoButton().setEnabled(true);
    auto meter = v->rollsMeter().value();
    auto rows = marked();
    // The recorded event count is taken so the click can be shown to add no sound or other
    // recorded event.
    auto sounds = services.recorder.events.size();
    program.click(v->die(2));
    EXPECT_EQ(faces()[1], -6);
    EXPECT_TRUE(v->rollButton().enabled());
    EXPECT_EQ(v->rollsInHand().text(), "0");
    EXPECT_EQ(v->rollsMeter().value(), meter);
    EXPECT_TRUE(v->undoButton().enabled());
    EXPECT_TRUE(allEnabled(v->rowButtons()));
    EXPECT_EQ(marked(), rows);
    EXPECT_EQ(services.recorder.events.size(), sounds);
}

TEST_F(Hold, HeldDiceKeepTheirFacesAndValuesThroughARollThatEndsWhenTheFreeDieLands) {
    for (int k = 1; k <= 5; ++k) program.click(v->die(k));
    auto landed = v->DieLanded;
    auto values = v->DieValue;
    // Only the free die draws, so a single queued value is enough. The path from 3 to 4 has 4
    // frames, which gives 2(4 - 1) = 6 ticks.
    services.queueDice({4});  // die 6 from 3 to 4: four frames
    roll();
    EXPECT_EQ(ticksToLanding(), 6);
    EXPECT_EQ(faces(), (std::vector<int>{-4, -6, -5, -5, -6, 4}));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(v->DieValue[std::size_t(k)], values[std::size_t(k)]);
        EXPECT_EQ(v->DieLanded[std::size_t(k)], landed[std::size_t(k)]);
    }
    // Only the rolled die's start face is recorded anew, here the 3 it showed before the roll.
    EXPECT_EQ(v->StartFace6, 3);
    program.click(v->die(1));
    EXPECT_EQ(faces()[0], 4);
}

// The click point (3600, 4500) lies inside die 1's rectangle, 3450 to 3930 by 4320 to 4800. It
// also lies inside the panel's rectangle, so the click reaches the die only while the panel is
// hidden.
TEST_F(Hold, TheTurnPanelCoversTheDice) {
    v->die(1).move(3450, 4320, 480, 480);
    v->turnPanel().move(3330, 4260, 2385, 1365);
    v->turnPanel().setVisible(true);
    program.clickAt(*v, 3600, 4500);
    EXPECT_EQ(faces()[0], 4);
    v->turnPanel().setVisible(false);
    program.clickAt(*v, 3600, 4500);
    EXPECT_EQ(faces()[0], -4);
}

TEST_F(Hold, DiceCannotBeClickedWhileTheyRoll) {
    roll();
    // A click on every tick of the roll must leave the picture as it was. Once the roll ends, die
    // 1 is free, so its face reads positive.
    for (int tick = 0; v->rollClock().enabled(); ++tick) {
        auto picture = v->die(1).picture();
        program.click(v->die(1));
        EXPECT_EQ(v->die(1).picture(), picture) << "tick " << tick;
        program.tick(v->rollClock());
    }
    EXPECT_GT(faces()[0], 0);
}

namespace {

// Starts a game with one player and reads each die's shown face through the dice helpers, without
// the Roll fixture's scripted setup.
class NewGameWhileRolling : public testing_support::SetupFixture {
protected:
    void SetUp() override {
        newGame({"Ola"});
        v = &vexlo();
    }
    std::vector<int> faces() {
        std::vector<int> out;
        for (platform::Image* d : v->dice()) out.push_back(dice::shownFace(*v, *d));
        return out;
    }
    forms::VexloForm* v = nullptr;
};

}  // namespace

// A new game puts the dice on new faces, where a rolling die may lie on no path: the
// setup dialog's OK drops the running roll instead of letting it end under the new game.
TEST_F(NewGameWhileRolling, StopsTheRollAndTheNextRollRunsFromTheNewFaces) {
    ASSERT_TRUE(v->visible());
    services.queueDice({1, 6, 5, 5, 6, 3});  // die 1 makes a full turn
    program.click(v->rollButton());
    // Five ticks are not enough for a 14-tick full turn, so the clock is still running when the
    // new game begins.
    for (int i = 0; i < 5; ++i) program.tick(v->rollClock());
    ASSERT_TRUE(v->rollClock().enabled());

    start().show();
    pressOk();
    EXPECT_FALSE(v->rollClock().enabled());
    EXPECT_EQ(v->rollStep().text(), "");
    // With the clock off, extra ticks must not move any die away from the new game's faces.
    for (int i = 0; i < 20; ++i) program.tick(v->rollClock());
    EXPECT_EQ(faces(), (std::vector<int>{1, 2, 3, 4, 3, 5})) << "the dice stay on the new game's faces";
    for (platform::CommandButton* b : v->rowButtons()) {
        EXPECT_FALSE(b->enabled()) << b->name();
        EXPECT_FALSE(b->font().italic) << b->name();
    }
    EXPECT_TRUE(v->turnPanel().visible());
    EXPECT_TRUE(v->rollButton().enabled());
    EXPECT_EQ(dice::freeFace(*v, v->die(1)), 1);

    services.queueDice({4, 6, 5, 5, 6, 3});
    program.click(v->rollButton());
    EXPECT_EQ(v->rollStep().text(), "0");
    EXPECT_EQ(dice::shownFace(*v, v->die(1)), 0) << "the first frame is drawn inside the click";
    int ticks = 0;
    // The limit of 20 ends the loop if the clock never switches off. From 1 2 3 4 3 5, every path
    // to 4 6 5 5 6 3 has 2 frames, so at most 2 ticks are expected.
    while (v->rollClock().enabled() && ticks < 20) {
        program.tick(v->rollClock());
        ++ticks;
    }
    EXPECT_LE(ticks, 2);
    const std::array drawn{4, 6, 5, 5, 6, 3};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(dice::freeFace(*v, v->die(k)), drawn[std::size_t(k - 1)]);
    EXPECT_TRUE(v->rowButton(1).enabled());
}
