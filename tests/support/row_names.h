#pragma once
// A row of the score sheet named as a player knows it, by its captions in both editions,
// for the messages of failed checks: "2 par / 2 pairs (row 8)".
#include <string>

#include "texts/vexlo_texts.h"

namespace testing_support {

inline std::string rowName(int row) {
    std::string name;
    if (row >= 1 && row <= 20) {
        const auto i = std::size_t(row - 1);
        name += std::string(texts::vexloTexts(texts::Edition::Norwegian).rowCaptions[i]);
        name += " / ";
        name += std::string(texts::vexloTexts(texts::Edition::English).rowCaptions[i]);
        name += ' ';
    }
    name += "(row ";
    name += std::to_string(row);
    name += ')';
    return name;
}

}  // namespace testing_support
