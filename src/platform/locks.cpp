#include "locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <thread>

namespace fs = std::filesystem;

namespace plat {

namespace {

// The descriptor that holds the lock of the file standing at the name, or -1.
int lockedFile(const fs::path& target, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return -1;
        struct stat held {};
        bool locked = false;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode))
            for (;;) {
                if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                    locked = true;
                    break;
                }
                if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        struct stat now {};
        if (locked && ::lstat(target.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino)
            return fd;
        ::close(fd);
        if (!locked || std::chrono::steady_clock::now() >= until) return -1;
    }
}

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

FileLock::FileLock(const fs::path& target, std::chrono::milliseconds wait) : fd_(lockedFile(target, wait)) {}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat
