#pragma once
// The setup dialog's texts.
#include <array>

#include "texts/edition.h"

namespace texts {

struct StartTexts {
    const char* ok;
    const char* cancel;
    std::array<const char*, 4> options;  // 1 to 4 players
    const char* namePrompt;
    std::array<const char*, 4> nameLabels;  // players 1 to 4
};

const StartTexts& startTexts(Edition e);

}  // namespace texts
