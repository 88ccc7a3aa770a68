#pragma once
// The messages of the name check when a new game is set up.
#include "texts/edition.h"

namespace texts {

struct NewGameTexts {
    Text missingNames;      // a shown name box of players 2 to 4 is empty
    Text missingFirstName;  // the first player's name is empty
    Text duplicateNames;    // two players share a name
};

const NewGameTexts& newGameTexts(Edition e);

}  // namespace texts
