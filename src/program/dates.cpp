#include "program/dates.h"

#include "program/program.h"

namespace game {

std::string todayText(Program& program) {
    auto& services = program.services();
    return plat::formatDate(plat::toDate(services.now()), services.shortDatePattern());
}

std::string timeText(Program& program) {
    auto& services = program.services();
    return plat::formatTime(services.now(), services.timePattern(), services.dayHalves());
}

std::optional<plat::Date> dateIn(Program& program, std::string_view text) {
    const auto day = plat::parseDate(text, program.services().shortDatePattern());
    if (!day) return day;
    return nearToday(*day, text, plat::toDate(program.services().now()));
}

plat::Date readDate(Program& program, std::string_view text) {
    if (auto d = dateIn(program, text)) return *d;
    throw UnreadableDate(std::string(text));
}

}  // namespace game
