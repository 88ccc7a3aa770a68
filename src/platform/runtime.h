#pragma once
// The runtime library's services the game relies on: number texts and date texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DateTime;

// What a twelve-hour clock writes for the halves of the day ("AM", "PM"), where the
// C library's locale has other texts or none; both empty: the C library's.
struct DayHalves {
    std::string am, pm;
};

// The lenient conversion: the leading number of the text (after blanks), or 0.
// "", "-", "0 " and "abc" read 0; "+3" reads 3; "12abc" reads 12.
double Val(std::string_view text);
// The number test: a decimal number with an optional sign and blanks around it.
// "" and "-" fail, "0 " and " +3 " pass.
bool IsNumeric(std::string_view text);
// The strict conversion: the number of a text that passes IsNumeric, else a
// run-time error (type mismatch).
double CDbl(std::string_view text);
// The shortest decimal form of a number: 3 -> "3", -4 -> "-4", 2.5 -> "2.5".
std::string Str(double value);

struct Date {
    int year = 0, month = 0, day = 0;
    friend auto operator<=>(const Date&, const Date&) = default;
};
Date toDate(const DateTime& t);
// The short-date text of a day in the given strftime pattern ("%-d" and "%-m" write the
// day and the month without a leading zero).
std::string formatDate(const Date& d, const std::string& pattern);
// The time of day in the given strftime pattern, its "%p" and "%P" the halves given.
std::string formatTime(const DateTime& t, const std::string& pattern, const DayHalves& halves = {});
// The ways a date text reads as a day: in the pattern in use, in the C library's short
// date of the LC_TIME locale (in which earlier versions of the game wrote their lists),
// and in the fixed forms ISO yyyy-mm-dd and the POSIX locale's short form. A reading
// is exact when the same pattern writes that day as the very same text. No pattern reads a
// year below 1000, so "12/12/26" is never the year 26; a two-digit year is one of 1969 to
// 2068.
struct DateReadings {
    std::optional<Date> current, library, fixed;
    bool currentExact = false, libraryExact = false;
    // Both forms write the text, each for another day.
    bool twoDays() const { return currentExact && libraryExact && current != library; }
    // The day read where nothing else tells: an exact reading in the pattern in use, then
    // in the C library's short date, then any reading in the pattern in use, in the C
    // library's short date, in the fixed forms.
    std::optional<Date> day() const;
};
DateReadings readingsOf(std::string_view text, const std::string& pattern);
// A date text read back where nothing tells which form it was written in: the day above.
// None when no form reads the whole text as a valid day.
std::optional<Date> parseDate(std::string_view text, const std::string& pattern);
// The C library's short-date pattern of the process's LC_TIME locale. Not numeric in
// every locale ("%d. %b %Y" in Norwegian): the game writes its dates in the desktop's
// pattern and only reads this one.
std::string localeShortDatePattern();

}  // namespace platform
