#pragma once
// Today's list belongs to one day, the list date of the high-score window.

namespace program {
class Program;
}

namespace game {

// Empties today's list when today is a later day than the list date; returns whether it
// did. Both days are read the same way, today through its own short-date text first; a
// date that cannot be read raises UnreadableDate. The list date itself is left alone.
bool clearTodayListOnNewDay(program::Program& program);

}  // namespace game
