#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "highscores/record.h"
#include "platform/runtime.h"
#include "program/dates.h"
#include "program/sound.h"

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
    l.sound = text == game::SoundOnSetting || text == game::SoundOffSetting;
    if (!l.number && !l.sound && text.size() <= 32) {
        l.date = game::dateIn(program, text).has_value();
        l.dateLike = l.date || looksLikeDate(text);
        l.word = !l.dateLike;
    }
    return l;
}

constexpr int Never = std::numeric_limits<int>::max() / 4;
// A place left empty between fields that were placed.
constexpr int Gap = 10;
// A field left out: an empty one loses nothing, so it goes before one with text.
constexpr int DropEmpty = 8, DropText = 12;
// A place left empty after the last field: a file cut short.
constexpr int Tail = 5;
// Fields left over on the record's line once every place is taken, however many. Dearer
// than leaving out a field in the middle: otherwise a field added where every later field
// also fits the place after its own (empty rows) would push the list date off the end
// unseen.
constexpr int Surplus = DropText + 1;

int drop(const Looks& l) { return l.empty ? DropEmpty : DropText; }

// What placing a field of these looks costs: 0 where it is of the place's kind, a little
// where it may be (a name that looks like a number; a date of another format, in words as
// some formats write it, which the date messages tell of where it is the list date; a
// sound setting the game does not know, kept as it was), Never where it cannot be.
int placing(const Looks& l, Kind kind) {
    if (l.empty) return 0;
    switch (kind) {
    case Kind::Date: return l.date ? 0 : l.dateLike ? 2 : l.word ? 6 : Never;
    case Kind::Score: return l.number ? 0 : Never;
    case Kind::Sound: return l.sound ? 0 : l.word && !l.dateLike ? 3 : Never;
    case Kind::Name: return l.number || l.dateLike || l.sound ? 1 : 0;
    }
    return Never;
}

// The column of each place: the lists' columns, the sound setting, the list date.
int columnAt(std::size_t place) {
    if (place == 30) return 3;
    if (place == 51) return 6;
    return place < 30 ? int(place / 10) : int((place - 31) / 10) + 4;
}

// A list fills from the top, so a column never has text below an empty row. Placing it so
// costs a little: of two ways, the one that keeps each column in order is the right one.
constexpr int Disorder = 3;

}  // namespace

PlacedRecord placeByKind(game::Program& program, const std::vector<std::string>& read, std::size_t firstLineFields) {
    const std::size_t n = read.size(), m = FieldCount;
    std::vector<Looks> looks;
    looks.reserve(n);
    for (const auto& text : read) looks.push_back(look(program, text));
    const auto continues = [&](std::size_t j) { return j + 1 < m && columnAt(j) == columnAt(j + 1); };

    // cost[i][j][e]: the least cost of placing fields i.. into places j.., where e says
    // that the place before j, in the same column, was left empty.
    using Costs = std::array<int, 2>;
    std::vector<std::vector<Costs>> cost(n + 1, std::vector<Costs>(m + 1, Costs{0, 0}));
    for (std::size_t j = 0; j < m; ++j) cost[n][j].fill(int(m - j) * Tail);
    for (std::size_t i = 0; i < n; ++i) cost[i][m].fill(i < firstLineFields ? Surplus : 0);

    // The three ways on from (i, j, e), each with its cost; Never where it is no way.
    struct Step {
        int place, skip, drop;
    };
    const auto steps = [&](std::size_t i, std::size_t j, int e) {
        const Looks& l = looks[i];
        Step s{Never, Never, Never};
        const int p = placing(l, kindAt(j));
        if (p != Never) s.place = p + (e && !l.empty ? Disorder : 0) + cost[i + 1][j + 1][continues(j) && l.empty];
        s.skip = Gap + cost[i][j + 1][continues(j)];
        s.drop = drop(l) + cost[i + 1][j][e];
        return s;
    };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            for (int e = 0; e < 2; ++e) {
                const Step s = steps(i, j, e);
                cost[i][j][e] = std::min({s.place, s.skip, s.drop});
            }

    // Of equally good ways, the one that places each field as early as it can: a file
    // whose fields all fit stays exactly as read.
    PlacedRecord placed;
    placed.fields.assign(m, std::string());
    std::size_t i = 0, j = 0;
    int e = 0;
    while (i < n && j < m) {
        const Step s = steps(i, j, e);
        const int best = cost[i][j][e];
        if (s.place == best) {
            placed.fields[j] = read[i];
            if (i != j) placed.moved = true;
            e = continues(j) && looks[i].empty;
            ++i, ++j;
        } else if (s.skip == best) {
            placed.moved = true;
            e = continues(j);
            ++j;
        } else {
            placed.moved = true;
            ++i;
        }
    }
    return placed;
}

}  // namespace highscores
