// libFuzzer target for the placing of a high-score file's fields: whatever bytes the file
// holds, the record the game places from them, once saved, is read at the next start
// silently (no damage told, no copy kept) and placed exactly as it was saved. The first
// byte picks the short-date form in use.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "highscores/record.h"
#include "platform/runtime.h"
#include "program/dates.h"

namespace {

constexpr const char* Patterns[] = {"%d.%m.%Y", "%m/%d/%y", "%Y-%m-%d", "%d/%m/%y"};
constexpr platform::Date Today{2026, 12, 12};

highscores::FileRecord readBack(std::string_view bytes, const std::string& pattern) {
    // As the game reads a date: a short year in the century nearest today.
    const highscores::DateReader dates = [&pattern](std::string_view text) -> std::optional<platform::Date> {
        const auto day = platform::parseDate(text, pattern);
        if (!day) return day;
        return program::nearToday(*day, text, Today);
    };
    return highscores::recordFromFile(platform::parseFields(bytes, 2 * highscores::FieldCount), dates, pattern, Today);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string pattern = Patterns[data[0] % std::size(Patterns)];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    highscores::FileRecord first = readBack(bytes, pattern);
    // The load gives a list without a date today's.
    auto& listDate = first.fields[highscores::ListDatePlace];
    if (listDate.empty()) listDate = platform::formatDate(Today, pattern);
    const highscores::FileRecord next = readBack(platform::fieldsLine(first.fields), pattern);
    if (next.damaged || next.fields != first.fields) std::abort();
    return 0;
}
