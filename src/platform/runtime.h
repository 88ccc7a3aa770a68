#pragma once
// The runtime library's services the game relies on: number texts, date texts,
// quoted-field files, run-time errors.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "services.h"

namespace plat {

// A run-time error: unless a handler takes it, the dispatcher shows the platform's
// message for it and ends the program.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

namespace err {
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int InputPastEnd = 62;
constexpr int PathFileAccess = 75;
constexpr int InvalidPicture = 481;
}  // namespace err

// The lenient conversion: the leading number of the text (after blanks), or 0.
// "", "-", "0 " and "abc" read 0; "+3" reads 3; "12abc" reads 12.
double Val(std::string_view text);
// The number test: a decimal number with an optional sign and blanks around it.
// "" and "-" fail, "0 " and " +3 " pass.
bool IsNumeric(std::string_view text);
// The strict conversion: the number of a text that passes IsNumeric, else a
// run-time error (type mismatch).
double CDbl(std::string_view text);
// The shortest decimal form of a number: 3 -> "3", -4 -> "-4", 2.5 -> "2.5".
std::string Str(double value);

struct Date {
    int year = 0, month = 0, day = 0;
    friend auto operator<=>(const Date&, const Date&) = default;
};
Date toDate(const DateTime& t);
// The short-date text of a day in the given strftime pattern.
std::string formatDate(const Date& d, const std::string& pattern);
// Reads a date text back: the given pattern first, then ISO yyyy-mm-dd, then the POSIX
// locale's short form; nullopt when none reads the whole text as a valid day.
std::optional<Date> parseDate(std::string_view text, const std::string& pattern);
// The short-date pattern of the process's LC_TIME locale.
std::string localeShortDatePattern();

// Files in the current directory, looked up by name ignoring case: returns the existing
// entry whose name matches, else dir / name (where a new file will be created).
std::filesystem::path resolveFile(const std::filesystem::path& dir, const std::string& name);

// Sequential input of quoted, comma-separated fields: reads the first `count` fields of
// the file (across lines); returns what it found (possibly fewer). Bytes that are not
// valid UTF-8 are read as Windows-1252. nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> readFields(const std::filesystem::path& file, std::size_t count);
// Sequential output: writes the fields as one line of double-quoted, comma-separated
// texts ended by CR LF, replacing the file atomically. Throws RuntimeError on failure,
// leaving any old file as it was.
void writeFieldsLine(const std::filesystem::path& file, const std::vector<std::string>& fields);
// Splits one line of quoted, comma-separated fields (helper of readFields, exposed for tests).
std::vector<std::string> splitFields(std::string_view text);

}  // namespace plat
