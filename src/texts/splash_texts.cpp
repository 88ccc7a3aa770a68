#include "texts/splash_texts.h"

namespace texts {

namespace {

constexpr SplashTexts Norwegian{
    "Kvarmo Telvik presenterer:", 3885, "Product", "for Windows 95/98/NT", "Version", "Version ",
};

constexpr SplashTexts English{
    "Kvarmo Telvik presents:", 3465, "Product", "for Windows 95/98/NT", "Version", "Version ",
};

}  // namespace

const SplashTexts& splashTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
