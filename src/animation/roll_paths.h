#pragma once
// How a rolling die turns, frame by frame, from the face it showed to the face it lands
// on. A die's whole state is the picture it shows, so the step is a pure function of that
// picture, the die's start face and the target face; the main window maps its pictures to
// a Frame by identity and back.
#include <cstdint>
#include <span>
#include <string_view>

namespace animation {

// Every picture a die can show. r6x has the pixels of Pos6 and is still a frame of its
// own: a die showing it is mid-turn and rests on no face.
enum class Frame : std::uint8_t {
    Other,  // a picture no rule knows; it never moves
    Pos1, Pos2, Pos3, Pos4, Pos5, Pos6,  // a free die at rest
    Neg1, Neg2, Neg3, Neg4, Neg5, Neg6,  // a held die
    r1_3, r1_4, r1_5, r2_1, r2_1x, r2_3, r2_3x, r2_4, r2x, r3_1, r3_2, r3_2x, r3_5x, r3x,
    r4_1, r4_2, r4_2x, r4_5, r4_5x, r5_3, r5_3x, r5_4x, r5_6, r6_2, r6x, r6x_2, r6x_3,
    r6x_4, r6x_4x, r6x_5,
};

inline constexpr int kFrameCount = static_cast<int>(Frame::r6x_5) + 1;

// Pos<face> and Neg<face>, face 1 to 6.
constexpr Frame pos(int face) { return static_cast<Frame>(static_cast<int>(Frame::Pos1) + face - 1); }
constexpr Frame neg(int face) { return static_cast<Frame>(static_cast<int>(Frame::Neg1) + face - 1); }

// The face a resting die shows, free or held; 0 for a roll frame or an unknown picture.
int restingFace(Frame frame);

// One rule of a target face's table: when the die shows `shows` and the rule is reached,
// the die is set to `next`. A stop rule keeps the picture: its `next` is `shows`.
struct RollRule {
    int chain;  // the start face whose chain the rule belongs to
    Frame shows;
    Frame next;
    constexpr bool stops() const { return next == shows; }
};

// The rules toward one target face (1 to 6), chains 1 to 6, each in its order.
std::span<const RollRule> rollRules(int targetFace);

// One step of a die toward `targetFace`: the rules from the die's chain on are tried in
// order and the first whose picture the die shows decides; a chain without a match falls
// into the next. A start face outside 1 to 6 (a die never rolled) takes chain 1. A held
// face, and any picture the remaining rules do not name, stays as it is.
Frame step(int targetFace, int startFace, Frame current);

// The picture names the main window gives its images ("Pos1", "r6x_4x", ...).
std::string_view frameName(Frame frame);
// Frame::Other for a name that is no die picture.
Frame frameByName(std::string_view name);

}  // namespace animation
