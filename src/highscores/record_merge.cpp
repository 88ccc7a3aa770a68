#include <algorithm>
#include <optional>

#include "highscores/record.h"
#include "platform/runtime.h"
#include "program/dates.h"

namespace highscores {

namespace {

// Where a list's columns lie in the record; the today list has no dates.
struct ListPlaces {
    std::optional<std::size_t> date;
    std::size_t name, score;
};
constexpr ListPlaces AllTime{0, 10, 20};
constexpr ListPlaces Today{std::nullopt, 31, 41};
constexpr std::size_t SoundPlace = 30, ListDatePlace = 51;

struct Row {
    std::string date, name, score;
    bool empty() const { return date.empty() && name.empty() && score.empty(); }
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> rowsOf(const Record& r, const ListPlaces& list) {
    std::vector<Row> rows;
    for (std::size_t k = 0; k < 10; ++k) {
        Row row{list.date ? r[*list.date + k] : std::string(), r[list.name + k], r[list.score + k]};
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

void putRows(Record& r, const ListPlaces& list, const std::vector<Row>& rows) {
    for (std::size_t k = 0; k < 10; ++k) {
        const Row row = k < rows.size() ? rows[k] : Row{};
        if (list.date) r[*list.date + k] = row.date;
        r[list.name + k] = row.name;
        r[list.score + k] = row.score;
    }
}

// The rows of `to` that `from` lacks, in the order of `to`, counting equal rows: the same
// player with the same score twice is two entries.
std::vector<Row> without(const std::vector<Row>& to, std::vector<Row> from) {
    std::vector<Row> left;
    for (const Row& row : to) {
        auto it = std::find(from.begin(), from.end(), row);
        if (it != from.end())
            from.erase(it);
        else
            left.push_back(row);
    }
    return left;
}

// One list: the rows this game dropped since it knew the file go out of the file's list,
// and the rows it entered go in as an entry puts them, below every score they do not
// beat; the best ten stay.
void mergeList(Record& result, const ListPlaces& list, const Record& known, const Record& ours, const Record& onDisk) {
    const auto knownRows = rowsOf(known, list), ourRows = rowsOf(ours, list);
    const auto entered = without(ourRows, knownRows);
    const auto dropped = without(knownRows, ourRows);
    if (entered.empty() && dropped.empty()) return;  // the file's list stays as it is

    std::vector<Row> rows = rowsOf(onDisk, list);
    for (const Row& row : dropped) {
        auto it = std::find(rows.begin(), rows.end(), row);
        if (it != rows.end()) rows.erase(it);
    }
    for (const Row& row : entered) {
        const double value = plat::Val(row.score);
        auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return value > plat::Val(r.score); });
        rows.insert(at, row);
    }
    if (rows.size() > 10) rows.resize(10);
    putRows(result, list, rows);
}

std::optional<plat::Date> dayOf(game::Program& program, const std::string& text) {
    try {
        return game::readDate(program, text);
    } catch (const game::UnreadableDate&) {
        return std::nullopt;
    }
}

}  // namespace

Record mergeRecords(game::Program& program, const Record& known, const Record& ours, const Record& onDisk) {
    Record result = onDisk;
    result.resize(FieldCount);
    mergeList(result, AllTime, known, ours, onDisk);

    // Today's list belongs to its list date. Where the two games' dates differ, the later
    // day's list is today's and the other is an earlier day's, which a new day clears.
    const auto ourDay = dayOf(program, ours[ListDatePlace]);
    const auto diskDay = dayOf(program, onDisk[ListDatePlace]);
    if (ourDay && (!diskDay || *ourDay > *diskDay)) {
        putRows(result, Today, rowsOf(ours, Today));
        result[ListDatePlace] = ours[ListDatePlace];
    } else if (ourDay == diskDay) {
        mergeList(result, Today, known, ours, onDisk);
    }

    if (ours[SoundPlace] != known[SoundPlace]) result[SoundPlace] = ours[SoundPlace];
    return result;
}

}  // namespace highscores
