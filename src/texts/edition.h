#pragma once
// The two editions differ only in their user-visible texts and two layout measures.
// Each window's texts live in a struct of their own with one Norwegian and one English
// instance, each text given by its field's name; the edition picks one. A text left out
// is an error of the build (-Werror=missing-field-initializers on this folder), and a
// list of texts is checked by allGiven.
#include <array>
#include <cstddef>

namespace texts {

enum class Edition { Norwegian, English };

// Whether every entry of a list of texts is given: a list written one short leaves its
// last entries null, which no compiler warns of.
template <std::size_t N>
constexpr bool allGiven(const std::array<const char*, N>& list) {
    for (const char* text : list)
        if (text == nullptr) return false;
    return true;
}

template <class T>
const T& pick(Edition e, const T& norwegian, const T& english) {
    return e == Edition::English ? english : norwegian;
}

}  // namespace texts
