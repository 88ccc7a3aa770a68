// Files of quoted, comma-separated fields, and finding a file whose name was written in
// another case, as the platform the game was made for never told the two apart.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "runtime.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past the last one are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Files written by the game's earlier versions hold names in the Windows code page.
std::string windows1252ToUtf8(std::string_view bytes) {
    static constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? char32_t(high[c - 0x80]) : char32_t(c));
    }
    return out;
}

// The length of a UTF-8 sequence begun by this byte, 0 for a byte that begins none.
std::size_t utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

// A file cut short may end inside a letter: those last bytes are dropped rather than
// read as Windows-1252, which would turn the whole field into other letters.
std::string_view withoutCutOffLetter(std::string_view s) {
    for (std::size_t back = 1; back <= 3 && back <= s.size(); ++back) {
        const auto c = static_cast<unsigned char>(s[s.size() - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t need = utf8Length(c);
        if (need > back) s.remove_suffix(back);
        break;
    }
    return s;
}

// Cuts UTF-8 text to at most `letters` code points; says whether anything was cut.
bool cutToLetters(std::string& text, std::size_t letters) {
    if (text.size() <= letters) return false;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == letters) {
            text.resize(i);
            return true;
        }
    }
    return false;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The most bytes of one field that are kept: MaxTextChars letters of up to four bytes.
constexpr std::size_t MaxFieldBytes = MaxTextChars * 4;

// Adds a piece of a field up to MaxFieldBytes and notes when some of it is left out.
void appendCapped(std::string& field, std::string_view piece, bool& overlong) {
    const std::size_t room = MaxFieldBytes - std::min(field.size(), MaxFieldBytes);
    if (piece.size() > room) {
        overlong = true;
        piece = piece.substr(0, room);
    }
    field.append(piece);
}

// Splits the fields and notes the marks of a lost quote. Stops after `count` fields and
// keeps at most MaxFieldBytes of each, so that a huge file costs no more than the bytes
// it is made of, and builds no more than the game could have written.
std::vector<std::string> split(std::string_view text, std::size_t count, std::size_t& damagedAt,
                               std::size_t& firstLineFields) {
    std::vector<std::string> fields;
    const auto markDamaged = [&] { damagedAt = std::min(damagedAt, fields.size()); };
    firstLineFields = SIZE_MAX;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (n == 0 || count == 0) {
        firstLineFields = 0;
        return fields;
    }
    bool afterComma = false;
    for (;;) {
        while (i < n && isBlank(text[i])) ++i;
        std::string field;
        bool overlong = false;
        bool nothing = false;  // not even quotes: the field a comma before a line end makes
        if (i < n && text[i] == '"') {
            // Inside quotes commas and line ends are text, and a doubled quote is one quote.
            for (++i; i < n;) {
                const std::size_t quote = std::min(text.find('"', i), n);
                appendCapped(field, text.substr(i, quote - i), overlong);
                i = quote;
                if (i == n) break;
                if (i + 1 < n && text[i + 1] == '"') {
                    appendCapped(field, "\"", overlong);
                    i += 2;
                } else {
                    ++i;
                    break;
                }
            }
            // Whatever stands between the closing quote and the separator is not part of
            // it; the writer never puts anything there, so text there means the quote that
            // closed the field was meant to open the next one: the field lost its closing
            // quote and ran on over its comma into the next. Where that comma is, the two
            // are parted again.
            const std::size_t after = i;
            while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
            std::string_view rest = text.substr(after, i - after);
            while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
            while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
            if (!rest.empty()) {
                markDamaged();
                const std::size_t comma = field.rfind(',');
                if (comma != std::string::npos && fields.size() + 2 <= count) {
                    if (rest.ends_with('"')) rest.remove_suffix(1);
                    std::string next;
                    appendCapped(next, rest, overlong);
                    field.resize(comma);
                    fields.push_back(std::move(field));
                    field = std::move(next);
                }
            }
        } else {
            const std::size_t start = i;
            while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
            std::string_view raw = text.substr(start, i - start);
            while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
            // The writer quotes every field, so a quote here is one whose partner is lost:
            // at the end of the field, the one that opened it.
            if (raw.find('"') != std::string_view::npos) {
                markDamaged();
                if (raw.find('"') == raw.size() - 1) raw.remove_suffix(1);
            }
            appendCapped(field, raw, overlong);
            nothing = afterComma && start == i;
        }
        // A field longer than any text box holds was not written by the game.
        if (overlong) {
            markDamaged();
            field.erase(withoutCutOffLetter(field).size());
        }
        fields.push_back(std::move(field));
        if (i >= n || fields.size() == count) break;
        afterComma = text[i] == ',';
        if (afterComma) {
            ++i;  // a comma is always followed by a field, even an empty one at the end
            continue;
        }
        const std::size_t onLine = fields.size();
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        ++i;
        if (i >= n) break;  // the line end of the last line starts no field
        // A line that ends right after a comma was broken there: the empty field between
        // them belongs to no line's record.
        if (firstLineFields == SIZE_MAX) firstLineFields = onLine - (nothing ? 1 : 0);
    }
    firstLineFields = std::min(firstLineFields, fields.size());
    return fields;
}

// Reads the whole of a regular file of at most MaxFieldFileBytes. A pipe or a device is
// refused before it is read from: either could block or never end.
FieldFile::Status readBounded(const fs::path& file, std::string& bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FieldFile::Status::NotReadable;
    struct stat st {};
    FieldFile::Status status = FieldFile::Status::Read;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        status = FieldFile::Status::NotReadable;
    } else if (std::uintmax_t(st.st_size) > MaxFieldFileBytes) {
        status = FieldFile::Status::TooLarge;
    } else {
        // The size is only a hint: the file may grow or shrink while it is read.
        bytes.resize(std::size_t(st.st_size) + 1);
        std::size_t got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (bytes.size() > MaxFieldFileBytes) break;
                bytes.resize(std::min(bytes.size() * 2 + 4096, MaxFieldFileBytes + 1));
            }
            const ssize_t r = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                status = FieldFile::Status::NotReadable;
                break;
            }
            if (r == 0) break;
            got += std::size_t(r);
        }
        bytes.resize(got);
        if (status == FieldFile::Status::Read && got > MaxFieldFileBytes) status = FieldFile::Status::TooLarge;
    }
    ::close(fd);
    if (status != FieldFile::Status::Read) bytes.clear();
    return status;
}

}  // namespace

