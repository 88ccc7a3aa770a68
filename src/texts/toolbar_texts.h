#pragma once
// The main window's toolbar: its buttons' tooltips, as designed and as the sound switch
// sets them.
#include "texts/edition.h"

namespace texts {

struct ToolbarTexts {
    const char* newGame;   // "NyttSpill"
    const char* quit;      // "Avslutt"
    const char* list;      // "Liste"
    const char* about;     // "Om"
    const char* soundOff;  // on "Lydav" while the sound is on
    const char* soundOn;   // on "Lydpå" while the sound is off
};

const ToolbarTexts& toolbarTexts(Edition e);

}  // namespace texts
