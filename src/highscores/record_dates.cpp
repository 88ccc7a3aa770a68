#include <algorithm>

#include "highscores/record.h"
#include "program/dates.h"

namespace highscores {

namespace {

// The pattern with its day and month changed places ("%m/%d/%y" for "%d/%m/%y"): the form
// of a list written under a locale that puts them the other way round. None where the
// pattern lacks either.
std::string swapped(std::string pattern) {
    bool day = false, month = false;
    for (std::size_t at = 0; at + 1 < pattern.size(); ++at) {
        if (pattern[at] != '%') continue;
        std::size_t letter = at + 1;
        if (pattern[letter] == '-' && letter + 1 < pattern.size()) ++letter;
        if (pattern[letter] == 'd' || pattern[letter] == 'e') {
            pattern[letter] = 'm';
            day = true;
        } else if (pattern[letter] == 'm') {
            pattern[letter] = 'd';
            month = true;
        }
        at = letter;
    }
    return day && month ? pattern : std::string();
}

// The same pattern with its year in full, as a locale may write it.
std::string fullYear(std::string pattern) {
    for (std::size_t at = pattern.find("%y"); at != std::string::npos; at = pattern.find("%y", at))
        pattern[at + 1] = 'Y';
    return pattern;
}

// Every form a list's dates may be in: the pattern in use, the C library's short date (the
// earlier version's), the fixed forms the reader knows, and each numeric one with day and
// month the other way round, as a locale that puts them so writes it; a short year also
// in full.
std::vector<std::string> formsOf(const std::string& pattern) {
    const std::string other = swapped(pattern);
    std::vector<std::string> forms{pattern,    fullYear(pattern), platform::localeShortDatePattern(),
                                   "%Y-%m-%d", "%m/%d/%y",        "%d/%m/%y"};
    if (!other.empty()) forms.insert(forms.end(), {other, fullYear(other)});
    return forms;
}

// A text's readings: as the reader takes it where nothing tells, and in each form.
struct Readings {
    platform::DateReadings own;
    std::vector<std::optional<platform::Date>> inForm;
};

Readings readingsOf(const std::string& text, const std::string& pattern, const std::vector<std::string>& forms,
                    platform::Date today) {
    const auto near = [&](std::optional<platform::Date>& day) {
        if (day) day = program::nearToday(*day, text, today);
    };
    Readings r{platform::readingsOf(text, pattern), {}};
    for (auto* day : {&r.own.current, &r.own.library, &r.own.fixed}) near(*day);
    for (const std::string& form : forms) {
        r.inForm.push_back(platform::readingsOf(text, form).current);
        near(r.inForm.back());
    }
    return r;
}

// The days the record's dates show themselves to be in: the forms that read every date any
// form reads, where they agree on each day. A day over 12 in the place of a month rules
// out every form that puts it there, so that a list saved under a locale that writes day
// and month the other way round is read in that order throughout.
std::optional<std::vector<std::optional<platform::Date>>> shownDays(const std::vector<Readings>& readings) {
    std::optional<std::vector<std::optional<platform::Date>>> days;
    const std::size_t forms = readings.empty() ? 0 : readings.front().inForm.size();
    for (std::size_t f = 0; f < forms; ++f) {
        std::vector<std::optional<platform::Date>> inThis;
        bool readsAll = true;
        for (const auto& r : readings) {
            const bool any = std::any_of(r.inForm.begin(), r.inForm.end(), [](const auto& d) { return d.has_value(); });
            readsAll = readsAll && (!any || r.inForm[f]);
            inThis.push_back(r.inForm[f]);
        }
        if (!readsAll) continue;
        if (days && *days != inThis) return std::nullopt;  // two forms, two days: nothing tells
        days = std::move(inThis);
    }
    return days;
}

// Where nothing shows the form, the pattern in use and the C library's: a text only one of
// the two writes as it stands tells which. A list saved by the earlier version is all in
// the C library's form; one saved since, all in the pattern in use.
struct Evidence {
    int current = 0, library = 0;
};

Evidence evidenceOf(const std::vector<Readings>& readings) {
    Evidence e;
    for (const auto& r : readings) {
        if (r.own.currentExact && !r.own.libraryExact) ++e.current;
        if (r.own.libraryExact && !r.own.currentExact) ++e.library;
    }
    return e;
}

std::optional<platform::Date> dayOf(const platform::DateReadings& r, const Evidence& e, platform::Date today) {
    if (!r.twoDays()) return r.day();
    if (e.library > 0 && e.current == 0) return r.library;
    if (e.current > 0 && e.library == 0) return r.current;
    // No list is kept for a day still to come, and today's list is not taken for one of a
    // day gone by.
    if (*r.current > today && *r.library <= today) return r.library;
    if (*r.library == today) return r.library;
    return r.current;
}

}  // namespace

void inCurrentForm(Record& record, const std::string& pattern, platform::Date today) {
    const auto forms = formsOf(pattern);
    std::vector<std::size_t> places;
    std::vector<Readings> readings;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        if (Places[i].kind != Kind::Date || record[i].empty()) continue;
        places.push_back(i);
        readings.push_back(readingsOf(record[i], pattern, forms, today));
    }
    const auto shown = shownDays(readings);
    const Evidence e = evidenceOf(readings);
    for (std::size_t k = 0; k < places.size(); ++k) {
        const auto day = shown ? (*shown)[k] : dayOf(readings[k].own, e, today);
        if (!day) continue;
        // A pattern that cannot write the day so that it reads back leaves the text as it was.
        std::string text = platform::formatDate(*day, pattern);
        const auto back = platform::readingsOf(text, pattern).current;
        if (!text.empty() && back && program::nearToday(*back, text, today) == day) record[places[k]] = std::move(text);
    }
}

}  // namespace highscores
