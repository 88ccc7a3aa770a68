// Files of quoted, comma-separated fields, and finding a file whose name was written in
// another case, as the platform the game was made for never told the two apart.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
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
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? char32_t(high[c - 0x80]) : char32_t(c));
    }
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

[[noreturn]] void failToWrite(const fs::path& file, int error) {
    throw RuntimeError(err::PathFileAccess, std::string(std::strerror(error)) + " (" + file.string() + ")");
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// Writes the bytes beside the file and renames them over it, so that a failure at any
// point leaves the old file as it was instead of an emptied one.
void replaceFile(const fs::path& file, std::string_view bytes) {
    fs::path target = file;
    std::error_code ec;
    if (fs::is_symlink(file, ec)) {
        // Replace what the link points at, not the link.
        if (fs::path resolved = fs::weakly_canonical(file, ec); !ec) target = resolved;
    }

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) failToWrite(file, EISDIR);
    // A file its owner made read-only stays as it is.
    if (exists && ::access(target.c_str(), W_OK) != 0) failToWrite(file, errno);

    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = dir / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                      std::to_string(attempt) + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 99)) failToWrite(file, errno);
    }

    int error = 0;
    if (exists) (void)::fchmod(fd, old.st_mode & 07777);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno ? errno : EIO;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        failToWrite(file, error);
    }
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
        if (equalIgnoringAsciiCase(entry, name) && (!found || entry < found->filename().string()))
            found = it->path();
    }
    return found ? *found : dir / name;
}

std::vector<std::string> splitFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (n == 0) return fields;
    for (;;) {
        while (i < n && isBlank(text[i])) ++i;
        std::string field;
        if (i < n && text[i] == '"') {
            // Inside quotes commas and line ends are text, and a doubled quote is one quote.
            for (++i; i < n; ++i) {
                if (text[i] != '"') {
                    field += text[i];
                } else if (i + 1 < n && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            // Whatever stands between the closing quote and the separator is not part of it.
            while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
        } else {
            const std::size_t start = i;
            while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
            std::string_view raw = text.substr(start, i - start);
            while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
            field = raw;
        }
        fields.push_back(std::move(field));
        if (i >= n) break;
        if (text[i] == ',') {
            ++i;  // a comma is always followed by a field, even an empty one at the end
            continue;
        }
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        ++i;
        if (i >= n) break;  // the line end of the last line starts no field
    }
    return fields;
}

std::optional<std::vector<std::string>> readFields(const fs::path& file, std::size_t count) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;

    std::string text = bytes.str();
    if (!isValidUtf8(text)) text = windows1252ToUtf8(text);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);

    std::vector<std::string> fields = splitFields(text);
    if (fields.size() > count) fields.resize(count);
    return fields;
}

void writeFieldsLine(const fs::path& file, const std::vector<std::string>& fields) {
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
    replaceFile(file, line);
}

}  // namespace plat
