// Placeholder until the runtime services land.
#include "runtime.h"
namespace plat {
std::filesystem::path resolveFile(const std::filesystem::path& dir, const std::string& name) { return dir / name; }
}
