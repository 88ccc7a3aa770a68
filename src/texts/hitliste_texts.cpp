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
    "Filen med listene er skadet: ",
    ".\n\nNoen felt står ikke der de skal, så noen navn eller poeng kan være borte eller "
    "havnet på feil plass. Den opprinnelige filen er tatt vare på som ",
    ".\n\nSpillet fortsetter med det som kunne leses.",
    "Filen med listene er skadet, og det gikk ikke å ta vare på en kopi av den: ",
    "\nFilen er ikke endret.",
    "Filen med listene er altfor stor til å være skrevet av spillet: ",
    "\nFilen er ikke endret. Flytt den eller slett den, og start spillet på nytt.",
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
    "The file of the lists is damaged: ",
    ".\n\nSome fields are not where they belong, so some names or scores may be missing "
    "or in the wrong place. The original file has been kept as ",
    ".\n\nThe game goes on with what could be read.",
    "The file of the lists is damaged, and no copy of it could be kept: ",
    "\nThe file has not been changed.",
    "The file of the lists is far too large to have been written by the game: ",
    "\nThe file has not been changed. Move it or delete it, and start the game again.",
};

}  // namespace

const HitListeTexts& hitListeTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
