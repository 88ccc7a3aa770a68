// Saving into a folder that other programs save into at the same time: the replace that
// puts its file only over the one it merged.
#include "safe_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>

#include "backups.h"
#include "errors.h"
#include "file_ops.h"
#include "locks.h"

namespace fs = std::filesystem;

namespace platform {

using namespace fileops;

int exchangeNames(int folder, const std::string& a, const std::string& b) {
    return ::renameat2(folder, a.c_str(), folder, b.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

namespace {

using Clock = std::chrono::steady_clock;

// A save gives up after this rather than hold the window: the lock's wait, the merges and
// the rounds lost to other programs' saves all count.
constexpr std::chrono::milliseconds SaveTime{500};

// What one save works with, and the time it has.
struct Save {
    const fs::path& file;  // as the player knows it, for what is told
    const MergeWith& merge;
    const ExchangeNames& exchange;
    const std::function<void()>& written;
    Clock::time_point until;
    Folder folder;
    std::string name;  // of the file the links lead to, in the folder
    fs::path target;
    int attempts = 0;

    std::string nextName(std::string_view suffix) { return tempName(name, attempts++, suffix); }
    void checkTime() const {
        if (Clock::now() > until) failToWrite(file, FileFault::KeptChanging, EBUSY);
    }
};

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What a save written in place changes, whatever it puts back: the change time cannot be.
bool sameState(const struct stat& a, const struct stat& b) {
    return sameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The bytes of a file in one number, so that what is taken out of the way can be told
// from the file merged though a save wrote it in place and put back its size and times.
std::optional<std::uint64_t> fingerprint(int fd) {
    std::uint64_t hash = 14695981039346656037ull;
    std::string piece(std::size_t(1) << 16, '\0');
    for (off_t at = 0;;) {
        const ssize_t r = ::pread(fd, piece.data(), piece.size(), at);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return std::nullopt;
        if (r == 0) return hash;
        for (ssize_t i = 0; i < r; ++i)
            hash = (hash ^ static_cast<unsigned char>(piece[std::size_t(i)])) * 1099511628211ull;
        at += r;
    }
}

// The regular file that stood at the name when it was merged, held open: a file another
// save removed frees its inode number for the next new file, but not while it is held.
struct Standing {
    Fd held;
    struct stat seen {};
    std::uint64_t print = 0;
};

// The file at the name, held, or nothing when there is none. A folder, a device or a pipe
// stays as it is: opening a device or a pipe may block or do something.
std::optional<Standing> standingAt(Save& s) {
    for (;; s.checkTime()) {
        struct stat st {};
        if (::fstatat(s.folder.fd(), s.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return std::nullopt;
            failToWrite(s.file, errno);
        }
        if (S_ISDIR(st.st_mode)) failToWrite(s.file, FileFault::IsFolder, EISDIR);
        if (!S_ISREG(st.st_mode)) failToWrite(s.file, FileFault::NotAFile, EINVAL);
        Standing found{
            Fd(::openat(s.folder.fd(), s.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))};
        if (!found.held) {
            // Replaced by something else in between: looked at again.
            if (errno == ENOENT || errno == ELOOP) continue;
            failToWrite(s.file, errno);
        }
        if (::fstat(found.held.get(), &found.seen) != 0) failToWrite(s.file, errno);
        if (S_ISREG(found.seen.st_mode)) return found;
    }
}

// Whether the file at the name is not the one seen there (or none was, and one is now).
bool changedSince(const Save& s, const Standing* found) {
    struct stat now {};
    if (::fstatat(s.folder.fd(), s.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return found;
    return !found || !sameState(now, found->seen);
}
bool changedSince(const Save& s, const Standing& found) { return changedSince(s, &found); }

// The bytes to put in place, and what they were merged with.
struct Merged {
    std::optional<Standing> found;
    std::string bytes;
};

// Merges what stands at the name, and takes its fingerprint once merged. A file another
// save wrote or replaced meanwhile is merged again, also where the merge refused it.
Merged mergeWhatStands(Save& s) {
    for (;; s.checkTime()) {
        Merged m{standingAt(s), {}};
        try {
            m.bytes = s.merge(m.found ? &s.target : nullptr);
        } catch (const RuntimeError&) {
            if (!changedSince(s, m.found ? &*m.found : nullptr)) throw;
            continue;
        }
        if (!m.found) return m;
        const auto print = fingerprint(m.found->held.get());
        if (!print) failToWrite(s.file, errno);
        m.found->print = *print;
        struct stat after {};
        if (::fstat(m.found->held.get(), &after) != 0) failToWrite(s.file, errno);
        if (sameState(after, m.found->seen)) return m;
    }
}

// The new file beside the target, owned and moded as the file it replaces.
struct Written {
    TempFile file;
    struct stat st {};
};
Written writeTemp(Save& s, std::string_view bytes, const struct stat* like) {
    Fd fd;
    std::string name;
    do {
        name = s.nextName(TempSuffix);
        fd = Fd(::openat(s.folder.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    } while (!fd && errno == EEXIST && s.attempts < 1000);
    if (!fd) failToWrite(s.file, errno);
    Written w{TempFile(s.folder, name)};
    if (like) {
        // Root saving in a player's folder must leave the player's file the player's; a
        // player sharing a group keeps at least the group.
        if (::fchown(fd.get(), like->st_uid, like->st_gid) != 0) (void)::fchown(fd.get(), uid_t(-1), like->st_gid);
        (void)::fchmod(fd.get(), like->st_mode & 07777);
    }
    int error = writeAll(fd.get(), bytes);
    if (!error && (::fsync(fd.get()) != 0 || ::fstat(fd.get(), &w.st) != 0)) error = errno;
    if (const int closed = fd.close(); !error) error = closed;
    if (error) failToWrite(s.file, error);
    return w;
}

// Whether the file at `name` is the one merged: its inode, held since, with its bytes.
bool isMerged(const Save& s, const std::string& name, const Standing& merged) {
    struct stat st {};
    if (::fstatat(s.folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(st, merged.seen))
        return false;
    const auto print = fingerprint(merged.held.get());
    return print && *print == merged.print;
}

bool isFile(const Save& s, const std::string& name, const struct stat& file) {
    struct stat st {};
    return ::fstatat(s.folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, file);
}

enum class Placed { Done, Again, CannotSwap };

// Another program's save, taken out of the way, goes back in its place to be merged in the
// next round; where a file has come there meanwhile, it is kept beside it rather than lost.
void putBack(Save& s, TempFile& takenOut) {
    const std::string name = takenOut.name();
    // Never removed from here on, whatever fails.
    takenOut.release();
    const int error = renameNoReplace(s.folder.fd(), name, s.name);
    if (error == EEXIST) moveToBackup(s.folder, s.name, name);
    if (error != 0 && error != EEXIST) failToWrite(s.file, error);
}

// The two swap at once, so the file taken out of the way is exactly the one that stood
// there. Unless it is the one merged, it is swapped back at once. A save seen since the
// merge is not swapped out at all: where saves cannot take turns, another program's save
// swapped out and back may meet a third, which then has to be kept beside the file.
Placed swapIn(Save& s, Written& w, const Standing& merged) {
    if (changedSince(s, merged)) return Placed::Again;
    if (const int error = s.exchange(s.folder.fd(), w.file.name(), s.name); error != 0) {
        if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) return Placed::CannotSwap;
        // The file went from the name in the instant since it was merged.
        if (error == ENOENT && isFile(s, w.file.name(), w.st)) return Placed::Again;
        failToWrite(s.file, error);
    }
    if (isMerged(s, w.file.name(), merged)) return Placed::Done;
    // A third save that came between the two swaps now stands aside instead: kept.
    if (s.exchange(s.folder.fd(), w.file.name(), s.name) != 0 || !isFile(s, w.file.name(), w.st)) {
        const std::string theirs = w.file.name();
        w.file.release();
        moveToBackup(s.folder, s.name, theirs);
    }
    return Placed::Again;
}

// A file system that cannot swap two names: what stands at the name is moved aside first,
// so that what was taken out is known, and the new file goes in only where no other file
// has come meanwhile.
Placed moveIn(Save& s, Written& w, const Standing& merged) {
    if (changedSince(s, merged)) return Placed::Again;
    TempFile aside(s.folder, s.nextName(TakenOutSuffix));
    if (::renameat(s.folder.fd(), s.name.c_str(), s.folder.fd(), aside.name().c_str()) != 0) {
        aside.release();
        if (errno == ENOENT) return Placed::Again;
        failToWrite(s.file, errno);
    }
    if (!isMerged(s, aside.name(), merged)) {
        putBack(s, aside);
        return Placed::Again;
    }
    const int error = renameNoReplace(s.folder.fd(), w.file.name(), s.name);
    if (error == 0) {
        w.file.release();
        return Placed::Done;
    }
    // The one merged goes back, or where another program's first save came in meanwhile,
    // it is kept beside it, since that save never saw it.
    putBack(s, aside);
    if (error != EEXIST) failToWrite(s.file, error);
    return Placed::Again;
}

// One round: what stands is merged, written beside it and put in its place. False where
// another program's save came first and the round must be made again with it.
bool placeOnce(Save& s) {
    Merged m = mergeWhatStands(s);
    // A file its owner made read-only stays as it is.
    if (m.found && ::faccessat(s.folder.fd(), s.name.c_str(), W_OK, 0) != 0)
        failToWrite(s.file, errno == EACCES ? FileFault::ReadOnlyFile : faultOf(errno), errno);
    Written w = writeTemp(s, m.bytes, m.found ? &m.found->seen : nullptr);
    if (s.written) s.written();
    if (!m.found) {
        const int error = renameNoReplace(s.folder.fd(), w.file.name(), s.name);
        if (error == 0) w.file.release();
        if (error != 0 && error != EEXIST) failToWrite(s.file, error);
        return error == 0;
    }
    const Placed placed = swapIn(s, w, *m.found);
    return placed == Placed::Done || (placed == Placed::CannotSwap && moveIn(s, w, *m.found) == Placed::Done);
}

// Earlier versions locked a file beside this one and left it there, empty.
void removeOldLockFile(const fs::path& target) {
    fs::path oldLock = target;
    oldLock += ".lock";
    struct stat lockFile {};
    if (::lstat(oldLock.c_str(), &lockFile) == 0 && S_ISREG(lockFile.st_mode) && lockFile.st_size == 0)
        ::unlink(oldLock.c_str());
}

}  // namespace

void replaceShared(const fs::path& file, const MergeWith& merge, const ExchangeNames& exchange,
                   const std::function<void()>& written) {
    const auto until = Clock::now() + SaveTime;
    const fs::path target = writeTarget(file);
    FolderLock lock(folderOf(target));
    std::optional<FileLock> fileLock;
    if (!lock.held()) fileLock.emplace(target, FolderLock::DefaultWait);

    Save s{file, merge, exchange, written, until, Folder(folderOf(target), file), target.filename().string(), target};
    while (!placeOnce(s)) s.checkTime();
    s.folder.sync();
    removeOldLockFile(target);
}

}  // namespace platform
