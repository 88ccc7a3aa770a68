// Saving into a folder that other programs save into at the same time: the replace that
// puts its file only over the one it merged.
#include "safe_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <optional>
#include <vector>

#include "file_ops.h"
#include "runtime.h"

namespace fs = std::filesystem;

namespace plat {

using namespace fileops;

namespace {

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
    // The file at the name, held, or nothing when there is none. Only a regular file is
    // opened: opening a device or a pipe may block or do something.
    std::optional<Identity> pin(const fs::path& name, const fs::path& file) {
        const auto seen = identityAt(name, file);
        if (!seen || seen->type != S_IFREG) return seen;
        const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            // Replaced by a link since, or a file this user may not read: known by its name.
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
// and a round is lost only to a save that another program finished within it. A save
// that keeps losing them gives up after its time, rather than hold the window.
constexpr int MaxRounds = 50;
constexpr std::chrono::milliseconds SaveTime{500};

// Merges what stands at the name, looking again when it changed while it was read.
std::string mergeSteady(const fs::path& file, const fs::path& name, const MergeWith& merge,
                        std::optional<Identity>& seen, Pins& pins) {
    for (int look = 0; look < MaxRounds; ++look) {
        const auto before = pins.pin(name, file);
        if (before && before->type != S_IFREG) failToWrite(file, before->type == S_IFDIR ? EISDIR : EINVAL);
        std::string bytes;
        try {
            bytes = merge(before ? &name : nullptr);
        } catch (const RuntimeError&) {
            // Refused over a file that another save replaced while it was read: look again.
            if (identityAt(name, file) == before) throw;
            continue;
        }
        seen = identityAt(name, file);
        if (seen == before) return bytes;
    }
    failToWrite(file, EBUSY);
}

bool exchangeUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

void replaceShared(const fs::path& file, const MergeWith& merge) {
    const auto until = std::chrono::steady_clock::now() + SaveTime;
    const fs::path target = writeTarget(file);
    FolderLock lock(folderOf(target));
    std::optional<FileLock> fileLock;
    if (!lock.held()) fileLock.emplace(target, FolderLock::DefaultWait);

    Pins pins;
    std::optional<Identity> expected;
    std::string bytes = mergeSteady(file, target, merge, expected, pins);
    struct stat old {};
    const bool hadFile = expected && ::stat(target.c_str(), &old) == 0;
    // A file its owner made read-only stays as it is.
    if (hadFile && ::access(target.c_str(), W_OK) != 0) failToWrite(file, errno);

    int counter = 0;
    for (int round = 0;; ++round) {
        if (round == MaxRounds || (round > 0 && std::chrono::steady_clock::now() > until)) failToWrite(file, EBUSY);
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
            if (error == ENOENT && ::access(temp.name.c_str(), F_OK) == 0) {
                // The file went in the instant since the look.
                ::unlink(temp.name.c_str());
                bytes = mergeSteady(file, target, merge, expected, pins);
                continue;
            }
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

}  // namespace plat
