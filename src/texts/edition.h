#pragma once
// The two editions differ only in their user-visible texts and two layout measures.
// Each window's texts live in a struct of their own with one Norwegian and one English
// instance, each text given by its field's name; the edition picks one. A text left out,
// a field or an entry of a list, is an error of the build (see Text).
#include <array>
#include <cstddef>
#include <string>

namespace texts {

enum class Edition { Norwegian, English };

// One text of an edition. It has no default, so an edition that leaves a text out does
// not compile, whatever the compiler, and the error names the text. Otherwise it is used
// as the literal it holds.
class Text {
public:
    Text() = delete;
    constexpr Text(const char* text) : text_(text) {}
    constexpr operator const char*() const { return text_; }
    operator std::string() const { return text_; }
    friend std::string operator+(const Text& a, const std::string& b) { return a.text_ + b; }
    friend std::string operator+(const std::string& a, const Text& b) { return a + b.text_; }

private:
    const char* text_;
};

// A list of texts, such as the rows' captions. It is given whole: a list written one
// short does not compile either, and the error points at the list.
template <std::size_t N>
class TextList : public std::array<Text, N> {
public:
    template <class... Entries>
    requires(sizeof...(Entries) == N) constexpr TextList(const Entries&... entries)
        : std::array<Text, N>{Text(entries)...} {}
};

template <class T>
const T& pick(Edition e, const T& norwegian, const T& english) {
    return e == Edition::English ? english : norwegian;
}

}  // namespace texts
