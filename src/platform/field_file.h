#pragma once
// Files of quoted, comma-separated fields: read whatever they hold, as far as it can be
// read, and written in one piece.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The most characters a text box takes from the player (the name boxes' limit): no text
// the game writes into a file of fields is longer, so a longer field is damage.
constexpr std::size_t MaxTextChars = 32767;

// Where a line of fields ended with more text after it: after how many of the fields read,
// and whether right after a comma (blanks aside), so that the last of them is the empty
// field that comma made, or right after a field's closing quote: a line end at either
// parts no field in two.
struct LineBreak {
    std::size_t afterFields = 0;
    bool afterComma = false;
    bool afterQuotedField = false;
    friend bool operator==(const LineBreak&, const LineBreak&) = default;
};

// What came of reading a file of fields.
struct FieldFile {
    enum class Status {
        Read,
        NotReadable,  // missing, not a regular file (a folder, a device, a pipe) or unreadable
        TooLarge,     // larger than the reader was told to read: not read, not touched
    };
    Status status = Status::Read;
    std::vector<std::string> fields;
    // The line ends among the fields read, in order. The line end that ends the file is
    // none.
    std::vector<LineBreak> lineBreaks;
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
// A file of more than `maxBytes` is not read at all, so that one far larger than any the
// caller writes is left alone instead of being read into memory.
FieldFile readFields(const std::filesystem::path& file, std::size_t count, std::size_t maxBytes);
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

}  // namespace platform
