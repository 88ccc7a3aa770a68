/*
 * Holds the splash and about window's texts for both editions as compile-time constant sets, and
 * returns the set that belongs to the edition asked for.
 */
#include "texts/splash_texts.h"

namespace texts {

namespace {

constexpr SplashTexts Norwegian{
    .companyProduct = "Kvarmo Telvik presenterer:",
    .companyProductWidth = 3885,
    .productDesign = "Product",
    .platform = "for Windows 95/98/NT",
    .versionDesign = "Version",
    .versionPrefix = "Version ",
};

// Only the company line and its width differ from the Norwegian set: 3465 twips instead of 3885,
// to fit the shorter English line.
constexpr SplashTexts English{
    .companyProduct = "Kvarmo Telvik presents:",
    .companyProductWidth = 3465,
    .productDesign = "Product",
    .platform = "for Windows 95/98/NT",
    .versionDesign = "Version",
    .versionPrefix = "Version ",
};

}  // namespace

const SplashTexts& splashTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
