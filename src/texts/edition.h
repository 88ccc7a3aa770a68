#pragma once
// The two editions differ only in their user-visible texts and two layout measures.
// Each window's texts live in a struct of their own with one Norwegian and one English
// instance; the edition picks one.

namespace texts {

enum class Edition { Norwegian, English };

template <class T>
const T& pick(Edition e, const T& norwegian, const T& english) {
    return e == Edition::English ? english : norwegian;
}

}  // namespace texts
