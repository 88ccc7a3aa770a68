#pragma once
// What the safe write and the backups share: errors, whole writes, links followed,
// temporary names and renames that replace nothing.
#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace plat::fileops {

// Throws the run-time error of a file that could not be written, with the system's reason.
[[noreturn]] void failToWrite(const std::filesystem::path& file, int error);
bool writeAll(int fd, std::string_view bytes);
std::filesystem::path writeTarget(const std::filesystem::path& file);
std::filesystem::path folderOf(const std::filesystem::path& file);
void syncFolder(const std::filesystem::path& dir);
// A temporary file's name beside the target, unique to this process and attempt.
std::filesystem::path tempName(const std::filesystem::path& target, int attempt);
pid_t tempFileOwner(std::string_view entry, std::string_view fileName);
// 0, or the error: EEXIST when a file has the name already.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace plat::fileops
