#include "animation/roll_paths.h"
#include "dice/dice_model.h"
#include "forms/vexlo.h"

namespace forms {

namespace {

using animation::Frame;

// The hidden images that hold the pictures a die can show, by the frame each stands for.
struct Holder {
    Frame frame;
    plat::Image VexloForm::*image;
};

constexpr Holder Holders[] = {
    {Frame::Pos1, &VexloForm::Pos1}, {Frame::Pos2, &VexloForm::Pos2}, {Frame::Pos3, &VexloForm::Pos3},
    {Frame::Pos4, &VexloForm::Pos4}, {Frame::Pos5, &VexloForm::Pos5}, {Frame::Pos6, &VexloForm::Pos6},
    {Frame::Neg1, &VexloForm::Neg1}, {Frame::Neg2, &VexloForm::Neg2}, {Frame::Neg3, &VexloForm::Neg3},
    {Frame::Neg4, &VexloForm::Neg4}, {Frame::Neg5, &VexloForm::Neg5}, {Frame::Neg6, &VexloForm::Neg6},
    {Frame::r1_3, &VexloForm::r1_3}, {Frame::r1_4, &VexloForm::r1_4}, {Frame::r1_5, &VexloForm::r1_5},
    {Frame::r2_1, &VexloForm::r2_1}, {Frame::r2_1x, &VexloForm::r2_1x}, {Frame::r2_3x, &VexloForm::r2_3x},
    {Frame::r2_4, &VexloForm::r2_4}, {Frame::r2x, &VexloForm::r2x}, {Frame::r3_1, &VexloForm::r3_1},
    {Frame::r3_2, &VexloForm::r3_2}, {Frame::r3_5x, &VexloForm::r3_5x}, {Frame::r3x, &VexloForm::r3x},
    {Frame::r4_1, &VexloForm::r4_1}, {Frame::r4_2, &VexloForm::r4_2}, {Frame::r4_2x, &VexloForm::r4_2x},
    {Frame::r4_5, &VexloForm::r4_5}, {Frame::r4_5x, &VexloForm::r4_5x}, {Frame::r5_3, &VexloForm::r5_3},
    {Frame::r5_3x, &VexloForm::r5_3x}, {Frame::r5_4x, &VexloForm::r5_4x}, {Frame::r5_6, &VexloForm::r5_6},
    {Frame::r6_2, &VexloForm::r6_2}, {Frame::r6x, &VexloForm::r6x}, {Frame::r6x_2, &VexloForm::r6x_2},
    {Frame::r6x_3, &VexloForm::r6x_3}, {Frame::r6x_4, &VexloForm::r6x_4}, {Frame::r6x_4x, &VexloForm::r6x_4x},
    {Frame::r6x_5, &VexloForm::r6x_5},
};

// Which picture the die shows, told by identity: r6x is not Pos6.
Frame shownFrame(const VexloForm& v, const plat::Image& die) {
    for (const Holder& h : Holders)
        if (dice::shows(die, v.*h.image)) return h.frame;
    return Frame::Other;
}

const plat::Image* holderOf(const VexloForm& v, Frame frame) {
    for (const Holder& h : Holders)
        if (h.frame == frame) return &(v.*h.image);
    return nullptr;
}

// One frame of die k toward face a, along the path from the face it started on.
void stepDie(VexloForm& v, int a, int k) {
    plat::Image& die = v.die(k);
    Frame current = shownFrame(v, die);
    Frame next = animation::step(a, dice::startFace(v, k), current);
    if (next == current) return;
    if (const plat::Image* holder = holderOf(v, next)) dice::show(die, *holder);
}

}  // namespace

void VexloForm::X1() { stepDie(*this, 1, 1); }

void VexloForm::X1_2() { stepDie(*this, 1, 2); }

void VexloForm::X1_3() { stepDie(*this, 1, 3); }

void VexloForm::X1_4() { stepDie(*this, 1, 4); }

void VexloForm::X1_5() { stepDie(*this, 1, 5); }

void VexloForm::X1_6() { stepDie(*this, 1, 6); }

void VexloForm::X2() { stepDie(*this, 2, 1); }

void VexloForm::X2_2() { stepDie(*this, 2, 2); }

void VexloForm::X2_3() { stepDie(*this, 2, 3); }

void VexloForm::X2_4() { stepDie(*this, 2, 4); }

void VexloForm::X2_5() { stepDie(*this, 2, 5); }

void VexloForm::X2_6() { stepDie(*this, 2, 6); }

void VexloForm::X3() { stepDie(*this, 3, 1); }

void VexloForm::X3_2() { stepDie(*this, 3, 2); }

void VexloForm::X3_3() { stepDie(*this, 3, 3); }

void VexloForm::X3_4() { stepDie(*this, 3, 4); }

void VexloForm::X3_5() { stepDie(*this, 3, 5); }

void VexloForm::X3_6() { stepDie(*this, 3, 6); }

void VexloForm::X4() { stepDie(*this, 4, 1); }

void VexloForm::X4_2() { stepDie(*this, 4, 2); }

void VexloForm::X4_3() { stepDie(*this, 4, 3); }

void VexloForm::X4_4() { stepDie(*this, 4, 4); }

void VexloForm::X4_5() { stepDie(*this, 4, 5); }

void VexloForm::X4_6() { stepDie(*this, 4, 6); }

void VexloForm::X5() { stepDie(*this, 5, 1); }

void VexloForm::X5_2() { stepDie(*this, 5, 2); }

void VexloForm::X5_3() { stepDie(*this, 5, 3); }

void VexloForm::X5_4() { stepDie(*this, 5, 4); }

void VexloForm::X5_5() { stepDie(*this, 5, 5); }

void VexloForm::X5_6() { stepDie(*this, 5, 6); }

void VexloForm::X6() { stepDie(*this, 6, 1); }

void VexloForm::X6_2() { stepDie(*this, 6, 2); }

void VexloForm::X6_3() { stepDie(*this, 6, 3); }

void VexloForm::X6_4() { stepDie(*this, 6, 4); }

void VexloForm::X6_5() { stepDie(*this, 6, 5); }

void VexloForm::X6_6() { stepDie(*this, 6, 6); }

}  // namespace forms
