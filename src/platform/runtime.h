#pragma once
// The runtime library's services the game relies on: number texts, date texts,
// quoted-field files, run-time errors.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "safe_write.h"
#include "services.h"

namespace plat {

// A run-time error: unless a handler takes it, the dispatcher shows the platform's
// message for it and ends the program.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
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
// The short-date text of a day in the given strftime pattern ("%-d" and "%-m" write the
// day and the month without a leading zero).
std::string formatDate(const Date& d, const std::string& pattern);
// The time of day in the given strftime pattern.
std::string formatTime(const DateTime& t, const std::string& pattern);
// The ways a date text reads as a day: in the pattern in use, in the C library's short
// date of the LC_TIME locale (in which earlier versions of the game wrote their lists),
// and in the fixed forms ISO yyyy-mm-dd and the POSIX locale's short form. A reading
// is exact when the same pattern writes that day as the very same text. No pattern reads a
// year below 1000, so "12/12/26" is never the year 26; a two-digit year is one of 1969 to
// 2068.
struct DateReadings {
    std::optional<Date> current, library, fixed;
    bool currentExact = false, libraryExact = false;
    // Both forms write the text, each for another day.
    bool twoDays() const { return currentExact && libraryExact && current != library; }
    // The day read where nothing else tells: an exact reading in the pattern in use, then
    // in the C library's short date, then any reading in the pattern in use, in the C
    // library's short date, in the fixed forms.
    std::optional<Date> day() const;
};
DateReadings readingsOf(std::string_view text, const std::string& pattern);
// A date text read back where nothing tells which form it was written in: the day above.
// None when no form reads the whole text as a valid day.
std::optional<Date> parseDate(std::string_view text, const std::string& pattern);
// The C library's short-date pattern of the process's LC_TIME locale. Not numeric in
// every locale ("%d. %b %Y" in Norwegian): the game writes its dates in the desktop's
// pattern and only reads this one.
std::string localeShortDatePattern();

// Files in the current directory, looked up by name ignoring case: returns the existing
// entry whose name matches, else dir / name (where a new file will be created).
std::filesystem::path resolveFile(const std::filesystem::path& dir, const std::string& name);

// The most characters a text box takes from the player (the name boxes' limit): no text
// the game writes into a file of fields is longer, so a longer field is damage.
constexpr std::size_t MaxTextChars = 32767;

// The most a file of fields may hold to be read at all: far above the largest high-score
// file the game can write (52 fields of a full text box each, every character taking
// three bytes, come to about 5 MB), so that a file this large
// is not one of ours and is left alone instead of being read into memory.
constexpr std::size_t MaxFieldFileBytes = std::size_t(64) << 20;

// What came of reading a file of fields.
struct FieldFile {
    enum class Status {
        Read,
        NotReadable,  // missing, not a regular file (a folder, a device, a pipe) or unreadable
        TooLarge,     // more than MaxFieldFileBytes: not read, not touched
    };
    Status status = Status::Read;
    std::vector<std::string> fields;
    // How many of them stand on the first line (where more lines follow, not counting an
    // empty field between a comma and the line end): the writer puts a whole record on one.
    std::size_t firstLineFields = 0;
    // A closing quote with text behind it, a quote in an unquoted field, or a field longer
    // than MaxTextChars (cut to that length): a quote went missing, the fields after it
    // may have moved, or the file is not one the game wrote. The first field that shows it.
    bool damaged = false;
    std::size_t firstDamagedField = SIZE_MAX;
    // The file's bytes as read, to be kept beside it when its fields turn out damaged.
    std::string bytes;
};

// Sequential input of quoted, comma-separated fields: reads the first `count` fields of
// the file (across lines), possibly fewer. Each field that is not valid UTF-8 is read as
// Windows-1252; a letter cut off by the end of the file is dropped; a field is cut to
// MaxTextChars characters, so that what is built stays as small as what the game writes.
FieldFile readFields(const std::filesystem::path& file, std::size_t count);
// The same for bytes already in memory (the file reader's core, also run by the fuzzer).
FieldFile parseFields(std::string_view bytes, std::size_t count);
// One line of double-quoted, comma-separated texts ended by CR LF, a quote in a text
// doubled.
std::string fieldsLine(const std::vector<std::string>& fields);
// Sequential output: writes the fields as one line of double-quoted, comma-separated
// texts ended by CR LF, replacing the file atomically (through a symbolic link, the
// file it points at). Throws RuntimeError on failure, leaving any old file as it was.
void writeFieldsLine(const std::filesystem::path& file, const std::vector<std::string>& fields);
// Splits quoted, comma-separated fields, at most `count` of them, without decoding.
std::vector<std::string> splitFields(std::string_view text, std::size_t count = SIZE_MAX);

}  // namespace plat
