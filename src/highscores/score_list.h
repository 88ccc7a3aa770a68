#pragma once
// A high-score list as a value: its ten rows, and the one rule by which a score enters it.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "highscores/record.h"

namespace highscores {

// One row of a list. Today's list keeps no dates: its rows' dates stay empty.
struct ListRow {
    std::string date, name, score;
    bool empty() const { return date.empty() && name.empty() && score.empty(); }
    friend bool operator==(const ListRow&, const ListRow&) = default;
};

class ScoreList {
public:
    // The ten rows of a list as the record holds them, empty ones included.
    static ScoreList of(const Record& record, List list);
    void putInto(Record& record, List list) const;

    // The row (0-based) a score enters at: the first whose score it beats, so that every
    // equal score already listed stays above it; none when it beats no row.
    static std::optional<std::size_t> entryRow(const std::array<std::string, ListRows>& scores,
                                               const std::string& score);

    // The row goes in by the entry rule, the last row falling off; false where it beats none.
    bool enter(const ListRow& row);
    // The first row equal to this one goes, the rows below moving up.
    bool remove(const ListRow& row);
    // The rows of this list that `other` lacks, in order, counting equal rows: the same
    // player with the same score twice is two entries.
    std::vector<ListRow> without(const ScoreList& other) const;

    friend bool operator==(const ScoreList&, const ScoreList&) = default;

private:
    std::array<ListRow, ListRows> rows_{};
};

}  // namespace highscores
