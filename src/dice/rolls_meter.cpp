#include <cmath>

#include "forms/vexlo.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "texts/dice_texts.h"

namespace forms {

// The meter runs from 23 (no rolls) up to 0; rolls beyond what it can show are kept all
// the same, only the tooltip says so.
void VexloForm::Text97_Change() {
    const auto& t = texts::diceTexts(program().edition());
    if (platform::CDbl(rollsInHand().text()) > 23) {
        rollsMeter().setValue(0);
        rollsMeter().setToolTipText(t.meterFullTip);
    } else {
        rollsMeter().setToolTipText(t.meterTip);
        rollsMeter().setValue(int(std::lround(23 - platform::CDbl(rollsInHand().text()))));
    }
}

// Dragging the thumb changes nothing but the tooltip: the count stays where it is.
void VexloForm::Gauge1_Scroll() { rollsMeter().setToolTipText(texts::diceTexts(program().edition()).meterDraggedTip); }

}  // namespace forms
