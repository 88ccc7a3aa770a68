/*
 * Holds the toolbar tooltips for both editions as two constant sets and returns the set that
 * belongs to the edition asked for.
 */
#include "texts/toolbar_texts.h"

namespace texts {

namespace {

constexpr ToolbarTexts Norwegian{
    .newGame = "Spill et nytt spill",
    .quit = "Vil du virkelig slutte nå?",
    .list = "Liste over de beste",
    .about = "Om",
    .soundOff = "Slå av lyden",
    .soundOn = "Slå på lyden",
};

// The quit text is shown as a question in both editions.
constexpr ToolbarTexts English{
    .newGame = "New game",
    .quit = "Quit now?",
    .list = "Highscore",
    .about = "About",
    .soundOff = "Sound off",
    .soundOn = "Sound on",
};

}  // namespace

const ToolbarTexts& toolbarTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
