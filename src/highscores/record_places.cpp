#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "highscores/record.h"
#include "program/sound.h"

namespace highscores {

namespace {

// What one field looks like, worked out once.
struct Looks {
    bool empty = false;
    bool date = false;      // reads as a day
    bool dateLike = false;  // digits and separators only, as a date of another format
    bool number = false;
    bool sound = false;
    // Short text that is neither a number nor a sound setting: a date in words, or a sound
    // setting written by hand, as well as a name.
    bool word = false;
};

// The longest text taken for a date, in letters of any script: the longest short date of
// any locale, a weekday and a month in words, has 29.
constexpr std::size_t MaxDateLetters = 32;

std::size_t letters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// A date written under another short-date format (the machine's locale changed since)
// does not read back, but still looks like one: two or three groups of digits between
// separators. Dates of the all-time list are only shown, so such a one is kept.
bool looksLikeDate(std::string_view text) {
    if (text.size() > MaxDateLetters) return false;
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

Looks look(const std::string& text, const DateReader& dates) {
    Looks l;
    l.empty = text.empty();
    if (l.empty) return l;
    l.number = platform::IsNumeric(text);
    l.sound = text == program::SoundOnSetting || text == program::SoundOffSetting;
    if (!l.number && !l.sound && letters(text) <= MaxDateLetters) {
        l.date = dates(text).has_value();
        l.dateLike = l.date || looksLikeDate(text);
        l.word = !l.dateLike;
    }
    return l;
}

// Costs are counted in whole units; below them, in the same number, how many fields were
// moved, so that of two equally cheap ways the one that moves fewer wins outright.
using Cost = std::int64_t;
constexpr Cost Unit = 1024;  // more than the moves of any way through 104 fields and 52 places
constexpr Cost Never = std::numeric_limits<Cost>::max() / 4;
constexpr Cost Moved = 1;

// A place left empty between fields that were placed.
constexpr Cost Gap = 10 * Unit;
// A field left out: an empty one loses nothing, so it goes before one with text.
constexpr Cost DropEmpty = 8 * Unit, DropText = 12 * Unit;
// A list fills from the top, so a column never has text below an empty row. A field added
// and another lost further on the record's line shift every field between by a place,
// which leaves a column out of order (the first row of a list's scores, or of today's
// names, empty above text): that costs as much as putting them back, leaving out a field
// and a place, so that with any other misfit it costs more.
constexpr Cost Disorder = DropEmpty + Gap;
// A place left empty after the last field: a file cut short.
constexpr Cost Tail = 5 * Unit;
// A field of the wrong kind for its place, left out there while the fields around it stay
// (its place held a field, so the column is in order): as dear as leaving out its text and
// a place at the end, cheaper than leaving it out and a place empty in the middle, which
// would move every field in between. Dearer than leaving out an empty field and a place at
// the end, which is how a field pushed onto the place after its own by one added before it
// goes back.
constexpr Cost Wrong = DropText + Tail;
static_assert(Wrong > DropEmpty + Tail && Wrong < DropText + Gap);
// Fields left over once every place is taken, however many. Dearer than leaving out a
// field in the middle: otherwise a field added where every later field also fits the
// place after its own (empty rows) would push the list date off the end unseen.
constexpr Cost Surplus = DropText + Unit;
Cost drop(const Looks& l) { return l.empty ? DropEmpty : DropText; }

// What placing a field of these looks costs: 0 where it is of the place's kind, a little
// where it may be (a name that looks like a number; a date of another format, in words as
// some formats write it, which the date messages tell of where it is the list date; a
// sound setting the game does not know, kept as it was), Never where it cannot be.
Cost placing(const Looks& l, Kind kind) {
    if (l.empty) return 0;
    switch (kind) {
    case Kind::Date: return l.date ? 0 : l.dateLike ? 2 * Unit : l.word ? 6 * Unit : Never;
    case Kind::Score: return l.number ? 0 : Never;
    case Kind::Sound: return l.sound ? 0 : l.word ? 3 * Unit : Never;
    case Kind::Name: return l.number || l.dateLike || l.sound ? Unit : 0;
    }
    return Never;
}

// The first 52 fields as they stand: each may stand at its place, every list column fills
// from the top, and the list date is there unless the whole record is empty. A field
// added or lost on the record's line breaks one of these, however well the rest fits.
bool standsAsRead(const std::vector<Looks>& looks) {
    if (looks.size() < FieldCount) return false;
    bool anyText = false;
    for (std::size_t j = 0; j < FieldCount; ++j) {
        if (placing(looks[j], Places[j].kind) == Never) return false;
        if (j > 0 && columnGoesOn(j - 1) && looks[j - 1].empty && !looks[j].empty) return false;
        anyText = anyText || !looks[j].empty;
    }
    return !anyText || !looks[ListDatePlace].empty;
}

// The cheapest way to place the fields read, found over every way at once.
class Placer {
public:
    Placer(const std::vector<std::string>& read, std::vector<Looks> looks)
        : read_(read),
          looks_(std::move(looks)),
          n_(read.size()),
          cost_(n_ + 1, std::vector<Costs>(FieldCount + 1, Costs{0, 0})) {
        for (std::size_t j = 0; j < FieldCount; ++j) cost_[n_][j].fill(Cost(FieldCount - j) * Tail);
        for (std::size_t i = 0; i < n_; ++i) cost_[i][FieldCount].fill(Surplus);
        for (std::size_t i = n_; i-- > 0;)
            for (std::size_t j = FieldCount; j-- > 0;)
                for (int e = 0; e < 2; ++e) {
                    const Step s = steps(i, j, e);
                    cost_[i][j][std::size_t(e)] = std::min({s.place, s.wrong, s.skip, s.drop});
                }
    }

    // A file cut short keeps its fields where they are; fields left over once every place
    // is taken are no part of the record.
    PlacedRecord cheapest() const {
        PlacedRecord placed;
        placed.fields.assign(FieldCount, std::string());
        std::size_t i = 0, j = 0;
        int e = 0;
        while (i < n_ && j < FieldCount) {
            const Step s = steps(i, j, e);
            const Cost best = cost_[i][j][std::size_t(e)];
            // Of equally cheap ways, in this order: the field placed, left out at its
            // place, the place left empty, the field left out.
            if (s.place == best) {
                placed.fields[j] = read_[i];
                placed.moved = placed.moved || i != j;
                e = columnGoesOn(j) && looks_[i].empty;
                ++i, ++j;
                continue;
            }
            placed.moved = true;
            if (s.wrong == best) {
                e = 0;
                ++i, ++j;
            } else if (s.skip == best) {
                e = columnGoesOn(j);
                ++j;
            } else {
                ++i;
            }
        }
        return placed;
    }

private:
    // cost_[i][j][e]: the least cost of placing fields i.. into places j.., where e says
    // that the place before j, in the same column, was left empty.
    using Costs = std::array<Cost, 2>;

    // The four ways on from (i, j, e), each with its cost; Never where it is no way: the
    // field placed, the field of the wrong kind left out at its place, the place left
    // empty, the field left out.
    struct Step {
        Cost place, wrong, skip, drop;
    };
    Step steps(std::size_t i, std::size_t j, int e) const {
        const Looks& l = looks_[i];
        const Cost moved = i == j ? 0 : Moved;
        Step s{Never, Never, Never, Never};
        const Cost p = placing(l, Places[j].kind);
        const bool goesOn = columnGoesOn(j);
        if (p != Never)
            s.place = p + moved + (e && !l.empty ? Disorder : 0) + cost_[i + 1][j + 1][goesOn && l.empty];
        else
            s.wrong = Wrong + moved + cost_[i + 1][j + 1][0];
        s.skip = Gap + Moved + cost_[i][j + 1][goesOn];
        s.drop = drop(l) + Moved + cost_[i + 1][j][std::size_t(e)];
        return s;
    }

    const std::vector<std::string>& read_;
    std::vector<Looks> looks_;
    std::size_t n_;
    std::vector<std::vector<Costs>> cost_;
};

// Far more rounds than any repair the fuzzer met has needed.
constexpr int MaxRounds = 8;

std::vector<Looks> looksOf(const std::vector<std::string>& read, const DateReader& dates) {
    std::vector<Looks> looks;
    looks.reserve(read.size());
    for (const auto& text : read) looks.push_back(look(text, dates));
    return looks;
}

}  // namespace

PlacedRecord placeByKind(const std::vector<std::string>& read, const DateReader& dates) {
    auto looks = looksOf(read, dates);
    if (standsAsRead(looks)) return PlacedRecord{Record(read.begin(), read.begin() + FieldCount), false};
    PlacedRecord placed = Placer(read, std::move(looks)).cheapest();
    // A repair is saved as it is placed, and must read back so at the next start. Placed
    // again, a record whose columns it left with a gap may find a cheaper way: that way
    // is taken now, as the next start would take it, until the record stands as placed.
    for (int round = 0; round < MaxRounds; ++round) {
        auto again = looksOf(placed.fields, dates);
        if (standsAsRead(again)) break;
        PlacedRecord next = Placer(placed.fields, std::move(again)).cheapest();
        if (!next.moved) break;
        placed.fields = std::move(next.fields);
    }
    return placed;
}

}  // namespace highscores
