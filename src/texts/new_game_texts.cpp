#include "texts/new_game_texts.h"

namespace texts {

namespace {

constexpr NewGameTexts Norwegian{
    "Du har ikke skrevet navnet på alle spillerne!",
    "Du har ikke skrevet navnet ditt!",
    "Dere har vel forskjellige navn? Dette programmet klarer ikke å skjelne dere ifra hverandre hvis dere ikke "
    "skriver inn forskjellige navn!",
};

constexpr NewGameTexts English{
    "You must write the name of all the players!",
    "You did not write your name!",
    "I am sure you have different names? This program is not able to se who is who unless you write different "
    "names!",
};

}  // namespace

const NewGameTexts& newGameTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
