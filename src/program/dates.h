#pragma once
// Dates as the game keeps them: the machine's short-date text of a day, read back into a
// day where two days are compared.
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/runtime.h"

namespace program {

class Program;

// A date text that cannot be read back as a day. During the main window's load it stops
// the game with one of the two date messages; anywhere else it is an ordinary run-time
// error.
class UnreadableDate : public platform::RuntimeError {
public:
    explicit UnreadableDate(const std::string& text)
        : platform::RuntimeError(platform::err::TypeMismatch, "Not a date: \"" + text + "\"") {}
};

// Today as the machine's short-date text.
std::string todayText(Program& program);

// The time of day as the machine's clock text, with seconds.
std::string timeText(Program& program);

// A day read from a text that holds its year in two digits, put in the century that
// brings it within fifty years of today, so that on 1 January 2069 "69" is that year
// and not 1969. A year written in full stands as written.
inline platform::Date nearToday(platform::Date read, std::string_view text, platform::Date today) {
    if (text.find(std::to_string(read.year)) != std::string_view::npos) return read;
    const int lowest = today.year - 50;
    const int year = lowest + (((read.year - lowest) % 100) + 100) % 100;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    // 29 February stays where it was read when the other century's year has none.
    if (read.month == 2 && read.day == 29 && !leap) return read;
    return platform::Date{year, read.month, read.day};
}

// A short-date text read back as a day; throws UnreadableDate when it is none.
platform::Date readDate(Program& program, std::string_view text);

// A short-date text read back as a day; none when it is none.
std::optional<platform::Date> dateIn(Program& program, std::string_view text);

}  // namespace program
