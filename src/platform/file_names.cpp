// Finding a file whose name was written in another case, as the platform the game was made
// for never told the two apart.
#include "file_names.h"

#include <algorithm>
#include <optional>

namespace fs = std::filesystem;

namespace plat {

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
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

}  // namespace plat
