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
#include "platform/field_file.h"
#include "platform/runtime.h"

namespace highscores {

// What a place holds: a short date (or nothing), a player's name (any text), a score (a
// number or nothing), the sound setting ("Lyd", "IkkeLyd" or nothing).
enum class Kind { Date, Name, Score, Sound };
enum class List { AllTime, Today, None };
enum class Column { Date, Name, Score, Sound, ListDate };

// A place's kind follows from its column.
constexpr Kind kindOf(Column column) {
    switch (column) {
    case Column::Name: return Kind::Name;
    case Column::Score: return Kind::Score;
    case Column::Sound: return Kind::Sound;
    case Column::Date:
    case Column::ListDate: break;
    }
    return Kind::Date;
}

struct Place {
    List list = List::None;
    Column column = Column::Sound;
    int row = 0;  // 1 to 10 in a list, 0 elsewhere
    platform::TextBox forms::HitListeForm::*box = nullptr;
    Kind kind = kindOf(column);
    constexpr Place() = default;
    constexpr Place(List l, Column c, int r, platform::TextBox forms::HitListeForm::*b)
        : list(l), column(c), row(r), box(b), kind(kindOf(c)) {}
};

// The file's order: the all-time dates, names and scores, the sound setting, today's names
// and scores, the list date; each list column's rows in the window's order.
constexpr std::array<Place, 52> layOutPlaces() {
    std::array<Place, 52> places{};
    std::size_t i = 0;
    const auto column = [&](List list, Column c, const forms::HitListeForm::BoxColumn& boxes) {
        for (std::size_t k = 0; k < boxes.size(); ++k) places[i++] = Place(list, c, int(k) + 1, boxes[k]);
    };
    column(List::AllTime, Column::Date, forms::TidBoxes);
    column(List::AllTime, Column::Name, forms::NavnBoxes);
    column(List::AllTime, Column::Score, forms::SumBoxes);
    places[i++] = Place(List::None, Column::Sound, 0, &forms::HitListeForm::Lyd);
    column(List::Today, Column::Name, forms::DagensNavnBoxes);
    column(List::Today, Column::Score, forms::DagensSumBoxes);
    places[i++] = Place(List::None, Column::ListDate, 0, &forms::HitListeForm::Datoen);
    return places;
}
inline constexpr std::array<Place, 52> Places = layOutPlaces();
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

// Every place has its box, and a list column's rows stand one after the other, row 1 first.
constexpr bool columnsInRowOrder() {
    for (std::size_t i = 0; i < Places.size(); ++i) {
        if (!Places[i].box) return false;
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
using DateReader = std::function<std::optional<platform::Date>(std::string_view)>;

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

// What the file's fields make: the record, each field in a place of its kind, and whether
// the file is damaged (a field lost, added, moved or cut short, or the record parted by a
// line end that may have moved a field), so that it is kept and told of before a save
// replaces it. The dates are in the form in use.
struct FileRecord {
    Record fields;
    bool damaged = false;
};
FileRecord recordFromFile(const platform::FieldFile& read, const DateReader& dates, const std::string& pattern,
                          platform::Date today);

// What a save writes when the file may have been saved by another game since this one
// last read or wrote it: the file as it is now (`onDisk`), with this game's own changes
// since then (`known` to `ours`) made in it. Entries this game made go in by the entry
// rule, entries it dropped (pushed off, reset, a new day) go out, and each list keeps its
// best ten. Today's list belongs to the later list date; the sound setting is this game's
// when it changed it, else the file's. After a reset (`reset`) every row of this game's is
// an entry made since, and every row it knew goes.
Record mergeRecords(const Record& known, const Record& ours, const Record& onDisk, const DateReader& dates,
                    bool reset = false);

// Every date of the record that reads as a day, written in the pattern in use, so that a
// list shows one form and the next save stores it. A text that both the pattern in use and
// the C library's short date write, each for another day, is read in the form the rest of
// the record is in; where nothing tells, a day after today is not taken, and then the
// pattern in use.
void inCurrentForm(Record& record, const std::string& pattern, platform::Date today);

}  // namespace highscores
