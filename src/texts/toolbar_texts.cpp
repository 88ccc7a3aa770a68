#include "texts/toolbar_texts.h"

namespace texts {

namespace {

constexpr ToolbarTexts Norwegian{
    "Spill et nytt spill", "Vil du virkelig slutte nå?", "Liste over de beste", "Om", "Slå av lyden", "Slå på lyden",
};

constexpr ToolbarTexts English{
    "New game", "Quit now?", "Highscore", "About", "Sound off", "Sound on",
};

}  // namespace

const ToolbarTexts& toolbarTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