fs::path resolveFile(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry == name) return it->path();
        // Of several names in other cases take the first in byte order, whatever order
        // the directory lists them in.
        if (equalIgnoringAsciiCase(entry, name) && (!found || entry < found->filename().string())) found = it->path();
    }
    return found ? *found : dir / name;
}

std::vector<std::string> splitFields(std::string_view text, std::size_t count) {
    std::size_t damagedAt = SIZE_MAX, firstLine = 0;
    return split(text, count, damagedAt, firstLine);
}

FieldFile parseFields(std::string_view bytes, std::size_t count) {
    FieldFile result;
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    result.fields = split(withoutCutOffLetter(bytes), count, result.firstDamagedField, result.firstLineFields);
    // Decided field by field: one old-style name must not turn every other into mojibake.
    for (std::size_t k = 0; k < result.fields.size(); ++k) {
        auto& field = result.fields[k];
        bool cut = false;
        if (!isValidUtf8(field)) {
            // A byte of the old code page is one letter.
            if (field.size() > MaxTextChars) {
                field.resize(MaxTextChars);
                cut = true;
            }
            field = windows1252ToUtf8(field);
        }
        if (cutToLetters(field, MaxTextChars) || cut) result.firstDamagedField = std::min(result.firstDamagedField, k);
    }
    result.damaged = result.firstDamagedField != SIZE_MAX;
    return result;
}

FieldFile readFields(const fs::path& file, std::size_t count) {
    std::string bytes;
    const auto status = readBounded(file, bytes);
    if (status != FieldFile::Status::Read) {
        FieldFile refused;
        refused.status = status;
        return refused;
    }
    FieldFile result = parseFields(bytes, count);
    result.bytes = std::move(bytes);
    return result;
}

std::string fieldsLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k) line += ',';
        line += '"';
        for (char c : fields[k]) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    line += "\r\n";
    return line;
}

void writeFieldsLine(const fs::path& file, const std::vector<std::string>& fields) {
    const std::string line = fieldsLine(fields);
    replaceShared(file, [&](const fs::path*) { return line; });
}

}  // namespace plat
