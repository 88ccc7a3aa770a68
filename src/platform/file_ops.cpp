// What the safe write and the backups share: errors, whole writes, links followed,
// temporary names and renames that replace nothing.
#include "file_ops.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "runtime.h"
#include "text_encoding.h"

namespace fs = std::filesystem;

namespace plat::fileops {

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

// Where a write of the file goes: through symbolic links to the file they point at,
// whether or not that file exists yet, so that a player's link stays a link.
fs::path writeTarget(const fs::path& file) {
    fs::path target = file;
    std::error_code ec;
    for (int hops = 0; fs::is_symlink(target, ec); ++hops) {
        if (hops == 40) failToWrite(file, ELOOP);
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) failToWrite(file, ec.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The rename is only lasting once the folder that holds the name is on disk as well.
// The file is already in place when this runs, so a folder that cannot be synced (some
// file systems refuse) does not make the save a failure.
void syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

constexpr std::string_view TempSuffix = ".tmp";

fs::path tempName(const fs::path& target, int attempt) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal
    // added to a temporary string.
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(attempt);
    name += TempSuffix;
    return folderOf(target) / name;
}

// The process id in a temporary file's name of the given file (any case), or 0 when the
// name is not one of ours.
pid_t tempFileOwner(std::string_view entry, std::string_view fileName) {
    if (!entry.starts_with('.') || !entry.ends_with(TempSuffix)) return 0;
    entry.remove_prefix(1);
    entry.remove_suffix(TempSuffix.size());
    if (entry.size() <= fileName.size() + 1 ||
        !text::equalIgnoringAsciiCase(entry.substr(0, fileName.size()), fileName) || entry[fileName.size()] != '.')
        return 0;
    entry.remove_prefix(fileName.size() + 1);
    const auto dash = entry.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == entry.size() || dash > 9) return 0;
    const auto digits = [](std::string_view d) {
        return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(entry.substr(0, dash)) || !digits(entry.substr(dash + 1))) return 0;
    return pid_t(std::stol(std::string(entry.substr(0, dash))));
}

// Names a file where no file is yet; EEXIST when one is. Where the file system cannot
// rename without replacing, a hard link does the same.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // Neither (a file system without links): the name is checked, then taken.
    if (::access(to.c_str(), F_OK) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace plat::fileops
