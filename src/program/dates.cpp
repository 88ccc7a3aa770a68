/*
 * Joins the program's services to the platform's date functions. It gives today and the time of
 * day as text in the machine's patterns, and reads a short-date text back as a day, with a
 * two-digit year moved near today.
 */
#include "program/dates.h"

#include "program/program.h"

namespace program {

std::string todayText(Program& program) {
    auto& services = program.services();
    return platform::formatDate(platform::toDate(services.now()), services.shortDatePattern());
}

std::string timeText(Program& program) {
    auto& services = program.services();
    return platform::formatTime(services.now(), services.timePattern(), services.dayHalves());
}

std::optional<platform::Date> dateIn(Program& program, std::string_view text) {
    const auto day = platform::parseDate(text, program.services().shortDatePattern());
    // An unreadable text is returned as none, unchanged.
    if (!day) return day;
    return nearToday(*day, text, platform::toDate(program.services().now()));
}

platform::Date readDate(Program& program, std::string_view text) {
    if (auto d = dateIn(program, text)) return *d;
    // The exception carries the text that failed, so the error names it.
    throw UnreadableDate(std::string(text));
}

}  // namespace program
