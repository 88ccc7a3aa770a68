/*
 * Keeps the three name-check messages for each edition and returns the edition's set.
 */
#include "texts/new_game_texts.h"

namespace texts {

namespace {

constexpr NewGameTexts Norwegian{
    .missingNames = "Du har ikke skrevet navnet på alle spillerne!",
    .missingFirstName = "Du har ikke skrevet navnet ditt!",
    .duplicateNames =
        "Dere har vel forskjellige navn? Dette programmet klarer ikke å skjelne dere ifra hverandre hvis dere ikke "
        "skriver inn forskjellige navn!",
};

// Field for field the same as the Norwegian set. A field left out or out of order stops the build,
// since Text has no default and designated initializers must keep declaration order.
constexpr NewGameTexts English{
    .missingNames = "You must write the name of all the players!",
    .missingFirstName = "You did not write your name!",
    .duplicateNames =
        "I am sure you have different names? This program is not able to se who is who unless you write different "
        "names!",
};

}  // namespace

const NewGameTexts& newGameTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
