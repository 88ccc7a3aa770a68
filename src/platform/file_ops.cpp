// What the safe write and the backups share: owned descriptors, the folder a save works
// in, its temporary files, errors, whole writes, links followed and renames that replace
// nothing.
#include "file_ops.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "text_encoding.h"

namespace fs = std::filesystem;

namespace platform::fileops {

[[noreturn]] void failToWrite(const fs::path& file, int error) { throw RuntimeError(faultOf(error), error, file); }

[[noreturn]] void failToWrite(const fs::path& file, FileFault fault, int error) {
    throw RuntimeError(fault, error, file);
}

Fd::Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        (void)close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Fd::~Fd() { (void)close(); }

int Fd::close() {
    if (fd_ < 0) return 0;
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
}

Folder::Folder(const fs::path& path, const fs::path& file)
    : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), file_(file) {
    if (!fd_) failToWrite(file, errno);
}

void Folder::sync() const { (void)::fsync(fd_.get()); }

TempFile::TempFile(TempFile&& other) noexcept
    : folder_(other.folder_), name_(std::exchange(other.name_, std::string())) {}

TempFile::~TempFile() {
    if (!name_.empty()) (void)::unlinkat(folder_->fd(), name_.c_str(), 0);
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        bytes.remove_prefix(std::size_t(n));
    }
    return 0;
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

std::string tempName(const std::string& target, int attempt, std::string_view suffix) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal
    // added to a temporary string.
    std::string name = ".";
    name += target;
    name += '.';
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(attempt);
    name += suffix;
    return name;
}

pid_t tempFileOwner(std::string_view entry, std::string_view fileName) {
    if (!entry.starts_with('.') || !(entry.ends_with(TempSuffix) || entry.ends_with(TakenOutSuffix))) return 0;
    entry.remove_prefix(1);
    entry.remove_suffix(TempSuffix.size());
    static_assert(TempSuffix.size() == TakenOutSuffix.size());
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
int renameNoReplace(int folder, const std::string& from, const std::string& to) {
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
        (void)::unlinkat(folder, from.c_str(), 0);
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // Neither (a file system without links): the name is checked, then taken.
    if (::faccessat(folder, to.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

}  // namespace platform::fileops
