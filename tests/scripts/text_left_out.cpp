// Compiled by text_left_out_test.sh, which expects an edition that leaves a text out, or
// writes a list one short, not to compile, and the compiler to name what is missing.
#include "texts/dice_texts.h"
#include "texts/start_texts.h"

namespace {

#if defined(LEAVE_OUT_TEXT)
[[maybe_unused]] constexpr texts::DiceTexts Edition{.meterTip = "tip", .meterDraggedTip = "dragged"};
#else
[[maybe_unused]] constexpr texts::DiceTexts Edition{
    .meterTip = "tip", .meterFullTip = "full", .meterDraggedTip = "dragged"};
#endif

[[maybe_unused]] constexpr texts::StartTexts Start {
    .ok = "OK", .cancel = "Cancel",
#if defined(SHORT_LIST)
    .options = {"one player", "two players", "three players"},
#else
    .options = {"one player", "two players", "three players", "four players"},
#endif
    .namePrompt = "Name", .nameLabels = {"1:", "2:", "3:", "4:"},
};

}  // namespace
