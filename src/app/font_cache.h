#pragma once
// Fontconfig keeps a cache of the fonts it finds under the user's cache folder, and prints
// an error for each set of fonts it cannot cache there (two dozen lines on a read-only
// home). Where that folder cannot be written, its cache goes to a folder of the program's
// own in the temporary folder, for this run: the fonts are found all the same.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace app {

// Whether a folder can be written, or made where it is missing: the nearest folder of its
// path that is there can be written.
inline bool canWriteOrMake(std::filesystem::path folder) {
    std::error_code error;
    while (!folder.empty() && !std::filesystem::exists(folder, error)) {
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

class FontCache {
public:
    FontCache() {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        std::filesystem::path folder;
        if (cache && *cache)
            folder = cache;
        else if (home && *home)
            folder = std::filesystem::path(home) / ".cache";
        if (folder.empty() || canWriteOrMake(folder / "fontconfig")) return;
        std::error_code error;
        const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
        if (error) return;
        std::string pattern = (temporary / "plenta-fonts-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        own_ = pattern;
        ::setenv("XDG_CACHE_HOME", own_.c_str(), 1);
    }
    ~FontCache() {
        std::error_code ignored;
        if (!own_.empty()) std::filesystem::remove_all(own_, ignored);
    }
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

private:
    std::filesystem::path own_;
};

}  // namespace app
