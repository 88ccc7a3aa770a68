// Backups beside a file that never write over anything, and the temporary files of saves
// that died.
#include "backups.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>

#include "errors.h"
#include "file_ops.h"

namespace fs = std::filesystem;

namespace platform {

using namespace fileops;

namespace {

// Whether a regular file holds these bytes and nothing else. Compared piece by piece, so
// that a large backup is never held in memory beside the file it copies.
bool holdsExactly(const fs::path& file, std::string_view bytes) {
    const Fd held(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!held) return false;
    const int fd = held.get();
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
        Fd written(fd);
        const Folder folder(folderOf(backup), backup);
        TempFile unfinished(folder, backup.filename().string());
        int error = writeAll(fd, bytes);
        if (!error && ::fsync(fd) != 0) error = errno;
        if (const int closed = written.close(); !error) error = closed;
        if (error) failToWrite(backup, error);
        unfinished.release();
        folder.sync();
        return backup;
    }
    failToWrite(backupName(file, 1), EEXIST);
}

fs::path moveToBackup(const Folder& folder, const std::string& fileName, const std::string& from) {
    const fs::path file = folder.file().parent_path() / fileName;
    for (int k = 1; k <= MaxBackups; ++k) {
        const fs::path backup = backupName(file, k);
        const int error = renameNoReplace(folder.fd(), from, backup.filename().string());
        if (error == 0) {
            folder.sync();
            return backup;
        }
        if (error != EEXIST) failToWrite(backup, error);
    }
    failToWrite(backupName(file, 1), EEXIST);
}

namespace {

// A save that died with the file taken out of the way left it here, whole: it goes back in
// its place, or where a file has come there since, beside it as a backup.
void keepTakenOut(const fs::path& target, const std::string& entry) {
    try {
        const Folder folder(folderOf(target), target);
        const std::string name = target.filename().string();
        if (renameNoReplace(folder.fd(), entry, name) == EEXIST) moveToBackup(folder, name, entry);
    } catch (const RuntimeError&) {
        // Left as it is: never removed.
    }
}

}  // namespace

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
        const std::string entry = it->path().filename().string();
        const pid_t owner = tempFileOwner(entry, name);
        // A game still running may be in the middle of its own save.
        if (owner <= 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        if (entry.ends_with(TakenOutSuffix)) {
            keepTakenOut(target, entry);
            continue;
        }
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

}  // namespace platform
