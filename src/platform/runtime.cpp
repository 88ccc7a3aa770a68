// Number texts and date texts. Both are read and written without the C library's
// global locale: the toolkit switches every locale category to the user's, and a
// Norwegian decimal comma must never leak into the numbers the game stores as text.
#include "runtime.h"

#include <langinfo.h>
#include <locale.h>
#include <charconv>
#include <ctime>

#include "errors.h"
#include "services.h"

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The decimal number at the start of `text`: an optional sign, digits, an optional
// point and fraction, at least one digit in all. Exponents are not part of it, so that
// every text that passes the number test reads the same leniently and strictly.
struct NumberPrefix {
    std::size_t length = 0;  // 0 when there is no number
    double value = 0;
    bool tooLarge = false;
};

NumberPrefix readNumberPrefix(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    const std::string_view whole = text.substr(start, i - start);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return {};

    NumberPrefix n;
    n.length = i;
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, n.value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Either far too large or so small that it is zero: tell them apart by whether
        // any digit before the point is not zero.
        n.tooLarge = whole.find_first_not_of('0') != std::string_view::npos;
        n.value = 0;
    } else if (ec != std::errc{} || end != text.data() + i) {
        return {};
    }
    if (negative) n.value = -n.value;
    return n;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

double Val(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    const NumberPrefix n = readNumberPrefix(text);
    return n.tooLarge ? 0 : n.value;
}

bool IsNumeric(std::string_view text) {
    text = trimBlanks(text);
    const NumberPrefix n = readNumberPrefix(text);
    return n.length != 0 && n.length == text.size() && !n.tooLarge;
}

double CDbl(std::string_view text) {
    if (!IsNumeric(text)) throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return Val(text);
}

std::string Str(double value) {
    if (value == 0) return "0";  // also negative zero
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc{}) return "0";
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// ---- Dates ----

namespace {

// The LC_TIME locale of the environment, owned for one call so that nothing depends on
// what the process's global locale happens to be.
class TimeLocale {
public:
    TimeLocale() {
        handle_ = ::newlocale(LC_TIME_MASK, "", locale_t(nullptr));
        if (!handle_) handle_ = ::newlocale(LC_TIME_MASK, "C", locale_t(nullptr));
    }
    ~TimeLocale() {
        if (handle_) ::freelocale(handle_);
    }
    TimeLocale(const TimeLocale&) = delete;
    TimeLocale& operator=(const TimeLocale&) = delete;
    locale_t get() const { return handle_; }

private:
    locale_t handle_ = locale_t(nullptr);
};

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// A two-digit year read by a four-digit pattern would be a year below 1000: no list was
// kept then, so such a reading is none and the text is left to a pattern that fits it.
bool isValidDay(const Date& d) {
    return d.year >= 1000 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= daysInMonth(d.year, d.month);
}

// Reads the whole text with one pattern; nullopt unless every character is used and the
// pattern gave a real day.
std::optional<Date> parseWith(const std::string& text, const char* pattern, locale_t loc) {
    std::tm tm{};
    // Fields the pattern does not set keep values no real day has.
    tm.tm_year = -1'000'000;
    tm.tm_mon = -1;
    tm.tm_mday = 0;
    const char* end = loc ? ::strptime_l(text.c_str(), pattern, &tm, loc) : ::strptime(text.c_str(), pattern, &tm);
    if (!end || *end != '\0') return std::nullopt;
    const Date d{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
    if (!isValidDay(d)) return std::nullopt;
    return d;
}

}  // namespace

Date toDate(const DateTime& t) { return Date{t.year, t.month, t.day}; }

namespace {

// strftime in the LC_TIME locale of the environment, for the names that a pattern may
// show (months, weekdays, the half of the day).
std::string formatTm(const std::tm& tm, const std::string& pattern) {
    TimeLocale loc;
    std::string out(64, '\0');
    for (int attempt = 0; attempt < 4 && !pattern.empty(); ++attempt) {
        const std::size_t n = loc.get() ? ::strftime_l(out.data(), out.size(), pattern.c_str(), &tm, loc.get())
                                        : std::strftime(out.data(), out.size(), pattern.c_str(), &tm);
        if (n > 0) {
            out.resize(n);
            return out;
        }
        out.resize(out.size() * 4);  // 0 means the text did not fit (or is empty)
    }
    return {};
}

}  // namespace

std::string formatDate(const Date& d, const std::string& pattern) {
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = 12;
    // Fills in the weekday and the day of the year for patterns that show them.
    std::tm normalised = tm;
    if (::timegm(&normalised) != -1) tm = normalised;
    return formatTm(tm, pattern);
}

std::string formatTime(const DateTime& t, const std::string& pattern, const DayHalves& halves) {
    std::string own = pattern;
    if (!halves.am.empty() || !halves.pm.empty()) {
        // The half of the day as text of the pattern, its "%" kept as text.
        std::string mark;
        for (const char c : t.hour < 12 ? halves.am : halves.pm) mark += c == '%' ? "%%" : std::string(1, c);
        own.clear();
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'p' || pattern[i + 1] == 'P')) {
                own += mark;
                ++i;
            } else {
                own += pattern[i];
                if (pattern[i] == '%' && i + 1 < pattern.size()) own += pattern[++i];
            }
        }
    }
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    return formatTm(tm, own);
}

DateReadings readingsOf(std::string_view text, const std::string& pattern) {
    DateReadings r;
    if (text.empty()) return r;
    const std::string s(text);
    TimeLocale loc;
    const std::string library = localeShortDatePattern();
    const auto read = [&](const std::string& p, std::optional<Date>& day, bool& exact) {
        if (p.empty()) return;
        day = parseWith(s, p.c_str(), loc.get());
        exact = day && formatDate(*day, p) == s;
    };
    read(pattern, r.current, r.currentExact);
    read(library, r.library, r.libraryExact);
    // A date from before the year was shortened to fit its box: the pattern in use with its
    // year in full. It comes after the C library's form, which wrote the older lists.
    std::string fullYear = pattern;
    for (std::size_t at = fullYear.find("%y"); at != std::string::npos; at = fullYear.find("%y", at))
        fullYear[at + 1] = 'Y';
    for (const std::string& p : {fullYear, std::string("%Y-%m-%d"), std::string("%m/%d/%y")})
        if (!r.fixed && p != pattern) r.fixed = parseWith(s, p.c_str(), loc.get());
    return r;
}

std::optional<Date> DateReadings::day() const {
    if (currentExact) return current;
    if (libraryExact) return library;
    if (current) return current;
    if (library) return library;
    return fixed;
}

std::optional<Date> parseDate(std::string_view text, const std::string& pattern) {
    return readingsOf(text, pattern).day();
}

std::string localeShortDatePattern() {
    TimeLocale loc;
    const char* pattern = loc.get() ? ::nl_langinfo_l(D_FMT, loc.get()) : nullptr;
    if (!pattern || !*pattern) return "%d.%m.%Y";
    return pattern;
}

}  // namespace platform
