/*
 * Builds each edition's set once, as a function-local static, on its first call.
 */
#include "texts/edition_texts.h"

namespace texts {

const EditionTexts& norwegian() {
    static const EditionTexts t{"nb"};
    return t;
}

const EditionTexts& english() {
    static const EditionTexts t{"en"};
    return t;
}

}  // namespace texts
