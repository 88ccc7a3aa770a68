#pragma once
// The high-score record as a list of its 52 texts: placing the fields of a damaged file by
// their kinds, and merging a save into the file as another game may have left it.
#include <string>
#include <vector>

namespace game {
class Program;
}

namespace highscores {

// The 52 texts in the file's order (see recordBoxes).
using Record = std::vector<std::string>;
constexpr std::size_t FieldCount = 52;

// Fields read from a file, placed into the record by kind. `moved` says that they could
// not all stand where they were read (a field lost, added or of the wrong kind): the
// file is damaged even where every quote is in place.
struct PlacedRecord {
    Record fields;
    bool moved = false;
};

// Each field goes to a place of its kind (a date that reads in the machine's short-date
// format or nothing; a number or nothing; the sound setting; a name, which may be any
// text), in the order read, with as few fields left out and places left empty as can be.
// A file cut short keeps its fields where they are. Of the fields past the 52nd, those on
// later lines are another record and unused; one on the record's own line is one too many.
PlacedRecord placeByKind(game::Program& program, const std::vector<std::string>& read, std::size_t firstLineFields);

// What a save writes when the file may have been saved by another game since this one
// last read or wrote it: the file as it is now (`onDisk`), with this game's own changes
// since then (`known` to `ours`) made in it. Entries this game made go in by the entry
// rule, entries it dropped (pushed off, reset, a new day) go out, and each list keeps its
// best ten. Today's list belongs to the later list date; the sound setting is this game's
// when it changed it, else the file's.
Record mergeRecords(game::Program& program, const Record& known, const Record& ours, const Record& onDisk);

}  // namespace highscores
