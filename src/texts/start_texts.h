#pragma once
// The setup dialog's texts.
#include <array>

#include "texts/edition.h"

namespace texts {

struct StartTexts {
    Text ok;
    Text cancel;
    TextList<4> options;  // 1 to 4 players
    Text namePrompt;
    TextList<4> nameLabels;  // players 1 to 4
};

const StartTexts& startTexts(Edition e);

}  // namespace texts
