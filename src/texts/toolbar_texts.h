#pragma once
// The main window's toolbar: its buttons' tooltips, as designed and as the sound switch
// sets them.
#include "texts/edition.h"

namespace texts {

struct ToolbarTexts {
    Text newGame;   // "NyttSpill"
    Text quit;      // "Avslutt"
    Text list;      // "Liste"
    Text about;     // "Om"
    Text soundOff;  // on "Lydav" while the sound is on
    Text soundOn;   // on "Lydpå" while the sound is off
};

const ToolbarTexts& toolbarTexts(Edition e);

}  // namespace texts
