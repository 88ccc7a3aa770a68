/*
 * Holds the setup dialog's texts for both editions as two constant sets and returns the set that
 * belongs to the edition asked for.
 */
#include "texts/start_texts.h"

namespace texts {

namespace {

// Entry 0 of options and of nameLabels stands for one player or player 1, up to entry 3 for four
// players or player 4.
constexpr StartTexts Norwegian{
    .ok = "OK",
    .cancel = "Avbryt",
    .options = {"1 spiller", "2 spillere", "3 spillere", "4 spillere"},
    .namePrompt = "Venligst skriv inn navn.",
    .nameLabels = {"Spiller 1:", "Spiller 2:", "Spiller 3:", "Spiller 4:"},
};

constexpr StartTexts English{
    .ok = "OK",
    .cancel = "Cancel",
    .options = {"1 player", "2 players", "3 players", "4 players"},
    .namePrompt = "Name please",
    .nameLabels = {"Player 1:", "Player 2:", "Player 3:", "Player 4:"},
};

}  // namespace

const StartTexts& startTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
