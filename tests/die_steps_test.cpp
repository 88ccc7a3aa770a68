// The 36 step entry points, as the step box calls them, move their own die along the path from its start face to the
// target face, one picture per call, telling pictures apart by identity.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/dice_fixture.h"

using testing_support::DiceFixture;

namespace {

// The pictures a die shows after Pos<s>, one per step, toward face a: Paths[a-1][s-1].
// clang-format off
const char* const Paths[6][6] = {
    {"r1_5 Pos5 r5_6 r6x r6_2 r2x r2_1 Pos1", "r4_2x Pos4 r4_5x Pos5 r3_5x r3x r3_1 Pos1",
     "r6x_3 Pos6 r6x_4 Pos4 r4_2 r2x r2_1 Pos1", "r6x_4 Pos6 r6x_3 Pos3 r5_3 Pos5 r1_5 Pos1",
     "r6x_5 Pos6 r6x_2 Pos2 r4_2x Pos4 r4_1 Pos1", "r6x_5 Pos5 r5_3x r3x r1_3 Pos1"},
    {"r3_1 r3x r3_5x Pos5 r4_5x Pos4 r4_2x Pos2", "r2_3x r3x r3_5x Pos5 r4_5x Pos4 r4_2x Pos2",
     "r6x_3 Pos6 r6x_4 Pos4 r4_1 Pos1 r2_1x Pos2", "r1_4 Pos1 r3_1 r3x r2_3x Pos2", "r4_5x Pos4 r4_2x Pos2",
     "r6x_2 Pos2"},
    {"r1_5 Pos5 r5_3 Pos3", "r6x_2 Pos6 r6x_3 Pos3", "r3_2 r2x r2_4 Pos4 r4_5 Pos5 r5_3 Pos3",
     "r2_4 r2x r3_2 Pos3", "r5_3 Pos3", "r6x_3 Pos3"},
    {"r1_4 Pos4", "r4_2x Pos4", "r3_2 r2x r2_4 Pos4", "r4_5x Pos5 r3_5x r3x r2_3x Pos2 r4_2x Pos4", "r5_4x Pos4",
     "r6x_4 Pos4"},
    {"r1_5 Pos5", "r6x_2 Pos6 r6x_5 Pos5", "r5_3 Pos5", "r4_5x Pos5", "r5_3 Pos3 r3_2 r2x r2_4 Pos4 r4_5 Pos5",
     "r6x_5 Pos5"},
    {"r1_4 Pos4 r5_4x Pos5 r6x_5 Pos6", "r6x_2 Pos6", "r6x_3 Pos6", "r6x_4 Pos6", "r6x_5 Pos6",
     "r6x_3 Pos3 r3_2 r2x r2_4 Pos4 r6x_4x Pos6"},
};
// clang-format on

// Calls from Pos<s> to Pos<a>: Calls[a-1][s-1].
constexpr int Calls[6][6] = {
    {8, 8, 8, 8, 8, 6}, {8, 8, 8, 6, 4, 2}, {4, 4, 8, 4, 2, 2},
    {2, 2, 4, 8, 2, 2}, {2, 4, 2, 2, 8, 2}, {6, 2, 2, 2, 2, 8},
};

std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class DieSteps : public DiceFixture {
protected:
    const platform::Image& picture(const std::string& name) {
        if (name.starts_with("Pos")) return v->facePicture(name[3] - '0');
        if (name.starts_with("Neg")) return v->heldFacePicture(name[3] - '0');
        return *v->rollFrame(name);
    }
    // The hidden image whose picture the die shows.
    std::string nameOf(const platform::Image& die) {
        for (platform::Control* c : v->controls())
            if (c->kind() == platform::ControlKind::Image && !c->name().starts_with("Ramme") &&
                static_cast<platform::Image*>(c)->picture() == die.picture())
                return c->name();
        return "(none)";
    }
    // One step of die k toward face a through the step box's handler, which picks the
    // entry point by the die's value; the other dice have never been rolled.
    void step(int a, int k) {
        v->DieValue = {};
        v->DieValue[std::size_t(k)] = a;
        v->en_Change();
    }
};

}  // namespace

