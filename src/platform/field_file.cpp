// Files of quoted, comma-separated fields: read within a size given, each field decoded on
// its own; written as one line put in place whole.
#include "field_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

#include "field_split.h"
#include "safe_write.h"
#include "text_encoding.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Reads the whole of a regular file of at most `maxBytes`. A pipe or a device is refused
// before it is read from: either could block or never end.
FieldFile::Status readBounded(const fs::path& file, std::size_t maxBytes, std::string& bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FieldFile::Status::NotReadable;
    struct stat st {};
    FieldFile::Status status = FieldFile::Status::Read;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        status = FieldFile::Status::NotReadable;
    } else if (std::uintmax_t(st.st_size) > maxBytes) {
        status = FieldFile::Status::TooLarge;
    } else {
        // The size is only a hint: the file may grow or shrink while it is read. A byte
        // past the most is asked for, so that a file grown past it shows it.
        const std::size_t past = std::min(maxBytes, SIZE_MAX - 1) + 1;
        bytes.resize(std::size_t(st.st_size) + 1);
        std::size_t got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (bytes.size() > maxBytes) break;
                bytes.resize(std::min(bytes.size() * 2 + 4096, past));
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
        if (status == FieldFile::Status::Read && got > maxBytes) status = FieldFile::Status::TooLarge;
    }
    ::close(fd);
    if (status != FieldFile::Status::Read) bytes.clear();
    return status;
}

// Decided field by field: one old-style name must not turn every other into mojibake.
// Notes a field cut to MaxTextChars letters as damage.
void decodeEach(FieldFile& read) {
    for (std::size_t k = 0; k < read.fields.size(); ++k) {
        auto& field = read.fields[k];
        bool cut = false;
        if (!text::isValidUtf8(field)) {
            // A byte of the old code page is one letter.
            if (field.size() > MaxTextChars) {
                field.resize(MaxTextChars);
                cut = true;
            }
            field = text::windows1252ToUtf8(field);
        }
        if (text::cutToLetters(field, MaxTextChars) || cut)
            read.firstDamagedField = std::min(read.firstDamagedField, k);
    }
}

}  // namespace

std::vector<std::string> splitFields(std::string_view text, std::size_t count) {
    return splitQuoted(text, count).fields;
}

FieldFile parseFields(std::string_view bytes, std::size_t count) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    FieldFile result = splitQuoted(text::withoutCutOffLetter(bytes), count);
    decodeEach(result);
    result.damaged = result.firstDamagedField != SIZE_MAX;
    return result;
}

FieldFile readFields(const fs::path& file, std::size_t count, std::size_t maxBytes) {
    std::string bytes;
    const auto status = readBounded(file, maxBytes, bytes);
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

}  // namespace platform
