// The roll paths: every die must land on its new face within eight steps, show that face
// nowhere before, and stand still once it arrives or while it is held.
#include <gtest/gtest.h>

#include <vector>

#include "animation/roll_paths.h"
#include "support/frames.h"

using namespace animation;
using enum animation::Frame;
using testing_support::neg;
using testing_support::pos;

namespace {

struct PathCase {
    int target;
    int start;
    std::vector<Frame> frames;  // shown after Pos<start>, one per step
};

const PathCase kPaths[] = {
    {1, 1, {r1_5, Pos5, r5_6, r6x, r6_2, r2x, r2_1, Pos1}},
    {1, 2, {r4_2x, Pos4, r4_5x, Pos5, r3_5x, r3x, r3_1, Pos1}},
    {1, 3, {r6x_3, Pos6, r6x_4, Pos4, r4_2, r2x, r2_1, Pos1}},
    {1, 4, {r6x_4, Pos6, r6x_3, Pos3, r5_3, Pos5, r1_5, Pos1}},
    {1, 5, {r6x_5, Pos6, r6x_2, Pos2, r4_2x, Pos4, r4_1, Pos1}},
    {1, 6, {r6x_5, Pos5, r5_3x, r3x, r1_3, Pos1}},

    {2, 1, {r3_1, r3x, r3_5x, Pos5, r4_5x, Pos4, r4_2x, Pos2}},
    {2, 2, {r2_3x, r3x, r3_5x, Pos5, r4_5x, Pos4, r4_2x, Pos2}},
    {2, 3, {r6x_3, Pos6, r6x_4, Pos4, r4_1, Pos1, r2_1x, Pos2}},
    {2, 4, {r1_4, Pos1, r3_1, r3x, r2_3x, Pos2}},
    {2, 5, {r4_5x, Pos4, r4_2x, Pos2}},
    {2, 6, {r6x_2, Pos2}},

    {3, 1, {r1_5, Pos5, r5_3, Pos3}},
    {3, 2, {r6x_2, Pos6, r6x_3, Pos3}},
    {3, 3, {r3_2, r2x, r2_4, Pos4, r4_5, Pos5, r5_3, Pos3}},
    {3, 4, {r2_4, r2x, r3_2, Pos3}},
    {3, 5, {r5_3, Pos3}},
    {3, 6, {r6x_3, Pos3}},

    {4, 1, {r1_4, Pos4}},
    {4, 2, {r4_2x, Pos4}},
    {4, 3, {r3_2, r2x, r2_4, Pos4}},
    {4, 4, {r4_5x, Pos5, r3_5x, r3x, r2_3x, Pos2, r4_2x, Pos4}},
    {4, 5, {r5_4x, Pos4}},
    {4, 6, {r6x_4, Pos4}},

    {5, 1, {r1_5, Pos5}},
    {5, 2, {r6x_2, Pos6, r6x_5, Pos5}},
    {5, 3, {r5_3, Pos5}},
    {5, 4, {r4_5x, Pos5}},
    {5, 5, {r5_3, Pos3, r3_2, r2x, r2_4, Pos4, r4_5, Pos5}},
    {5, 6, {r6x_5, Pos5}},

    {6, 1, {r1_4, Pos4, r5_4x, Pos5, r6x_5, Pos6}},
    {6, 2, {r6x_2, Pos6}},
    {6, 3, {r6x_3, Pos6}},
    {6, 4, {r6x_4, Pos6}},
    {6, 5, {r6x_5, Pos6}},
    {6, 6, {r6x_3, Pos3, r3_2, r2x, r2_4, Pos4, r6x_4x, Pos6}},
};

// Steps from Pos<start> until the die shows Pos<target>; 0 when it has not within 20.
int stepsToLand(int target, int start) {
    Frame f = pos(start);
    for (int n = 1; n <= 20; ++n) {
        f = step(target, start, f);
        if (f == pos(target)) return n;
    }
    return 0;
}

}  // namespace

TEST(RollPaths, EveryPathShowsItsFramesInOrderAndTheTargetOnlyAtTheEnd) {
    for (const PathCase& c : kPaths) {
        SCOPED_TRACE(testing::Message() << "toward " << c.target << " from " << c.start);
        Frame f = pos(c.start);
        for (std::size_t n = 0; n < c.frames.size(); ++n) {
            f = step(c.target, c.start, f);
            EXPECT_EQ(frameName(f), frameName(c.frames[n])) << "step " << n + 1;
            if (n + 1 < c.frames.size()) {
                EXPECT_NE(f, pos(c.target)) << "landed early on step " << n + 1;
            }
        }
    }
}

TEST(RollPaths, EveryDieLandsWithinEightSteps) {
    constexpr int kSteps[6][6] = {
        {8, 8, 8, 8, 8, 6}, {8, 8, 8, 6, 4, 2}, {4, 4, 8, 4, 2, 2},
        {2, 2, 4, 8, 2, 2}, {2, 4, 2, 2, 8, 2}, {6, 2, 2, 2, 2, 8},
    };
    for (int a = 1; a <= 6; ++a)
        for (int s = 1; s <= 6; ++s)
            EXPECT_EQ(stepsToLand(a, s), kSteps[a - 1][s - 1]) << "toward " << a << " from " << s;
}

