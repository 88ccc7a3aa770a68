#include "highscores/record.h"

namespace highscores {

namespace {

// Which form the record's dates are in, as far as its texts tell: a text that only one of
// the two forms writes as it stands. A list saved by the earlier version is all in the C
// library's form; one saved since, all in the pattern in use.
struct Evidence {
    int current = 0, library = 0;
};

Evidence evidenceOf(const std::vector<plat::DateReadings>& readings) {
    Evidence e;
    for (const auto& r : readings) {
        if (r.currentExact && !r.libraryExact) ++e.current;
        if (r.libraryExact && !r.currentExact) ++e.library;
    }
    return e;
}

std::optional<plat::Date> dayOf(const plat::DateReadings& r, const Evidence& e, plat::Date today) {
    if (!r.twoDays()) return r.day();
    if (e.library > 0 && e.current == 0) return r.library;
    if (e.current > 0 && e.library == 0) return r.current;
    // No list is kept for a day still to come.
    if (*r.current > today && *r.library <= today) return r.library;
    return r.current;
}

}  // namespace

void inCurrentForm(Record& record, const std::string& pattern, plat::Date today) {
    std::vector<std::size_t> places;
    std::vector<plat::DateReadings> readings;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        if (Places[i].kind != Kind::Date || record[i].empty()) continue;
        places.push_back(i);
        readings.push_back(plat::readingsOf(record[i], pattern));
    }
    const Evidence e = evidenceOf(readings);
    for (std::size_t k = 0; k < places.size(); ++k) {
        const auto day = dayOf(readings[k], e, today);
        if (!day) continue;
        // A pattern that cannot write the day so that it reads back leaves the text as it was.
        std::string text = plat::formatDate(*day, pattern);
        if (!text.empty() && plat::readingsOf(text, pattern).current == day) record[places[k]] = std::move(text);
    }
}

}  // namespace highscores
