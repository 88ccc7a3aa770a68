#pragma once
// Saving a file that other programs may save at the same time: a lock on its folder, a
// replace that never leaves a half-written file and never loses a save another program
// made in between, and backups that never write over anything.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "locks.h"

namespace plat {

// Gives the bytes to put in the file's place with the file found there (nullptr: none)
// merged in. May throw RuntimeError to leave the file as it is.
using MergeWith = std::function<std::string(const std::filesystem::path* found)>;

// Replaces a file (through symbolic links, the file they point at) by what `merge` gives
// for the file found in its place, under the folder's lock, or where that does not come,
// under the lock of the file itself. The new file takes the old one's owner and group
// where this user may give them, and its mode. Lock or no lock, the new file goes in place
// only over the one merged: where another program saved in between, `merge` is given that
// save and the round begins again, so that neither save is lost. Refuses a file that is
// not a regular file and one its owner made read-only. Gives up after about half a second
// of other programs' saves. Throws RuntimeError on failure, leaving the file as it was.
void replaceShared(const std::filesystem::path& file, const MergeWith& merge);

// Keeps a copy of the bytes beside the file under a name no file has yet
// ("NAME.bak", "NAME.bak2", ...) and returns that name; never replaces an existing file.
// A backup that already holds exactly these bytes is the copy: `alreadyKept` says so.
// Throws RuntimeError when no copy could be written.
std::filesystem::path keepBackup(const std::filesystem::path& file, std::string_view bytes,
                                 bool* alreadyKept = nullptr);
// Moves `from` beside the file under the next backup name no file has yet, and returns
// that name. Throws RuntimeError when it could not be moved.
std::filesystem::path moveToBackup(const std::filesystem::path& file, const std::filesystem::path& from);

// Removes the temporary files a save of this file left behind when the program that
// made them died before the rename.
void removeStaleTempFiles(const std::filesystem::path& file);

}  // namespace plat
