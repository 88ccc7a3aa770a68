/*
 * A score list is held as an array of rows and moved in and out of a record's fields with placeOf,
 * through of and putInto. In between, enter, remove and without change it or compare it. Rows are
 * ordered by score as read by platform::Val. enter slots a row above the first score it strictly
 * beats and drops the bottom row. remove pulls an equal row out and shifts the rows below up.
 * without lists the non-empty rows of this list that the other list does not match one for one.
 */
#include "highscores/score_list.h"

#include <algorithm>

#include "platform/runtime.h"

namespace highscores {

ScoreList ScoreList::of(const Record& record, List list) {
    ScoreList l;
    for (int row = 1; row <= ListRows; ++row) {
        ListRow& r = l.rows_[std::size_t(row - 1)];
        // Only the all-time list has a date column; today's rows keep their default date here and
        // in putInto.
        if (list == List::AllTime) r.date = record[placeOf(list, Column::Date, row)];
        r.name = record[placeOf(list, Column::Name, row)];
        r.score = record[placeOf(list, Column::Score, row)];
    }
    return l;
}

void ScoreList::putInto(Record& record, List list) const {
    for (int row = 1; row <= ListRows; ++row) {
        const ListRow& r = rows_[std::size_t(row - 1)];
        if (list == List::AllTime) record[placeOf(list, Column::Date, row)] = r.date;
        record[placeOf(list, Column::Name, row)] = r.name;
        record[placeOf(list, Column::Score, row)] = r.score;
    }
}

std::optional<std::size_t> ScoreList::entryRow(const std::array<std::string, ListRows>& scores,
                                               const std::string& score) {
    const double value = platform::Val(score);
    // Strictly greater, so a new score equal to listed ones goes below them: entering 40 into 50,
    // 40, 40 lands after both 40s.
    const auto at =
        std::find_if(scores.begin(), scores.end(), [&](const std::string& s) { return value > platform::Val(s); });
    if (at == scores.end()) return std::nullopt;
    return std::size_t(at - scores.begin());
}

bool ScoreList::enter(const ListRow& row) {
    std::array<std::string, ListRows> scores;
    std::transform(rows_.begin(), rows_.end(), scores.begin(), [](const ListRow& r) { return r.score; });
    const auto at = entryRow(scores, row.score);
    if (!at) return false;
    // Rows from the entry point move down one place; the last row falls off the list.
    std::move_backward(rows_.begin() + std::ptrdiff_t(*at), rows_.end() - 1, rows_.end());
    rows_[*at] = row;
    return true;
}

bool ScoreList::remove(const ListRow& row) {
    const auto at = std::find(rows_.begin(), rows_.end(), row);
    if (at == rows_.end()) return false;
    // The rows below shift up, and the freed bottom row becomes a default row.
    std::move(at + 1, rows_.end(), at);
    rows_.back() = ListRow{};
    return true;
}

std::vector<ListRow> ScoreList::without(const ScoreList& other) const {
    // Each row of other can match only one of ours, so duplicates count: two equal rows here
    // against one there leave one.
    std::vector<ListRow> rest(other.rows_.begin(), other.rows_.end()), left;
    for (const ListRow& row : rows_) {
        if (row.empty()) continue;
        const auto it = std::find(rest.begin(), rest.end(), row);
        if (it != rest.end())
            rest.erase(it);
        else
            left.push_back(row);
    }
    return left;
}

}  // namespace highscores
