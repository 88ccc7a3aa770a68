/*
 * Defines one table of roll rules per target face, and the step function that moves a die one
 * frame along them. rollRules picks the table for a target face. step scans that table for the
 * first rule at or after the die's start-face chain whose picture the die shows. frameName and
 * frameByName translate between Frame values and image names through kNames. kNames is built from
 * the same picture list as the enum, so entry i names Frame i. A compile-time check keeps each
 * table's chains ascending, so a die's own chain is always tried before the chains after it.
 */
#include "animation/roll_paths.h"

#include <algorithm>
#include <array>

namespace animation {

namespace {

using enum Frame;

// A moving rule: a die showing `shows` in this chain goes to `next`.
constexpr RollRule set(int chain, Frame shows, Frame next) { return {chain, shows, next}; }
// A stop rule: step returns the same frame, so a die that has landed stays put on every later
// tick.
constexpr RollRule stay(int chain, Frame shows) { return {chain, shows, shows}; }

// The tables below are the whole animation. Each chain starts where a die with that start
// face begins; a rule that a chain lacks is looked up in the later chains, which some paths
// rely on (toward face 2 from face 1, the quarter-turned three is handled by chain 2).
// Full turns have no stop rule on their target: they are never stepped past their arrival.

// clang-format off
constexpr RollRule kToward1[] = {
    set(1, Pos1, r1_5), set(1, r1_5, Pos5), set(1, Pos5, r5_6), set(1, r5_6, r6x),
    set(1, r6x, r6_2), set(1, r6_2, r2x), set(1, r2x, r2_1), set(1, r2_1, Pos1),

    set(2, Pos2, r4_2x), set(2, r4_2x, Pos4), set(2, Pos4, r4_5x), set(2, r4_5x, Pos5),
    set(2, Pos5, r3_5x), set(2, r3_5x, r3x), set(2, r3x, r3_1), set(2, r3_1, Pos1),

    set(3, Pos3, r6x_3), set(3, r6x_3, Pos6), set(3, Pos6, r6x_4), set(3, r6x_4, Pos4),
    set(3, Pos4, r4_2), set(3, r4_2, r2x), set(3, r2x, r2_1), set(3, r2_1, Pos1),

    set(4, Pos4, r6x_4), set(4, r6x_4, Pos6), set(4, Pos6, r6x_3), set(4, r6x_3, Pos3),
    set(4, Pos3, r5_3), set(4, r5_3, Pos5), set(4, Pos5, r1_5), set(4, r1_5, Pos1),

    set(5, Pos5, r6x_5), set(5, r6x_5, Pos6), set(5, Pos6, r6x_2), set(5, r6x_2, Pos2),
    set(5, Pos2, r4_2x), set(5, r4_2x, Pos4), set(5, Pos4, r4_1), set(5, r4_1, Pos1),

    set(6, Pos6, r6x_5), set(6, r6x_5, Pos5), set(6, Pos5, r5_3x), set(6, r5_3x, r3x),
    set(6, r3x, r1_3), set(6, r1_3, Pos1),
};

constexpr RollRule kToward2[] = {
    set(1, Pos1, r3_1), set(1, r3_1, r3x), set(1, Pos3, r3_5x), set(1, r3_5x, Pos5),
    set(1, Pos5, r4_5x), set(1, r4_5x, Pos4), set(1, Pos4, r4_2x), set(1, r4_2x, Pos2),

    set(2, Pos2, r2_3x), set(2, r2_3x, r3x), set(2, r3x, r3_5x), set(2, r3_5x, Pos5),
    set(2, Pos5, r4_5x), set(2, r4_5x, Pos4), set(2, Pos4, r4_2x), set(2, r4_2x, Pos2),

    set(3, Pos3, r6x_3), set(3, r6x_3, Pos6), set(3, Pos6, r6x_4), set(3, r6x_4, Pos4),
    set(3, Pos4, r4_1), set(3, r4_1, Pos1), set(3, Pos1, r2_1x), set(3, r2_1x, Pos2),

    set(4, Pos4, r1_4), set(4, r1_4, Pos1), set(4, Pos1, r3_1), set(4, r3_1, r3x),
    set(4, r3x, r2_3x), set(4, r2_3x, Pos2), stay(4, Pos2),

    set(5, Pos5, r4_5x), set(5, r4_5x, Pos4), set(5, Pos4, r4_2x), set(5, r4_2x, Pos2),
    stay(5, Pos2),

    set(6, Pos6, r6x_2), set(6, r6x_2, Pos2),
};

constexpr RollRule kToward3[] = {
    set(1, Pos1, r1_5), set(1, r1_5, Pos5), set(1, Pos5, r5_3), set(1, r5_3, Pos3),
    stay(1, Pos3),

    set(2, Pos2, r6x_2), set(2, r6x_2, Pos6), set(2, Pos6, r6x_3), set(2, r6x_3, Pos3),
    stay(2, Pos3),

    set(3, Pos3, r3_2), set(3, r3_2, r2x), set(3, r2x, r2_4), set(3, r2_4, Pos4),
    set(3, Pos4, r4_5), set(3, r4_5, Pos5), set(3, Pos5, r5_3), set(3, r5_3, Pos3),

    set(4, Pos4, r2_4), set(4, r2_4, r2x), set(4, r2x, r3_2), set(4, r3_2, Pos3),
    stay(4, Pos3),

    set(5, Pos5, r5_3), set(5, r5_3, Pos3), stay(5, Pos3),

    set(6, Pos6, r6x_3), set(6, r6x_3, Pos3),
};

constexpr RollRule kToward4[] = {
    set(1, Pos1, r1_4), set(1, r1_4, Pos4), stay(1, Pos4),

    set(2, Pos2, r4_2x), set(2, r4_2x, Pos4), stay(2, Pos4),

    set(3, Pos3, r3_2), set(3, r3_2, r2x), set(3, r2x, r2_4), set(3, r2_4, Pos4),
    stay(3, Pos4),

    set(4, Pos4, r4_5x), set(4, r4_5x, Pos5), set(4, Pos5, r3_5x), set(4, r3_5x, r3x),
    set(4, r3x, r2_3x), set(4, r2_3x, Pos2), set(4, Pos2, r4_2x), set(4, r4_2x, Pos4),

    set(5, Pos5, r5_4x), set(5, r5_4x, Pos4), stay(5, Pos4),

    set(6, Pos6, r6x_4), set(6, r6x_4, Pos4),
};

constexpr RollRule kToward5[] = {
    set(1, Pos1, r1_5), set(1, r1_5, Pos5), stay(1, Pos5),

    set(2, Pos2, r6x_2), set(2, r6x_2, Pos6), set(2, Pos6, r6x_5), set(2, r6x_5, Pos5),
    stay(2, Pos5),

    set(3, Pos3, r5_3), set(3, r5_3, Pos5), stay(3, Pos5),

    set(4, Pos4, r4_5x), set(4, r4_5x, Pos5), stay(4, Pos5),

    set(5, Pos5, r5_3), set(5, r5_3, Pos3), set(5, Pos3, r3_2), set(5, r3_2, r2x),
    set(5, r2x, r2_4), set(5, r2_4, Pos4), set(5, Pos4, r4_5), set(5, r4_5, Pos5),

    set(6, Pos6, r6x_5), set(6, r6x_5, Pos5),
};

constexpr RollRule kToward6[] = {
    set(1, Pos1, r1_4), set(1, r1_4, Pos4), set(1, Pos4, r5_4x), set(1, r5_4x, Pos5),
    set(1, Pos5, r6x_5), set(1, r6x_5, Pos6), stay(1, Pos6),

    set(2, Pos2, r6x_2), set(2, r6x_2, Pos6), stay(2, Pos6),

    set(3, Pos3, r6x_3), set(3, r6x_3, Pos6), stay(3, Pos6),

    set(4, Pos4, r6x_4), set(4, r6x_4, Pos6), stay(4, Pos6),

    set(5, Pos5, r6x_5), set(5, r6x_5, Pos6), stay(5, Pos6),

    set(6, Pos6, r6x_3), set(6, r6x_3, Pos3), set(6, Pos3, r3_2), set(6, r3_2, r2x),
    set(6, r2x, r2_4), set(6, r2_4, Pos4), set(6, Pos4, r6x_4x), set(6, r6x_4x, Pos6),
};
// clang-format on

// The step finds a chain's start by scanning, so each table must list its chains in order.
template <std::size_t N>
constexpr bool chainsInOrder(const RollRule (&rules)[N]) {
    // True when the chain numbers never decrease from one rule to the next.
    for (std::size_t i = 1; i < N; ++i)
        if (rules[i].chain < rules[i - 1].chain) return false;
    return true;
}
static_assert(chainsInOrder(kToward1) && chainsInOrder(kToward2) && chainsInOrder(kToward3) &&
              chainsInOrder(kToward4) && chainsInOrder(kToward5) && chainsInOrder(kToward6));

// Indexed by target face minus one.
constexpr std::array<std::span<const RollRule>, 6> kTables{kToward1, kToward2, kToward3, kToward4, kToward5, kToward6};

#define PLENTA_FRAME_NAME(name) #name,
// Index 0 is the empty name of Other; the rest follow the enum order, so the size equals
// kFrameCount.
constexpr std::array<std::string_view, kFrameCount> kNames{"", PLENTA_DIE_PICTURES(PLENTA_FRAME_NAME)};
#undef PLENTA_FRAME_NAME

}  // namespace

std::span<const RollRule> rollRules(int targetFace) {
    // An out-of-range target gives an empty span, so step returns the current frame.
    if (targetFace < 1 || targetFace > 6) return {};
    return kTables[targetFace - 1];
}

Frame step(int targetFace, int startFace, Frame current) {
    const int chain = startFace >= 1 && startFace <= 6 ? startFace : 1;
    // For example, step(1, 4, Pos6) passes over chains 1 to 3 and first matches set(4, Pos6,
    // r6x_3), while step(1, 3, Pos6) matches set(3, Pos6, r6x_4) and yields r6x_4.
    for (const RollRule& rule : rollRules(targetFace))
        if (rule.chain >= chain && rule.shows == current) return rule.next;
    // No rule matched: a held face (Neg1 to Neg6), Other, or a picture only earlier chains name.
    return current;
}

std::string_view frameName(Frame frame) {
    const auto i = static_cast<std::size_t>(frame);
    // Any value past the last picture gives an empty name.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

Frame frameByName(std::string_view name) {
    // An empty name would also find kNames[0] and give Other; this returns it without the search.
    if (name.empty()) return Other;
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    // The offset into kNames is the enumerator's value because both follow the same list.
    return it == kNames.end() ? Other : static_cast<Frame>(it - kNames.begin());
}

}  // namespace animation
