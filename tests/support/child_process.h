#pragma once
// Tests that need another process: another user, or other games saving at the same time.
// A child runs one function and ends with _exit on every path (an exception, a failed
// check, a hang cut by an alarm), so it never goes on to run the rest of the suite, and
// the parent never leaves one behind.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/fake_services.h"

namespace testing_support {

// A user the child becomes: its ids, all other groups dropped.
struct User {
    uid_t uid;
    gid_t gid;
};
// "nobody", or another user than this process's, when one exists that a root process can
// become; nothing otherwise.
std::optional<User> otherUser();

// A folder of the test's own that `user` owns and reaches, for a child that becomes that
// user: in the temporary folder, or where a folder above it shuts others out (a TMPDIR in
// root's home), in /tmp or /var/tmp. Null, with `why` told, where the user reaches none.
std::unique_ptr<TempDir> folderOf(const User& user, std::string& why);

class ChildProcess {
public:
    // `body` returns what went wrong, or "" when all went well.
    explicit ChildProcess(const std::function<std::string()>& body, std::optional<User> as = std::nullopt);
    ~ChildProcess();  // kills the child if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Waits for the child's end and returns what it reported, or why it ended otherwise.
    std::string wait();

private:
    pid_t pid_ = -1;
    int report_ = -1;
};

// Runs `body` in a child and returns what it reported.
inline std::string runInChild(const std::function<std::string()>& body, std::optional<User> as = std::nullopt) {
    return ChildProcess(body, as).wait();
}

// Another process holding a folder's lock, as a game that hangs in its save would, until
// the object goes.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& folder);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool holding() const { return holding_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

}  // namespace testing_support
