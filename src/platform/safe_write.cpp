// Saving into a folder that other programs save into at the same time: the folder's lock,
// the replace that checks it puts its file over the one it merged, and backups.
#include "safe_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "runtime.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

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

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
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
    if (entry.size() <= fileName.size() + 1 || !equalIgnoringAsciiCase(entry.substr(0, fileName.size()), fileName) ||
        entry[fileName.size()] != '.')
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

// Which file stands at a name, and as it was when seen: a save replaces the file by
// another (a new inode), and a program that writes in place changes its size or time.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    mode_t type = 0;
    bool operator==(const Identity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && type == o.type;
    }
};

Identity identityOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_mode & S_IFMT};
}

// The file at the name, or nothing when there is none.
std::optional<Identity> identityAt(const fs::path& name, const fs::path& file) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) == 0) return identityOf(st);
    if (errno == ENOENT) return std::nullopt;
    failToWrite(file, errno);
}

// Files held open while a save compares against them. A file another save has removed
// frees its inode number for the next new file, which may then have the same size and,
// within the clock's grain, the same time: held open, the inode is never given again, so
// two files that compare equal are one.
class Pins {
public:
    Pins() = default;
    Pins(const Pins&) = delete;
    Pins& operator=(const Pins&) = delete;
    ~Pins() {
        for (int fd : fds_) ::close(fd);
    }
    // The file at the name, held, or nothing when there is none.
    std::optional<Identity> pin(const fs::path& name, const fs::path& file) {
        const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            // A link or a file this user may not read: known by its name alone.
            if (errno == ELOOP || errno == EACCES) return identityAt(name, file);
            if (errno == ENOENT) return std::nullopt;
            failToWrite(file, errno);
        }
        fds_.push_back(fd);
        struct stat st {};
        if (::fstat(fd, &st) != 0) failToWrite(file, errno);
        return identityOf(st);
    }

private:
    std::vector<int> fds_;
};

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

// A temporary file beside the target holding the bytes, as the old file was owned and
// moded where there was one.
struct Written {
    fs::path name;
    Identity identity;
};
Written writeTemp(const fs::path& file, const fs::path& target, std::string_view bytes, const struct stat* like,
                  int& counter, Pins& pins) {
    Written w;
    int fd = -1;
    while (fd < 0) {
        w.name = tempName(target, counter++);
        fd = ::open(w.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || counter > 1000)) failToWrite(file, errno);
    }
    if (like) {
        // Root saving in a player's folder must leave the player's file the player's; a
        // player sharing a group keeps at least the group.
        if (::fchown(fd, like->st_uid, like->st_gid) != 0) (void)::fchown(fd, uid_t(-1), like->st_gid);
        (void)::fchmod(fd, like->st_mode & 07777);
    }
    int error = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno ? errno : EIO;
    if (::close(fd) != 0 && !error) error = errno;
    std::optional<Identity> written;
    if (!error) {
        written = pins.pin(w.name, file);
        if (!written) error = ENOENT;
    }
    if (error) {
        ::unlink(w.name.c_str());
        failToWrite(file, error);
    }
    w.identity = *written;
    return w;
}

// Rounds of merging another program's save before giving up: each takes milliseconds,
// and a round is lost only to a save that another program finished within it.
constexpr int MaxRounds = 50;

// Merges what stands at the name, looking again when it changed while it was read.
std::string mergeSteady(const fs::path& file, const fs::path& name, const MergeWith& merge,
                        std::optional<Identity>& seen, Pins& pins) {
    for (int look = 0; look < MaxRounds; ++look) {
        const auto before = pins.pin(name, file);
        if (before && before->type != S_IFREG) failToWrite(file, before->type == S_IFDIR ? EISDIR : EINVAL);
        std::string bytes = merge(before ? &name : nullptr);
        seen = identityAt(name, file);
        if (seen == before) return bytes;
    }
    failToWrite(file, EBUSY);
}

bool exchangeUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds wait) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

