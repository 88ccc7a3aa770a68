#pragma once
// How a rolling die turns, frame by frame, from the face it showed to the face it lands
// on. A die's whole state is the picture it shows, so the step is a pure function of that
// picture, the die's start face and the target face; the main window maps its pictures to
// a Frame by identity and back.
#include <cstdint>
#include <span>
#include <string_view>

namespace animation {

// Every picture a die can show, by the name of the main window's image that holds it.
// r6x has the pixels of Pos6 and is still a frame of its own: a die showing it is
// mid-turn and rests on no face. r2_3 and r3_2x are kept by the window but named by no
// rule.
// clang-format off
#define PLENTA_DIE_PICTURES(X)                                                                      \
    X(Pos1) X(Pos2) X(Pos3) X(Pos4) X(Pos5) X(Pos6) /* a free die at rest */                        \
    X(Neg1) X(Neg2) X(Neg3) X(Neg4) X(Neg5) X(Neg6) /* a held die */                                \
    X(r1_3) X(r1_4) X(r1_5) X(r2_1) X(r2_1x) X(r2_3) X(r2_3x) X(r2_4) X(r2x) X(r3_1) X(r3_2)        \
    X(r3_2x) X(r3_5x) X(r3x) X(r4_1) X(r4_2) X(r4_2x) X(r4_5) X(r4_5x) X(r5_3) X(r5_3x) X(r5_4x)    \
    X(r5_6) X(r6_2) X(r6x) X(r6x_2) X(r6x_3) X(r6x_4) X(r6x_4x) X(r6x_5)
// clang-format on

#define PLENTA_FRAME_ENUMERATOR(name) name,
enum class Frame : std::uint8_t {
    Other,  // a picture no rule knows; it never moves
    PLENTA_DIE_PICTURES(PLENTA_FRAME_ENUMERATOR)
};
#undef PLENTA_FRAME_ENUMERATOR

inline constexpr int kFrameCount = static_cast<int>(Frame::r6x_5) + 1;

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
