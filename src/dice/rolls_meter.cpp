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
    if (plat::CDbl(Text97.text()) > 23) {
        Gauge1.setValue(0);
        Gauge1.setToolTipText(t.meterFullTip);
    } else {
        Gauge1.setToolTipText(t.meterTip);
        Gauge1.setValue(int(std::lround(23 - plat::CDbl(Text97.text()))));
    }
}

// Dragging the thumb changes nothing but the tooltip: the count stays where it is.
void VexloForm::Gauge1_Scroll() { Gauge1.setToolTipText(texts::diceTexts(program().edition()).meterDraggedTip); }

}  // namespace forms
