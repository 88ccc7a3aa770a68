#pragma once
// Backups beside a file that never write over anything, and the temporary files of saves
// that died.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

namespace fileops {
class Folder;
}

// Keeps a copy of the bytes beside the file under a name no file has yet
// ("NAME.bak", "NAME.bak2", ...) and returns that name; never replaces an existing file.
// A backup that already holds exactly these bytes is the copy: `alreadyKept` says so.
// Throws RuntimeError when no copy could be written.
std::filesystem::path keepBackup(const std::filesystem::path& file, std::string_view bytes,
                                 bool* alreadyKept = nullptr);
// Moves `from`, a name in the folder of the file, beside the file under the next backup
// name no file has yet, and returns that name. Throws RuntimeError when it could not be
// moved.
std::filesystem::path moveToBackup(const fileops::Folder& folder, const std::string& fileName, const std::string& from);

// Removes the temporary files a save of this file left behind when the program that made
// them died before it was done. A file it had taken out of the way goes back in its place.
void removeStaleTempFiles(const std::filesystem::path& file);

}  // namespace platform
