#pragma once
// Every user-visible text of the game, in the edition's language, and the English
// edition's two layout measures. Each executable is built with one edition.
#include <string>

namespace texts {

struct EditionTexts {
    std::string edition;  // "nb" or "en"
};

const EditionTexts& norwegian();
const EditionTexts& english();

}  // namespace texts
