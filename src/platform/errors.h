#pragma once
// The run-time errors every room of the platform may throw, and why a file could not be
// used, told as a kind rather than in the machine's language, so that each edition can say
// it in its own words.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

namespace err {
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int InputPastEnd = 62;
constexpr int PathFileAccess = 75;
constexpr int InvalidPicture = 481;
}  // namespace err

// Why a file could not be read or saved.
enum class FileFault {
    NotFound,      // the file, or the folder it is in, is not there (any more)
    NoPermission,  // this user may not use it, or may not write into its folder
    ReadOnlyFile,  // its owner made it read-only
    ReadOnlyDisk,  // the file system it is on is mounted read-only
    IsFolder,
    NotAFile,  // a device, a pipe or a socket
    DiskFull,
    KeptChanging,  // other programs saved over it for longer than a save may take
    LinkCircle,    // symbolic links that lead round in a circle
    NameTooLong,
    NameTaken,  // a file of the name is there already, where none may be
    DiskError,  // the device failed to read or write
    Other,      // another error of the system, told by its number
};
// The kind of the error a call of the system gave.
FileFault faultOf(int systemError);

struct FileProblem {
    FileFault fault;
    int systemError;
    std::filesystem::path file;
};

// A run-time error: unless a handler takes it, the dispatcher shows the platform's
// message for it and ends the program.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    // A file that could not be used (error 75). The description is the system's own, for
    // whoever looks into it; the player is told the fault in the edition's words.
    RuntimeError(FileFault fault, int systemError, const std::filesystem::path& file);
    int number() const { return number_; }
    const std::optional<FileProblem>& fileProblem() const { return file_; }

private:
    int number_;
    std::optional<FileProblem> file_;
};

// The error of a file that could not be read, with why, looked up at once.
RuntimeError unreadableFile(const std::filesystem::path& file);

}  // namespace platform
