#pragma once
// Taking turns to save into a folder: the folder's lock that every save takes, and the
// lock of the file itself where that one does not come.
#include <chrono>
#include <filesystem>

#include "file_ops.h"

namespace platform {

// An exclusive lock on a folder, shared by every program that saves into it, held until
// the object goes. The folder itself is locked, so that no lock file is left behind and
// none can be a link or another user's file. Waits at most `wait` for another program's
// save; where no lock comes (a program that hangs while holding it, a folder that cannot
// be opened or locked) the save goes on without it: see replaceShared.
class FolderLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{150};
    explicit FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait = DefaultWait);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

private:
    fileops::Fd fd_;
    bool held_ = false;
};

// Where the folder's lock does not come (a program hangs holding it), the saves that wait
// take turns on the file itself: whoever holds the lock of the file standing at the name
// replaces it, and a save that got the lock of a file replaced meanwhile tries the new one.
// Not held where none came in time: no file yet, a file this user cannot open, or a lock
// held for good there too.
class FileLock {
public:
    FileLock(const std::filesystem::path& target, std::chrono::milliseconds wait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return bool(fd_); }

private:
    fileops::Fd fd_;
};

}  // namespace platform
