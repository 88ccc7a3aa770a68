#pragma once
// Dates as the game keeps them: the machine's short-date text of a day, read back into a
// day where two days are compared.
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/runtime.h"

namespace game {

class Program;

// A date text that cannot be read back as a day. During the main window's load it stops
// the game with one of the two date messages; anywhere else it is an ordinary run-time
// error.
class UnreadableDate : public plat::RuntimeError {
public:
    explicit UnreadableDate(const std::string& text)
        : plat::RuntimeError(plat::err::TypeMismatch, "Not a date: \"" + text + "\"") {}
};

// Today as the machine's short-date text.
std::string todayText(Program& program);

// The time of day as the machine's clock text, with seconds.
std::string timeText(Program& program);

// A short-date text read back as a day; throws UnreadableDate when it is none.
plat::Date readDate(Program& program, std::string_view text);

// A short-date text read back as a day; none when it is none.
std::optional<plat::Date> dateIn(Program& program, std::string_view text);

}  // namespace game
