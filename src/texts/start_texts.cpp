#include "texts/start_texts.h"

namespace texts {

namespace {

constexpr StartTexts Norwegian{
    "OK",
    "Avbryt",
    {"1 spiller", "2 spillere", "3 spillere", "4 spillere"},
    "Venligst skriv inn navn.",
    {"Spiller 1:", "Spiller 2:", "Spiller 3:", "Spiller 4:"},
};

constexpr StartTexts English{
    "OK",
    "Cancel",
    {"1 player", "2 players", "3 players", "4 players"},
    "Name please",
    {"Player 1:", "Player 2:", "Player 3:", "Player 4:"},
};

}  // namespace

const StartTexts& startTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
