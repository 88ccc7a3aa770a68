#include "locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <thread>

namespace fs = std::filesystem;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Takes the lock of the descriptor once another program lets it go; false where that did
// not come by `until`, or the descriptor cannot be locked.
bool lockBy(int fd, Clock::time_point until) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The descriptor that holds the lock of the file standing at the name, or none.
fileops::Fd lockedFile(const fs::path& target, std::chrono::milliseconds wait) {
    const auto until = Clock::now() + wait;
    for (;;) {
        fileops::Fd fd(::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd) return fd;
        struct stat held {};
        const bool locked = ::fstat(fd.get(), &held) == 0 && S_ISREG(held.st_mode) && lockBy(fd.get(), until);
        struct stat now {};
        if (locked && ::lstat(target.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino)
            return fd;
        if (!locked || Clock::now() >= until) return {};
    }
}

}  // namespace

// Closing the descriptor, as the lock goes, releases it.
FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds wait)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    held_ = fd_ && lockBy(fd_.get(), Clock::now() + wait);
}

FileLock::FileLock(const fs::path& target, std::chrono::milliseconds wait) : fd_(lockedFile(target, wait)) {}

}  // namespace platform
