#include "texts/hitliste_texts.h"

namespace texts {

namespace {

// The second sentence of the question begins with two blanks; both are part of the text.
constexpr HitListeTexts Norwegian{
    "Liste over de beste",
    "Dagens beste:",
    "Tidenes beste:",
    "Klokke",
    "<-",
    "Lukk",
    "Nullstill",
    "Er du helt sikker på at du vil slette lista?"
    "  Det kan være at noen har strevet lenge for å oppnå disse poengsummene!",
    "Nå er det ingen veg tilbake!",
    "Sletting av lista",
    "Listene kunne ikke lagres i filen ",
    "Årsak: ",
    "Filen er som før, og listene er ikke lagret.",
};

constexpr HitListeTexts English{
    "Highscore",
    "Todays best:",
    "Alltime best:",
    "Klokke",
    "<-",
    "Close",
    "Reset",
    "Are you sure that you want to delete the list?"
    "  Someone may have worked a long time to get these sums!",
    "No you have no choice!",
    "Delete the list",
    "The lists could not be saved in the file ",
    "Reason: ",
    "The file is as it was, and the lists have not been saved.",
};

}  // namespace

const HitListeTexts& hitListeTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
