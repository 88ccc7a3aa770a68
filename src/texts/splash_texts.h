#pragma once
// The texts of the splash and about window, and the one measure of it that differs
// between the editions.
#include "texts/edition.h"

namespace texts {

struct SplashTexts {
    Text companyProduct;      // lblCompanyProduct
    int companyProductWidth;  // twips: the English line is shorter
    Text productDesign;       // lblProductName before the load writes the title
    Text platform;            // lblPlatform
    Text versionDesign;       // lblVersion before the load writes the version line
    Text versionPrefix;       // the version line's first word and its blank
};

const SplashTexts& splashTexts(Edition e);

}  // namespace texts
