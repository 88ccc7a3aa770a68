/*
 * Holds the rolls meter's three tooltips for each edition as constant structs and returns the one
 * the edition picks. Designated initializers must keep the struct's field order, and with no
 * default for Text, a field left out fails to compile.
 */
#include "texts/dice_texts.h"

namespace texts {

namespace {

// The trailing blanks are part of the texts.
constexpr DiceTexts Norwegian{
    .meterTip = "Denne måleren viser hvor mange kast man har til rådighet. Du får tre nye for hver omgang ",
    .meterFullTip = "Selv om du har sprengt skalaen mister du ingen kast.",
    .meterDraggedTip = "Ikke prøv jukse! (det går ikke)",
};

constexpr DiceTexts English{
    .meterTip = "This meter show you how many throws you can use. You will get three new ones at every new turn ",
    .meterFullTip = "You will not loose any rolls, even if the meter has reached its limit. ",
    .meterDraggedTip = "Don't try to cheat. It's no use!",
};

}  // namespace

const DiceTexts& diceTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
