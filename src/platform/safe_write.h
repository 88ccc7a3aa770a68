#pragma once
// Saving a file that other programs may save at the same time: a lock on its folder, and a
// replace that never leaves a half-written file and never loses a save another program
// made in between.
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// Gives the bytes to put in the file's place with the file found there (nullptr: none)
// merged in. May throw RuntimeError to leave the file as it is.
using MergeWith = std::function<std::string(const std::filesystem::path* found)>;

// Swaps two names of a folder (given by its descriptor) at once: 0, or the error. A file
// system that cannot (NFS, vfat) gives EINVAL, ENOSYS or EOPNOTSUPP.
using ExchangeNames = std::function<int(int folder, const std::string& a, const std::string& b)>;
int exchangeNames(int folder, const std::string& a, const std::string& b);

// Replaces a file (through symbolic links, the file they point at) by what `merge` gives
// for the file found in its place, under the folder's lock, or where that does not come,
// under the lock of the file itself. The new file takes the old one's owner and group
// where this user may give them, and its mode. Lock or no lock, the file taken out of the
// way must be the one merged, by its inode and its bytes: where another program saved in
// between, its save goes back in place, `merge` is given it and the round begins again,
// so that neither save is lost. Refuses a file that is not a regular file and one its
// owner made read-only. Gives up after about half a second, the lock's wait included.
// Throws RuntimeError on failure, leaving the file as it was and nothing of the save.
// `written` is called in each round once the new file is written, before it goes in: the
// instant in which a test lands another program's save.
void replaceShared(const std::filesystem::path& file, const MergeWith& merge,
                   const ExchangeNames& exchange = exchangeNames, const std::function<void()>& written = {});

}  // namespace platform
