#include <algorithm>
#include <optional>

#include "highscores/record.h"

namespace highscores {

namespace {

// Where a list's columns lie in the record: the places of their first rows. Today's list
// has no dates.
struct ListPlaces {
    std::optional<std::size_t> date;
    std::size_t name, score;
};
constexpr ListPlaces AllTime{placeOf(List::AllTime, Column::Date, 1), placeOf(List::AllTime, Column::Name, 1),
                             placeOf(List::AllTime, Column::Score, 1)};
constexpr ListPlaces Today{std::nullopt, placeOf(List::Today, Column::Name, 1), placeOf(List::Today, Column::Score, 1)};

struct Row {
    std::string date, name, score;
    bool empty() const { return date.empty() && name.empty() && score.empty(); }
    friend bool operator==(const Row&, const Row&) = default;
};

// The ten rows of a list, empty ones included, where they stand.
std::vector<Row> rowsOf(const Record& r, const ListPlaces& list) {
    std::vector<Row> rows;
    for (std::size_t k = 0; k < ListRows; ++k)
        rows.push_back(Row{list.date ? r[*list.date + k] : std::string(), r[list.name + k], r[list.score + k]});
    return rows;
}

void putRows(Record& r, const ListPlaces& list, const std::vector<Row>& rows) {
    for (std::size_t k = 0; k < ListRows; ++k) {
        if (list.date) r[*list.date + k] = rows[k].date;
        r[list.name + k] = rows[k].name;
        r[list.score + k] = rows[k].score;
    }
}

// The entries of `to` that `from` lacks, in the order of `to`, counting equal rows: the
// same player with the same score twice is two entries.
std::vector<Row> without(const std::vector<Row>& to, std::vector<Row> from) {
    std::vector<Row> left;
    for (const Row& row : to) {
        if (row.empty()) continue;
        auto it = std::find(from.begin(), from.end(), row);
        if (it != from.end())
            from.erase(it);
        else
            left.push_back(row);
    }
    return left;
}

// One list: the entries this game dropped since it knew the file (pushed off, reset, a new
// day) go out of the file's list, the rows below moving up; the entries it made go in as
// the entry itself puts them, at the first row whose score they beat, below every equal
// score, the last row falling off.
void mergeList(Record& result, const ListPlaces& list, const Record& known, const Record& ours, const Record& onDisk) {
    const auto knownRows = rowsOf(known, list), ourRows = rowsOf(ours, list);
    const auto entered = without(ourRows, knownRows);
    const auto dropped = without(knownRows, ourRows);
    if (entered.empty() && dropped.empty()) return;  // the file's list stays as it is

    std::vector<Row> rows = rowsOf(onDisk, list);
    if (rows == knownRows) {  // nobody else changed this list: this game's stands as it is
        putRows(result, list, ourRows);
        return;
    }
    for (const Row& row : dropped) {
        auto it = std::find(rows.begin(), rows.end(), row);
        if (it == rows.end()) continue;
        rows.erase(it);
        rows.emplace_back();
    }
    for (const Row& row : entered) {
        const double value = plat::Val(row.score);
        auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return value > plat::Val(r.score); });
        if (at == rows.end()) continue;  // beaten by all ten, as the entry itself would find
        rows.insert(at, row);
        rows.pop_back();
    }
    putRows(result, list, rows);
}

}  // namespace

Record mergeRecords(const Record& known, const Record& ours, const Record& onDisk, const DateReader& dates) {
    // The file as this game last knew it: nothing to merge.
    if (onDisk == known) return ours;
    Record result = onDisk;
    mergeList(result, AllTime, known, ours, onDisk);

    // Today's list belongs to its list date. Where the two games' dates differ, the later
    // day's list is today's and the other is an earlier day's, which a new day clears.
    const auto ourDay = dates(ours[ListDatePlace]);
    const auto diskDay = dates(onDisk[ListDatePlace]);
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
