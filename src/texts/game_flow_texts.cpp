#include "texts/game_flow_texts.h"

namespace texts {

namespace {

constexpr const char* ThanksGreeting = "Takk for innsatsen";

// The texts stand exactly as the game has always shown them, slips included.
constexpr GameFlowTexts Norwegian{
    .thanksGreeting = ThanksGreeting,
    .bonusPaceTip =
        "Dette viser hvordan du ligger an etter en fordeling på fire av hvert tall, som gir en sum på 84 (bonus)",
};

constexpr GameFlowTexts English{
    .thanksGreeting = ThanksGreeting,
    .bonusPaceTip =
        "This shows how you are doing, compared to a player with four of each, witch would give the sum 84 (Bonus)",
};

}  // namespace

const GameFlowTexts& gameFlowTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
