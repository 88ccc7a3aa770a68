#pragma once
// The high-score record: its 52 places, declared once, from which the file's reader, the
// repair of a damaged file, the merge of a save and the window's boxes all take them.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/hitliste.h"
#include "platform/runtime.h"

namespace highscores {

// What a place holds: a short date (or nothing), a player's name (any text), a score (a
// number or nothing), the sound setting ("Lyd", "IkkeLyd" or nothing).
enum class Kind { Date, Name, Score, Sound };
enum class List { AllTime, Today, None };
enum class Column { Date, Name, Score, Sound, ListDate };

struct Place {
    Kind kind;
    List list;
    Column column;
    int row;  // 1 to 10 in a list, 0 elsewhere
    plat::TextBox forms::HitListeForm::*box;
};

using H = forms::HitListeForm;
// clang-format off
inline constexpr std::array<Place, 52> Places{{
    {Kind::Date,  List::AllTime, Column::Date,     1, &H::Tid1},
    {Kind::Date,  List::AllTime, Column::Date,     2, &H::Tid2},
    {Kind::Date,  List::AllTime, Column::Date,     3, &H::Tid3},
    {Kind::Date,  List::AllTime, Column::Date,     4, &H::Tid4},
    {Kind::Date,  List::AllTime, Column::Date,     5, &H::Tid5},
    {Kind::Date,  List::AllTime, Column::Date,     6, &H::Tid6},
    {Kind::Date,  List::AllTime, Column::Date,     7, &H::Tid7},
    {Kind::Date,  List::AllTime, Column::Date,     8, &H::Tid8},
    {Kind::Date,  List::AllTime, Column::Date,     9, &H::Tid9},
    {Kind::Date,  List::AllTime, Column::Date,    10, &H::Tid10},
    {Kind::Name,  List::AllTime, Column::Name,     1, &H::Navn1},
    {Kind::Name,  List::AllTime, Column::Name,     2, &H::Navn2},
    {Kind::Name,  List::AllTime, Column::Name,     3, &H::Navn3},
    {Kind::Name,  List::AllTime, Column::Name,     4, &H::Navn4},
    {Kind::Name,  List::AllTime, Column::Name,     5, &H::Navn5},
    {Kind::Name,  List::AllTime, Column::Name,     6, &H::Navn6},
    {Kind::Name,  List::AllTime, Column::Name,     7, &H::Navn7},
    {Kind::Name,  List::AllTime, Column::Name,     8, &H::Navn8},
    {Kind::Name,  List::AllTime, Column::Name,     9, &H::Navn9},
    {Kind::Name,  List::AllTime, Column::Name,    10, &H::Navn10},
    {Kind::Score, List::AllTime, Column::Score,    1, &H::Sum1},
    {Kind::Score, List::AllTime, Column::Score,    2, &H::Sum2},
    {Kind::Score, List::AllTime, Column::Score,    3, &H::Sum3},
    {Kind::Score, List::AllTime, Column::Score,    4, &H::Sum4},
    {Kind::Score, List::AllTime, Column::Score,    5, &H::Sum5},
    {Kind::Score, List::AllTime, Column::Score,    6, &H::Sum6},
    {Kind::Score, List::AllTime, Column::Score,    7, &H::Sum7},
    {Kind::Score, List::AllTime, Column::Score,    8, &H::Sum8},
    {Kind::Score, List::AllTime, Column::Score,    9, &H::Sum9},
    {Kind::Score, List::AllTime, Column::Score,   10, &H::Sum10},
    {Kind::Sound, List::None,    Column::Sound,    0, &H::Lyd},
    {Kind::Name,  List::Today,   Column::Name,     1, &H::DagensNavn1},
    {Kind::Name,  List::Today,   Column::Name,     2, &H::DagensNavn2},
    {Kind::Name,  List::Today,   Column::Name,     3, &H::DagensNavn3},
    {Kind::Name,  List::Today,   Column::Name,     4, &H::DagensNavn4},
    {Kind::Name,  List::Today,   Column::Name,     5, &H::DagensNavn5},
    {Kind::Name,  List::Today,   Column::Name,     6, &H::DagensNavn6},
    {Kind::Name,  List::Today,   Column::Name,     7, &H::DagensNavn7},
    {Kind::Name,  List::Today,   Column::Name,     8, &H::DagensNavn8},
    {Kind::Name,  List::Today,   Column::Name,     9, &H::DagensNavn9},
    {Kind::Name,  List::Today,   Column::Name,    10, &H::DagensNavn10},
    {Kind::Score, List::Today,   Column::Score,    1, &H::DagensSum1},
    {Kind::Score, List::Today,   Column::Score,    2, &H::DagensSum2},
    {Kind::Score, List::Today,   Column::Score,    3, &H::DagensSum3},
    {Kind::Score, List::Today,   Column::Score,    4, &H::DagensSum4},
    {Kind::Score, List::Today,   Column::Score,    5, &H::DagensSum5},
    {Kind::Score, List::Today,   Column::Score,    6, &H::DagensSum6},
    {Kind::Score, List::Today,   Column::Score,    7, &H::DagensSum7},
    {Kind::Score, List::Today,   Column::Score,    8, &H::DagensSum8},
    {Kind::Score, List::Today,   Column::Score,    9, &H::DagensSum9},
    {Kind::Score, List::Today,   Column::Score,   10, &H::DagensSum10},
    {Kind::Date,  List::None,    Column::ListDate, 0, &H::Datoen},
}};
// clang-format on
inline constexpr std::size_t FieldCount = Places.size();
inline constexpr int ListRows = 10;

// The index of a place in the record; the row counts only in a list.
constexpr std::size_t placeOf(List list, Column column, int row = 0) {
    for (std::size_t i = 0; i < Places.size(); ++i)
        if (Places[i].list == list && Places[i].column == column && Places[i].row == row) return i;
    throw "no such place";  // only ever evaluated at compile time for a place that is missing
}
inline constexpr std::size_t SoundPlace = placeOf(List::None, Column::Sound);
inline constexpr std::size_t ListDatePlace = placeOf(List::None, Column::ListDate);

// A list column's rows stand one after the other, row 1 first.
constexpr bool columnsInRowOrder() {
    for (std::size_t i = 0; i < Places.size(); ++i) {
        if (Places[i].list == List::None) continue;
        const bool first = Places[i].row == 1;
        if (!first && !(i > 0 && Places[i - 1].list == Places[i].list && Places[i - 1].column == Places[i].column &&
                        Places[i - 1].row + 1 == Places[i].row))
            return false;
    }
    return true;
}
static_assert(columnsInRowOrder());

// Whether the place after this one is the next row of the same list column.
constexpr bool columnGoesOn(std::size_t place) {
    return place + 1 < Places.size() && Places[place].list != List::None &&
           Places[place + 1].list == Places[place].list && Places[place + 1].column == Places[place].column;
}

// The 52 texts in the order of the places.
using Record = std::vector<std::string>;

// Reads a text as a short date: the day, or none when it is no date.
using DateReader = std::function<std::optional<plat::Date>(std::string_view)>;

// A record placed from the fields of a file. `moved` says that they could not all stand
// where they were read (a field lost, added, or of the wrong kind for its place): the
// file is damaged even where every quote is in place.
struct PlacedRecord {
    Record fields;
    bool moved = false;
};

// The first 52 fields are the record when each may stand at its place, every list column
// fills from the top and the list date is there, whatever follows them. Otherwise each
// field goes to a place of its kind, in the order read, at the least cost in fields left
// out, places left empty, columns out of order and fields of the wrong kind left out at
// their own place; of equally cheap ways the one that moves fewest fields.
PlacedRecord placeByKind(const std::vector<std::string>& read, const DateReader& dates);

// What a save writes when the file may have been saved by another game since this one
// last read or wrote it: the file as it is now (`onDisk`), with this game's own changes
// since then (`known` to `ours`) made in it. Entries this game made go in by the entry
// rule, entries it dropped (pushed off, reset, a new day) go out, and each list keeps its
// best ten. Today's list belongs to the later list date; the sound setting is this game's
// when it changed it, else the file's.
Record mergeRecords(const Record& known, const Record& ours, const Record& onDisk, const DateReader& dates);

// Every date of the record that reads as a day, written in the pattern in use, so that a
// list shows one form and the next save stores it. A text that both the pattern in use and
// the C library's short date write, each for another day, is read in the form the rest of
// the record is in; where nothing tells, a day after today is not taken, and then the
// pattern in use.
void inCurrentForm(Record& record, const std::string& pattern, plat::Date today);

}  // namespace highscores
