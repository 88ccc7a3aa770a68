#pragma once
// The texts of the turns: the greeting at the end of a one-player game and the
// explanation of the standing against four of each face, which a hand-over puts back
// with the incoming sheet.
#include "texts/edition.h"

namespace texts {

struct GameFlowTexts {
    // The greeting once a one-player game is over. The English edition keeps the
    // Norwegian words.
    Text thanksGreeting;
    // The tooltip of the standing against four of each face, while it shows a value.
    Text bonusPaceTip;
};

const GameFlowTexts& gameFlowTexts(Edition e);

}  // namespace texts
