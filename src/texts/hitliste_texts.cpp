/*
 * Fills the high-score window's texts for both editions and returns the chosen set by reference to
 * a constant with static storage, so the reference stays valid for the whole run. Several entries
 * are fragments that callers join with paths and reasons, so their leading periods, newlines and
 * trailing blanks carry the layout of the finished message.
 */
#include "texts/hitliste_texts.h"

namespace texts {

namespace {

// The second sentence of the question begins with two blanks; both are part of the text.
constexpr HitListeTexts Norwegian{
    .caption = "Liste over de beste",
    .todayHeading = "Dagens beste:",
    .allTimeHeading = "Tidenes beste:",
    .clockDesign = "Klokke",
    .marker = "<-",
    .close = "Lukk",
    .reset = "Nullstill",
    .resetQuestion =
        "Er du helt sikker på at du vil slette lista?"
        "  Det kan være at noen har strevet lenge for å oppnå disse poengsummene!",
    .resetWarning = "Nå er det ingen veg tilbake!",
    .resetTitle = "Sletting av lista",
    .saveFailedLead = "Listene kunne ikke lagres i filen ",
    .saveFailedReason = "Årsak: ",
    .saveFailedTail = "Filen er som før, og listene er ikke lagret.",
    .damagedLead = "Filen med listene er skadet: ",
    .damagedBackup =
        ".\n\nNoen felt står ikke der de skal, så noen navn eller poeng kan være borte eller "
        "havnet på feil plass. Den opprinnelige filen er tatt vare på som ",
    .damagedTail = ".\n\nSpillet fortsetter med det som kunne leses.",
    .damagedNoBackup = "Filen med listene er skadet, og det gikk ikke å ta vare på en kopi av den: ",
    .damagedNoBackupTail = "\nFilen er ikke endret.",
    .tooLargeLead = "Filen med listene er altfor stor til å være skrevet av spillet: ",
    .tooLargeTail = "\nFilen er ikke endret. Flytt den eller slett den, og start spillet på nytt.",
};

// The English set keeps clockDesign and marker as the Norwegian one has them. A damaged file's
// message runs damagedLead, the file's path, damagedBackup, the backup's path, then damagedTail,
// so the period that opens damagedBackup ends the sentence about the path.
constexpr HitListeTexts English{
    .caption = "Highscore",
    .todayHeading = "Todays best:",
    .allTimeHeading = "Alltime best:",
    .clockDesign = "Klokke",
    .marker = "<-",
    .close = "Close",
    .reset = "Reset",
    .resetQuestion =
        "Are you sure that you want to delete the list?"
        "  Someone may have worked a long time to get these sums!",
    .resetWarning = "No you have no choice!",
    .resetTitle = "Delete the list",
    .saveFailedLead = "The lists could not be saved in the file ",
    .saveFailedReason = "Reason: ",
    .saveFailedTail = "The file is as it was, and the lists have not been saved.",
    .damagedLead = "The file of the lists is damaged: ",
    .damagedBackup =
        ".\n\nSome fields are not where they belong, so some names or scores may be missing "
        "or in the wrong place. The original file has been kept as ",
    .damagedTail = ".\n\nThe game goes on with what could be read.",
    .damagedNoBackup = "The file of the lists is damaged, and no copy of it could be kept: ",
    .damagedNoBackupTail = "\nThe file has not been changed.",
    .tooLargeLead = "The file of the lists is far too large to have been written by the game: ",
    .tooLargeTail = "\nThe file has not been changed. Move it or delete it, and start the game again.",
};

}  // namespace

// pick tests only for English, so every other Edition value gives the Norwegian set.
const HitListeTexts& hitListeTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
