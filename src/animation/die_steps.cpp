/*
 * Advances the main window's rolling dice one frame at a time. Each X handler calls stepDie with a
 * target face and a die number. stepDie finds which of the window's die pictures the die shows and
 * turns it into a Frame. It asks animation::step for the next frame on the path from that die's
 * start face, then shows the window image that holds the result. frameIndex is the two-way map
 * between picture positions and Frames that both lookups share.
 */
#include <array>
#include <vector>

#include "animation/roll_paths.h"
#include "dice/dice_model.h"
#include "forms/vexlo.h"

namespace forms {

namespace {

using animation::Frame;

// The frame each of the window's die pictures stands for, in the window's order, and
// back. Every main window declares its images in the same order, so one table serves all.
struct FrameIndex {
    // The Frame of each picture, by its position in diePictures().
    std::vector<Frame> frameAt;
    // The position in diePictures() of each Frame; -1 where no picture holds that frame.
    std::array<int, animation::kFrameCount> indexOf{};
};

const FrameIndex& frameIndex(const VexloForm& v) {
    // Built once, from the first window that asks, and then reused for every window. This only
    // works because all windows list their images in the same order.
    static const FrameIndex index = [&] {
        FrameIndex x;
        x.indexOf.fill(-1);
        for (const platform::Image* holder : v.diePictures()) {
            const Frame f = animation::frameByName(holder->name());
            x.indexOf[std::size_t(f)] = int(x.frameAt.size());
            x.frameAt.push_back(f);
        }
        return x;
    }();
    return index;
}

// Which picture the die shows, told by identity: r6x is not Pos6.
Frame shownFrame(const VexloForm& v, const platform::Image& die) {
    // The first picture the die matches decides. A die that shows none of them reads as Other,
    // which step never moves.
    const auto& pictures = v.diePictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (dice::shows(die, *pictures[i])) return frameIndex(v).frameAt[i];
    return Frame::Other;
}

const platform::Image* holderOf(const VexloForm& v, Frame frame) {
    // Null when no picture holds the frame; stepDie then leaves the die as it is.
    const int i = frameIndex(v).indexOf[std::size_t(frame)];
    return i < 0 ? nullptr : v.diePictures()[std::size_t(i)];
}

// One frame of die k toward face a, along the path from the face it started on.
void stepDie(VexloForm& v, int a, int k) {
    platform::Image& die = v.die(k);
    Frame current = shownFrame(v, die);
    // The path depends on the face the die started the roll on, not only on what it shows now.
    Frame next = animation::step(a, dice::startFace(v, k), current);
    // Covers both a stop rule and no matching rule; the die keeps its picture and nothing is
    // re-shown.
    if (next == current) return;
    if (const platform::Image* holder = holderOf(v, next)) dice::show(die, *holder);
}

}  // namespace

// Named by target face, then die: X2_5 steps die 5 toward face 2, and a bare X2 steps die 1 toward
// face 2.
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
