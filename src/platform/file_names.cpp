// Finding a file whose name was written in another case, as the platform the game was made
// for never told the two apart.
#include "file_names.h"

#include <optional>

#include "text_encoding.h"

namespace fs = std::filesystem;

namespace platform {

fs::path resolveFile(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry == name) return it->path();
        // Of several names in other cases take the first in byte order, whatever order
        // the directory lists them in.
        if (text::equalIgnoringAsciiCase(entry, name) && (!found || entry < found->filename().string()))
            found = it->path();
    }
    return found ? *found : dir / name;
}

}  // namespace platform
