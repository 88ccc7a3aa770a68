#include <algorithm>
#include <limits>
#include <optional>

#include "highscores/record.h"
#include "platform/runtime.h"
#include "program/dates.h"

namespace highscores {

namespace {

enum class Kind { Date, Name, Score, Sound };

// The kind of each place of the record, in the file's order.
Kind kindAt(std::size_t place) {
    if (place < 10 || place == 51) return Kind::Date;
    if (place < 20 || (place >= 31 && place < 41)) return Kind::Name;
    if (place == 30) return Kind::Sound;
    return Kind::Score;
}

// What one field looks like, worked out once.
struct Looks {
    bool empty = false;
    bool date = false;      // reads as a day in the machine's short-date format
    bool dateLike = false;  // digits and separators only, as a date of another format
    bool number = false;
    bool sound = false;
    // Short text that is neither a number nor a sound setting: a date in words, or a sound
    // setting written by hand, as well as a name.
    bool word = false;
};

bool isDate(game::Program& program, std::string_view text) {
    try {
        game::readDate(program, text);
        return true;
    } catch (const game::UnreadableDate&) {
        return false;
    }
}

// A date written under another short-date format (the machine's locale changed since)
// does not read back, but still looks like one: two or three groups of digits between
// separators. Dates of the all-time list are only shown, so such a one is kept.
bool looksLikeDate(std::string_view text) {
    if (text.size() > 32) return false;
    int groups = 0;
    bool inDigits = false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '.' && c != '/' && c != '-' && c != ' ') return false;
        if (digit && !inDigits) ++groups;
        inDigits = digit;
    }
    return groups >= 2 && groups <= 3;
}

Looks look(game::Program& program, const std::string& text) {
    Looks l;
    l.empty = text.empty();
    if (l.empty) return l;
    l.number = plat::IsNumeric(text);
    l.sound = text == "Lyd" || text == "IkkeLyd";
    if (!l.number && !l.sound && text.size() <= 32) {
        l.date = isDate(program, text);
        l.dateLike = l.date || looksLikeDate(text);
        l.word = !l.dateLike;
    }
    return l;
}

constexpr int Never = std::numeric_limits<int>::max() / 4;
// A field left out, or a place left empty between fields that were placed.
constexpr int Gap = 10;
// A place left empty after the last field: a file cut short.
constexpr int Tail = 5;

// What placing a field of these looks costs: 0 where it is of the place's kind, a little
// where it may be (a name that looks like a number, a date of another format, a sound
// setting the game does not know, which is kept as it was), Never where it cannot be.
int placing(const Looks& l, Kind kind) {
    if (l.empty) return 0;
    switch (kind) {
    case Kind::Date: return l.date ? 0 : l.dateLike ? 2 : l.word ? 3 : Never;
    case Kind::Score: return l.number ? 0 : Never;
    case Kind::Sound: return l.sound ? 0 : l.word && !l.dateLike ? 3 : Never;
    case Kind::Name: return l.number || l.dateLike || l.sound ? 1 : 0;
    }
    return Never;
}

}  // namespace

PlacedRecord placeByKind(game::Program& program, const std::vector<std::string>& read) {
    const std::size_t n = read.size(), m = FieldCount;
    std::vector<Looks> looks;
    looks.reserve(n);
    for (const auto& text : read) looks.push_back(look(program, text));

    // cost[i][j]: the least cost of placing fields i.. into places j..; fields left over
    // once every place is taken are the file's tail, which the reading rule ignores.
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t j = 0; j < m; ++j) cost[n][j] = int(m - j) * Tail;
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            const int place = placing(looks[i], kindAt(j));
            int best = place == Never ? Never : place + cost[i + 1][j + 1];
            best = std::min(best, Gap + cost[i][j + 1]);
            best = std::min(best, Gap + cost[i + 1][j]);
            cost[i][j] = best;
        }
    }

    // Of equally good ways, the one that places each field as early as it can: a file
    // whose fields all fit stays exactly as read, and a lost field leaves the last place
    // of its column empty.
    PlacedRecord placed;
    placed.fields.assign(m, std::string());
    std::size_t i = 0, j = 0;
    while (i < n && j < m) {
        const int place = placing(looks[i], kindAt(j));
        if (place != Never && place + cost[i + 1][j + 1] == cost[i][j]) {
            placed.fields[j] = read[i];
            if (i != j) placed.moved = true;
            ++i, ++j;
        } else if (Gap + cost[i][j + 1] == cost[i][j]) {
            placed.moved = true;
            ++j;
        } else {
            placed.moved = true;
            ++i;
        }
    }
    return placed;
}

}  // namespace highscores
