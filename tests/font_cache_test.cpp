// Where fontconfig's cache goes, by what the user may write: the home's own cache folder
// when it can be written or made, else a folder of the game's own for the run, gone at
// its end. Run as another user than root where the tests run as root, since root may
// write into any folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/font_cache.h"
#include "support/child_process.h"

using testing_support::otherUser;
using testing_support::runInChild;

namespace {

namespace fs = std::filesystem;

TEST(FontCache, GoesToAFolderOfItsOwnOnlyWhereTheUsersCannotBeWritten) {
    const bool root = ::geteuid() == 0;
    const auto as = root ? otherUser() : std::nullopt;
    if (root && !as) GTEST_SKIP() << "no other user to run as, and root writes anywhere";
    // Under /tmp, which every user reaches, whatever TMPDIR is.
    char pattern[] = "/tmp/plenta-font-cache-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path top = pattern;
    const fs::path readOnlyHome = top / "read-only", writableCacheHome = top / "writable-cache",
                   homeWithoutCache = top / "home", temporary = top / "tmp";
    fs::create_directories(readOnlyHome);
    fs::create_directories(writableCacheHome / ".cache" / "fontconfig");
    fs::create_directories(homeWithoutCache);
    fs::create_directories(temporary);
    for (const fs::path& p : {top, readOnlyHome, writableCacheHome})
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    for (const fs::path& p : {writableCacheHome / ".cache" / "fontconfig", homeWithoutCache, temporary})
        fs::permissions(p, fs::perms::all);
    if (!root) fs::permissions(readOnlyHome, fs::perms::owner_read | fs::perms::owner_exec);

    struct Case {
        const char* what;
        fs::path home;
        const char* cache;  // XDG_CACHE_HOME, or none
        bool moved;
    };
    const Case cases[] = {
        {"a read-only home", readOnlyHome, nullptr, true},
        {"a read-only home whose cache folder can be written", writableCacheHome, nullptr, false},
        {"a home whose cache folder can be made", homeWithoutCache, nullptr, false},
        {"XDG_CACHE_HOME that cannot be written", homeWithoutCache, "read-only", true},
        {"XDG_CACHE_HOME that can be made", readOnlyHome, "home/cache", false},
        {"no home at all", fs::path(), nullptr, false},
    };
    for (const Case& c : cases) {
        const std::string failure = runInChild(
            [&]() -> std::string {
                c.home.empty() ? ::unsetenv("HOME") : ::setenv("HOME", c.home.c_str(), 1);
                c.cache ? ::setenv("XDG_CACHE_HOME", (top / c.cache).c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
                ::setenv("TMPDIR", temporary.c_str(), 1);
                const std::string before = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
                fs::path own;
                {
                    const app::FontCache cache;
                    const std::string now = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
                    if (!c.moved) return now == before ? "" : "moved to " + now;
                    own = now;
                    if (own.parent_path() != temporary) return "not moved to the temporary folder: " + now;
                    if (::access(own.c_str(), W_OK) != 0) return "moved to a folder it cannot write: " + now;
                }
                return fs::exists(own) ? "its folder is left behind" : "";
            },
            as);
        EXPECT_EQ(failure, "") << c.what;
    }
    fs::remove_all(top);
}

}  // namespace