// Dice on shorter paths are still stepped while the others roll; only a path of eight steps
// is never stepped past its end. Of those, the full turns and the path toward 2 from 1 would
// begin turning again.
TEST(RollPaths, ALandedDieStaysUnlessItsPathCouldNeverBeSteppedFurther) {
    for (const PathCase& c : kPaths) {
        SCOPED_TRACE(testing::Message() << "toward " << c.target << " from " << c.start);
        const bool turnsAgain = c.target == c.start || (c.target == 2 && c.start == 1);
        if (turnsAgain) {
            EXPECT_EQ(c.frames.size(), 8u);
            EXPECT_NE(step(c.target, c.start, pos(c.target)), pos(c.target));
            continue;
        }
        Frame f = pos(c.target);
        for (int extra = 1; extra <= 8; ++extra) {
            f = step(c.target, c.start, f);
            EXPECT_EQ(f, pos(c.target)) << "left on extra step " << extra;
        }
    }
}

TEST(RollPaths, HeldDiceAndUnknownPicturesNeverMove) {
    for (int a = 1; a <= 6; ++a)
        for (int s = -1; s <= 7; ++s) {
            for (int face = 1; face <= 6; ++face) EXPECT_EQ(step(a, s, neg(face)), neg(face));
            EXPECT_EQ(step(a, s, Other), Other);
            EXPECT_EQ(step(a, s, r2_3), r2_3);  // kept by the window, named by no rule
            EXPECT_EQ(step(a, s, r3_2x), r3_2x);
        }
}

TEST(RollPaths, AStartFaceOutsideOneToSixTakesTheChainOfFaceOne) {
    for (int a = 1; a <= 6; ++a)
        for (int i = 0; i < kFrameCount; ++i) {
            const auto f = static_cast<Frame>(i);
            for (int s : {0, 7, -3, 100}) EXPECT_EQ(step(a, s, f), step(a, 1, f)) << a << " " << frameName(f);
        }
}

// Pictures a die meets off its own path reach the later chains' rules, compared by identity.
TEST(RollPaths, RulesAreFoundByIdentityThroughTheLaterChains) {
    struct Case {
        int target, start;
        Frame shows, next;
    };
    // clang-format off
    const Case cases[] = {
        {1, 1, r6x, r6_2},     // the quarter-turned six is not face 6...
        {1, 1, Pos6, r6x_4},   // ...which chain 1 has no rule for
        {1, 2, r6x, r6x},      // r6x belongs to the full turn only
        {1, 0, Pos3, r6x_3},   // unset start face: from chain 1 on
        {1, 1, Pos4, r4_5x},   {1, 3, r3x, r1_3},   {1, 6, Pos3, Pos3},
        {2, 1, r3x, r3_5x},    // not r2_3x, which comes later
        {2, 1, Pos3, r3_5x},   {2, 2, Pos3, r6x_3}, {2, 3, Pos2, Pos2},  {2, 4, r6x, r6x},
        {2, 1, Pos2, r2_3x},   {2, 6, Pos2, Pos2},
        {3, 1, Pos4, r4_5},    {3, 4, Pos4, r2_4},  {3, 5, Pos4, Pos4},  {3, 6, Pos3, Pos3},
        {4, 2, r2_4, Pos4},    {4, 4, r2_4, r2_4},
        {5, 2, Pos3, r5_3},    {5, 4, Pos3, r3_2},  {5, 6, Pos3, Pos3},
        {6, 3, r6x_3, Pos6},   {6, 4, r6x_3, Pos3},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(frameName(step(c.target, c.start, c.shows)), frameName(c.next))
            << "toward " << c.target << " from " << c.start << " on " << frameName(c.shows);
}

// A rule that lies on no path (toward 2, chain 1's rule for Pos3) shows only in the counts.
TEST(RollPaths, EachTableHasItsRulesPerChain) {
    constexpr int kRules[6][6] = {
        {8, 8, 8, 8, 8, 6}, {8, 8, 8, 7, 5, 2}, {5, 5, 8, 5, 3, 2},
        {3, 3, 5, 8, 3, 2}, {3, 5, 3, 3, 8, 2}, {7, 3, 3, 3, 3, 8},
    };
    for (int a = 1; a <= 6; ++a) {
        int perChain[7] = {};
        for (const RollRule& r : rollRules(a)) ++perChain[r.chain];
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(perChain[c], kRules[a - 1][c - 1]) << a << "/" << c;
    }
    EXPECT_TRUE(rollRules(0).empty());
    EXPECT_TRUE(rollRules(7).empty());
}

TEST(RollPaths, NamesRoundTrip) {
    for (int i = 1; i < kFrameCount; ++i) {
        const auto f = static_cast<Frame>(i);
        EXPECT_EQ(frameByName(frameName(f)), f);
    }
    EXPECT_EQ(frameByName("r6x"), r6x);
    EXPECT_EQ(frameByName("Neg4"), Neg4);
    EXPECT_EQ(frameByName("pos1"), Other);
    EXPECT_EQ(frameByName(""), Other);
}
