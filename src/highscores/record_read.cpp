#include <algorithm>

#include "highscores/record.h"

namespace highscores {

namespace {

// The record's fields across the lines it stands on. A record stands on one line, and
// whatever follows it there or below is no part of it; a line that ends before the 52nd
// field, with more below, broke the record, and its rest is below. A file that simply
// ends early was cut short.
struct RecordLines {
    std::vector<std::string> fields;
    std::size_t end = 0;  // past the record's last field, counted as read
    bool broken = false;
    // Each line end in the record fell between two fields: after a comma (whose empty
    // field belongs to no line) or after a closing quote. One inside a field written
    // without quotes may have parted it in two.
    bool betweenFields = true;
};

RecordLines linesOf(const platform::FieldFile& read) {
    RecordLines lines;
    std::size_t next = 0;
    const auto take = [&](std::size_t to) {
        const std::size_t before = lines.fields.size();
        lines.fields.insert(lines.fields.end(), read.fields.begin() + std::ptrdiff_t(next),
                            read.fields.begin() + std::ptrdiff_t(to));
        lines.end = before < FieldCount ? std::min(to, next + FieldCount - before) : lines.end;
    };
    for (const platform::LineBreak& lineEnd : read.lineBreaks) {
        take(lineEnd.afterFields - (lineEnd.afterComma ? 1 : 0));
        next = lineEnd.afterFields;
        if (lines.fields.size() >= FieldCount) return lines;
        lines.broken = true;
        lines.betweenFields = lines.betweenFields && (lineEnd.afterComma || lineEnd.afterQuotedField);
    }
    take(read.fields.size());
    return lines;
}

}  // namespace

FileRecord recordFromFile(const platform::FieldFile& read, const DateReader& dates, const std::string& pattern,
                          platform::Date today) {
    const RecordLines lines = linesOf(read);
    PlacedRecord placed = placeByKind(lines.fields, dates);
    // A record whose lines end only between fields reads as the one line it would be;
    // where it does not stand as read that way, every field read is weighed as before.
    bool damaged = read.firstDamagedField < lines.end || placed.moved;
    if (lines.broken && (damaged || !lines.betweenFields)) {
        placed = placeByKind(read.fields, dates);
        damaged = true;
    }
    FileRecord record{std::move(placed.fields), damaged};
    // A list date that does not read after damage is the damage, not a changed date
    // format: the list takes today's date rather than stopping the game at every start
    // over a file it could mend.
    if (record.damaged && !dates(record.fields[ListDatePlace])) record.fields[ListDatePlace].clear();
    inCurrentForm(record.fields, pattern, today);
    return record;
}

}  // namespace highscores
