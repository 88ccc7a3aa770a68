#include "highscores/record.h"
#include "highscores/score_list.h"

namespace highscores {

namespace {

// One list: the entries this game made since it knew the file go in by the entry rule;
// what it dropped otherwise than by them (a reset) goes out of the file's list, the rows
// below moving up.
void mergeList(Record& result, List list, const Record& known, const Record& ours, const Record& onDisk, bool reset) {
    const ScoreList knownRows = ScoreList::of(known, list), ourRows = ScoreList::of(ours, list);
    ScoreList rows = ScoreList::of(onDisk, list);
    if (rows == knownRows) {  // nobody else changed this list: this game's stands as it is
        ourRows.putInto(result, list);
        return;
    }
    auto entered = ourRows.without(knownRows);
    auto dropped = knownRows.without(ourRows);
    ScoreList ownEntriesOnly = knownRows;
    for (const ListRow& row : entered) ownEntriesOnly.enter(row);
    if (!reset && ownEntriesOnly == ourRows) {
        // This game's own entries pushed the rows it dropped off its list; they push rows
        // off the file's list as they go in: the lowest there, which may be another
        // game's, and never an equal row of another game's above them.
        dropped.clear();
    } else {
        // The list was emptied here since (reset): every row it holds is an entry made
        // since, though equal to one it knew, which the file may no longer hold; every
        // row it knew goes.
        entered = ourRows.without(ScoreList());
        dropped = knownRows.without(ScoreList());
    }
    for (const ListRow& row : dropped) rows.remove(row);
    for (const ListRow& row : entered) rows.enter(row);
    rows.putInto(result, list);
}

}  // namespace

Record mergeRecords(const Record& known, const Record& ours, const Record& onDisk, const DateReader& dates,
                    bool reset) {
    // The file as this game last knew it: nothing to merge.
    if (onDisk == known) return ours;
    Record result = onDisk;
    mergeList(result, List::AllTime, known, ours, onDisk, reset);

    // Today's list belongs to its list date. Where the two games' dates differ, the later
    // day's list is today's and the other is an earlier day's, which a new day clears.
    const auto ourDay = dates(ours[ListDatePlace]);
    const auto diskDay = dates(onDisk[ListDatePlace]);
    if (ourDay && (!diskDay || *ourDay > *diskDay)) {
        ScoreList::of(ours, List::Today).putInto(result, List::Today);
        result[ListDatePlace] = ours[ListDatePlace];
    } else if (ourDay == diskDay) {
        // Today's rows carry no date: what this game knew of an earlier day is none of
        // this day's list, so all it holds now is its own, and an equal row of the day
        // before takes nothing out of the file.
        Record since = known;
        if (dates(known[ListDatePlace]) != ourDay) ScoreList().putInto(since, List::Today);
        mergeList(result, List::Today, since, ours, onDisk, reset);
    }

    if (ours[SoundPlace] != known[SoundPlace]) result[SoundPlace] = ours[SoundPlace];
    return result;
}

}  // namespace highscores
