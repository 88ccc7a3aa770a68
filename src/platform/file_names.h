#pragma once
// Finding a file whose name was written in another case.
#include <filesystem>
#include <string>

namespace platform {

// Files in the current directory, looked up by name ignoring case: returns the existing
// entry whose name matches, else dir / name (where a new file will be created).
std::filesystem::path resolveFile(const std::filesystem::path& dir, const std::string& name);

}  // namespace platform
