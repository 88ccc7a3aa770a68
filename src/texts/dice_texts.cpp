#include "texts/dice_texts.h"

namespace texts {

namespace {

// The trailing blanks are part of the texts.
constexpr DiceTexts Norwegian{
    "Denne måleren viser hvor mange kast man har til rådighet. Du får tre nye for hver omgang ",
    "Selv om du har sprengt skalaen mister du ingen kast.",
    "Ikke prøv jukse! (det går ikke)",
};

constexpr DiceTexts English{
    "This meter show you how many throws you can use. You will get three new ones at every new turn ",
    "You will not loose any rolls, even if the meter has reached its limit. ",
    "Don't try to cheat. It's no use!",
};

}  // namespace

const DiceTexts& diceTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
