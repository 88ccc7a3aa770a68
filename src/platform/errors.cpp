/*
 * Maps system error numbers to the platform's file-fault kinds and builds the file-access run-time
 * error (75) that carries fault, number and path. After a failed read, unreadableFile looks at the
 * file again to find why: existence, then type, then read permission.
 */
#include "errors.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace platform {

FileFault faultOf(int systemError) {
    switch (systemError) {
    // ENOTDIR counts as missing: a part of the path that is not a folder means the file cannot be
    // there.
    case ENOENT:
    case ENOTDIR: return FileFault::NotFound;
    case EACCES:
    case EPERM: return FileFault::NoPermission;
    case EROFS: return FileFault::ReadOnlyDisk;
    case EISDIR: return FileFault::IsFolder;
    case ENXIO:
    case ENODEV: return FileFault::NotAFile;
    case ENOSPC:
    case EDQUOT: return FileFault::DiskFull;
    case ELOOP: return FileFault::LinkCircle;
    case ENAMETOOLONG: return FileFault::NameTooLong;
    case EEXIST: return FileFault::NameTaken;
    case EIO: return FileFault::DiskError;
    // Any unlisted number becomes Other; the number itself stays in the FileProblem.
    default: return FileFault::Other;
    }
}

RuntimeError::RuntimeError(FileFault fault, int systemError, const std::filesystem::path& file)
    : std::runtime_error(std::string(std::strerror(systemError)) + " (" + file.string() + ")"),
      number_(err::PathFileAccess),
      file_(FileProblem{fault, systemError, file}) {}

RuntimeError unreadableFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {faultOf(errno), errno, file};
    // Checked before access(), which would pass for a readable folder.
    if (S_ISDIR(st.st_mode)) return {FileFault::IsFolder, EISDIR, file};
    if (!S_ISREG(st.st_mode)) return {FileFault::NotAFile, EINVAL, file};
    if (::access(file.c_str(), R_OK) != 0) return {faultOf(errno), errno, file};
    // It may be read now: reading it failed, or it changed in between.
    return {FileFault::DiskError, EIO, file};
}

}  // namespace platform
