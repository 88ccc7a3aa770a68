#pragma once
// The texts of the dice controls: the rolls meter's tooltips.
#include "texts/edition.h"

namespace texts {

struct DiceTexts {
    // The rolls in hand fit on the meter (also its tooltip as designed).
    Text meterTip;
    // More rolls in hand than the meter can show.
    Text meterFullTip;
    // The player dragged the meter's thumb.
    Text meterDraggedTip;
};

const DiceTexts& diceTexts(Edition e);

}  // namespace texts