void replaceShared(const fs::path& file, const MergeWith& merge) {
    const fs::path target = writeTarget(file);
    FolderLock lock(folderOf(target));

    Pins pins;
    std::optional<Identity> expected;
    std::string bytes = mergeSteady(file, target, merge, expected, pins);
    struct stat old {};
    const bool hadFile = expected && ::stat(target.c_str(), &old) == 0;
    // A file its owner made read-only stays as it is.
    if (hadFile && ::access(target.c_str(), W_OK) != 0) failToWrite(file, errno);

    int counter = 0;
    for (int round = 0;; ++round) {
        if (round == MaxRounds) failToWrite(file, EBUSY);
        const Written temp = writeTemp(file, target, bytes, hadFile ? &old : nullptr, counter, pins);
        const auto giveUp = [&](int error) {
            ::unlink(temp.name.c_str());
            failToWrite(file, error);
        };
        if (!expected) {
            const int error = renameNoReplace(temp.name, target);
            if (error == 0) break;
            if (error != EEXIST) giveUp(error);
            ::unlink(temp.name.c_str());
            // Another program's first save came first.
            bytes = mergeSteady(file, target, merge, expected, pins);
            continue;
        }
        // Another program saved since the file was merged: merge again with its save.
        if (identityAt(target, file) != expected) {
            ::unlink(temp.name.c_str());
            bytes = mergeSteady(file, target, merge, expected, pins);
            continue;
        }
        // The two swap at once, so the file taken out of the way is exactly the one that
        // stood there: the one merged, unless another save came in the instant since the
        // look. That one is swapped back at once and merged in the next round.
        if (::renameat2(AT_FDCWD, temp.name.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
            const int error = errno;
            if (!exchangeUnsupported(error)) giveUp(error);
            // A file system that cannot swap: the look just before is all there is.
            if (::rename(temp.name.c_str(), target.c_str()) != 0) giveUp(errno);
            break;
        }
        if (identityAt(temp.name, file) == expected) {
            ::unlink(temp.name.c_str());
            break;
        }
        if (::renameat2(AT_FDCWD, temp.name.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
            // Theirs cannot go back: it is kept beside the file rather than lost.
            moveToBackup(file, temp.name);
        } else if (identityAt(temp.name, file) == temp.identity) {
            ::unlink(temp.name.c_str());
        } else {
            // A third save came between the two swaps and now stands aside: kept.
            moveToBackup(file, temp.name);
        }
        bytes = mergeSteady(file, target, merge, expected, pins);
    }
    syncFolder(folderOf(target));
    // Earlier versions locked a file beside this one and left it there, empty.
    fs::path oldLock = target;
    oldLock += ".lock";
    struct stat lockFile {};
    if (::lstat(oldLock.c_str(), &lockFile) == 0 && S_ISREG(lockFile.st_mode) && lockFile.st_size == 0)
        ::unlink(oldLock.c_str());
}

namespace {

// Whether a regular file holds these bytes and nothing else. Compared piece by piece, so
// that a large backup is never held in memory beside the file it copies.
bool holdsExactly(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::uintmax_t(st.st_size) == bytes.size();
    std::string piece(std::size_t(1) << 20, '\0');
    while (same) {
        const ssize_t r = ::read(fd, piece.data(), piece.size());
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            same = r == 0 && bytes.empty();
            break;
        }
        same = bytes.substr(0, std::size_t(r)) == std::string_view(piece.data(), std::size_t(r));
        bytes.remove_prefix(std::min(bytes.size(), std::size_t(r)));
    }
    ::close(fd);
    return same;
}

fs::path backupName(const fs::path& file, int k) {
    fs::path backup = file;
    backup += k == 1 ? std::string(".bak") : ".bak" + std::to_string(k);
    return backup;
}

constexpr int MaxBackups = 999;

}  // namespace

fs::path keepBackup(const fs::path& file, std::string_view bytes, bool* alreadyKept) {
    if (alreadyKept) *alreadyKept = false;
    for (int k = 1; k <= MaxBackups; ++k) {
        const fs::path backup = backupName(file, k);
        const int fd = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Taken at once: looking into an existing backup sets errno again, and a backup the
        // player cannot read (another user's, a dangling link) only means the next name.
        const int openError = fd < 0 ? errno : 0;
        if (openError == EEXIST) {
            // A file left damaged is met again at the next start: its copy is kept once.
            if (holdsExactly(backup, bytes)) {
                if (alreadyKept) *alreadyKept = true;
                return backup;
            }
            continue;
        }
        if (fd < 0) failToWrite(backup, openError);
        int error = 0;
        if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno ? errno : EIO;
        if (::close(fd) != 0 && !error) error = errno;
        if (error) {
            ::unlink(backup.c_str());
            failToWrite(backup, error);
        }
        syncFolder(folderOf(backup));
        return backup;
    }
    failToWrite(backupName(file, 1), EEXIST);
}

fs::path moveToBackup(const fs::path& file, const fs::path& from) {
    for (int k = 1; k <= MaxBackups; ++k) {
        const fs::path backup = backupName(file, k);
        const int error = renameNoReplace(from, backup);
        if (error == 0) {
            syncFolder(folderOf(backup));
            return backup;
        }
        if (error != EEXIST) failToWrite(backup, error);
    }
    failToWrite(backupName(file, 1), EEXIST);
}

void removeStaleTempFiles(const fs::path& file) {
    std::error_code ec;
    fs::path target;
    try {
        target = writeTarget(file);
    } catch (const RuntimeError&) {
        return;  // a link loop: the save will tell of it
    }
    const std::string name = target.filename().string();
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = tempFileOwner(it->path().filename().string(), name);
        // A game still running may be in the middle of its own save.
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

}  // namespace plat
