#pragma once
// What the safe write and the backups share: owned descriptors, the folder a save works
// in, its temporary files, errors, whole writes, links followed and renames that replace
// nothing.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "errors.h"

namespace platform::fileops {

// Throws the run-time error of a file that could not be written, with why.
[[noreturn]] void failToWrite(const std::filesystem::path& file, int error);
[[noreturn]] void failToWrite(const std::filesystem::path& file, FileFault fault, int error);

// A descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept;
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes it now: 0, or the error, as a close may be the first to report a failed write.
    int close();

private:
    int fd_ = -1;
};

// The folder a save works in, held open: every name is taken in this folder, so that a
// folder renamed during the save neither breaks it nor keeps its files.
class Folder {
public:
    // Throws the error of `file` where the folder cannot be opened.
    Folder(const std::filesystem::path& path, const std::filesystem::path& file);
    int fd() const { return fd_.get(); }
    // The file (a name in the folder) that errors speak of.
    const std::filesystem::path& file() const { return file_; }
    // The rename is only lasting once the folder is on disk as well. The file is already
    // in place when this runs, so a folder that cannot be synced (some file systems
    // refuse) does not make the save a failure.
    void sync() const;

private:
    Fd fd_;
    std::filesystem::path file_;
};

// A file of this save in its folder, removed when it goes unless it was put to use.
class TempFile {
public:
    TempFile(const Folder& folder, std::string name) : folder_(&folder), name_(std::move(name)) {}
    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&&) = delete;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();
    const std::string& name() const { return name_; }
    // The name is no longer this save's to remove: the file went in place, was kept
    // beside it, or must stay where it is.
    void release() { name_.clear(); }

private:
    const Folder* folder_;
    std::string name_;
};

// 0, or the error; a write that stops short for no reason the system gives is EIO.
int writeAll(int fd, std::string_view bytes);
std::filesystem::path writeTarget(const std::filesystem::path& file);
std::filesystem::path folderOf(const std::filesystem::path& file);
// Names of temporary files beside the target, unique to this process and attempt: the
// new file while it is written (".tmp"), and the old one while it is taken out of the
// way where the file system cannot swap two names (".old").
constexpr std::string_view TempSuffix = ".tmp";
constexpr std::string_view TakenOutSuffix = ".old";
std::string tempName(const std::string& target, int attempt, std::string_view suffix = TempSuffix);
// The process id in the name of a temporary file of the given file (any case, either
// suffix), or 0 when the name is not one of ours.
pid_t tempFileOwner(std::string_view entry, std::string_view fileName);
// 0, or the error: EEXIST when a file has the name already.
int renameNoReplace(int folder, const std::string& from, const std::string& to);

}  // namespace platform::fileops