TEST_F(DieSteps, EveryEntryPointWalksThePathFromEveryStartFaceAndStaysAfterShortPaths) {
    for (int a = 1; a <= 6; ++a)
        for (int s = 1; s <= 6; ++s) {
            auto path = words(Paths[a - 1][s - 1]);
            ASSERT_EQ(int(path.size()), Calls[a - 1][s - 1]) << "toward " << a << " from " << s;
            for (int k = 1; k <= 6; ++k) {
                setFaces({2, 2, 2, 2, 2, 2});
                dice::show(v->die(k), v->facePicture(s));
                for (int other = 1; other <= 6; ++other) dice::startFace(*v, other) = other == k ? s : 4;
                for (std::size_t i = 0; i < path.size(); ++i) {
                    step(a, k);
                    ASSERT_EQ(nameOf(v->die(k)), path[i])
                        << "X" << a << " die " << k << " from " << s << " step " << i + 1;
                }
                // A die that lands before the longest path ends is stepped on and stays.
                for (std::size_t i = path.size(); i < 8; ++i) {
                    step(a, k);
                    ASSERT_EQ(nameOf(v->die(k)), "Pos" + std::to_string(a))
                        << "X" << a << " die " << k << " from " << s;
                }
                for (int other = 1; other <= 6; ++other) {
                    if (other == k) continue;
                    EXPECT_EQ(nameOf(v->die(other)), "Pos2") << "X" << a << " moved die " << other;
                }
            }
        }
}

TEST_F(DieSteps, HeldDiceNeverMove) {
    for (int f = 1; f <= 6; ++f)
        for (int s = 0; s <= 6; ++s) {
            setFaces({-f, 1, 1, 1, 1, 1});
            v->StartFace1 = s;
            for (int a = 1; a <= 6; ++a) step(a, 1);
            EXPECT_TRUE(dice::shows(v->die(1), v->heldFacePicture(f))) << "Neg" << f << " start " << s;
        }
}

TEST_F(DieSteps, AnUnsetStartFaceStepsAsStartFaceOne) {
    for (int s : {0, 7, -3}) {
        v->StartFace3 = s;
        dice::show(v->die(3), v->Pos3);
        step(1, 3);  // the first rule from chain 1 on that names Pos3 is chain 3's
        EXPECT_EQ(nameOf(v->die(3)), "r6x_3") << s;
        dice::show(v->die(3), v->Pos1);
        step(1, 3);
        EXPECT_EQ(nameOf(v->die(3)), "r1_5") << s;
    }
}

TEST_F(DieSteps, RollFrameR6xIsNotFaceSix) {
    ASSERT_NE(v->r6x.picture(), v->Pos6.picture());
    v->StartFace1 = 1;
    dice::show(v->die(1), v->r6x);
    v->X1();
    EXPECT_EQ(nameOf(v->die(1)), "r6_2");
    dice::show(v->die(1), v->Pos6);
    v->X1();
    EXPECT_EQ(nameOf(v->die(1)), "r6x_4");  // through the fall-through into chain 3
    v->StartFace1 = 2;
    dice::show(v->die(1), v->r6x);
    v->X1();
    EXPECT_EQ(nameOf(v->die(1)), "r6x");
}

TEST_F(DieSteps, TheEntryPointsOfOneDieDifferOnlyInTheirTarget) {
    v->StartFace2 = 2;
    dice::show(v->die(2), v->Pos2);
    v->X1_2();
    EXPECT_EQ(nameOf(v->die(2)), "r4_2x");
    dice::show(v->die(2), v->Pos2);
    v->X2_2();
    EXPECT_EQ(nameOf(v->die(2)), "r2_3x");
}

TEST_F(DieSteps, EveryRollFrameIsAPictureOfItsOwnAndR6xLooksExactlyLikeFaceSix) {
    std::set<const platform::Picture*> seen;
    for (int f = 1; f <= 6; ++f) {
        seen.insert(v->facePicture(f).picture().get());
        seen.insert(v->heldFacePicture(f).picture().get());
    }
    int frames = 0;
    for (platform::Control* c : v->controls()) {
        auto* frame = v->rollFrame(c->name());
        if (!frame) continue;
        ++frames;
        ASSERT_NE(frame->picture(), nullptr) << c->name();
        EXPECT_TRUE(seen.insert(frame->picture().get()).second) << c->name() << " shares a picture";
        EXPECT_FALSE(frame->visible()) << c->name();
    }
    EXPECT_EQ(frames, 30) << "the 28 frames a roll shows and the two that no rule names";
    EXPECT_EQ(v->r6x.picture()->pixels, v->Pos6.picture()->pixels);
}
