/*
 * Runs test code in forked children and reports back over close-on-exec pipes. ChildProcess forks,
 * optionally takes on another user's ids, runs the body, writes its failure text to a pipe and
 * ends with _exit. Its wait reads that pipe to the end, reaps the child and reports a death by
 * signal in place of the text. LockHolder forks a child that takes an exclusive flock on a folder
 * and answers "y" or "n" on one pipe. That child then blocks on a second pipe until the parent
 * closes it or kills the child. folderOf uses runInChild to ask the user itself whether it reaches
 * a new folder.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>

namespace testing_support {

namespace {

// The longest a child may take before the alarm ends it.
constexpr unsigned ChildSeconds = 120;

// Loops until every byte is out, retrying writes cut by a signal; a write of zero bytes or an
// error gives false.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Returns only at end of file or on an error, so it waits until every write end of the pipe is
// closed.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(buffer, std::size_t(n));
    }
}

// Whatever is waiting in the parent's buffers would otherwise be printed twice.
pid_t forkCleanly() {
    std::fflush(nullptr);
    return ::fork();
}

}  // namespace

std::optional<User> otherUser() {
    // Refused when "nobody" is this process's own effective uid, so any user returned differs from
    // the caller.
    if (const passwd* nobody = ::getpwnam("nobody"); nobody && nobody->pw_uid != ::geteuid())
        return User{nobody->pw_uid, nobody->pw_gid};
    return std::nullopt;
}

std::unique_ptr<TempDir> folderOf(const User& user, std::string& why) {
    // Appended piece by piece, as GCC 12 warns of an overlap that is not there in a literal
    // added to a temporary string.
    why = "user ";
    why += std::to_string(user.uid);
    why += " reaches no folder of its own in";
    std::error_code ec;
    // A failed temp_directory_path leaves an empty path, which the next line skips like a root
    // that is not a folder.
    for (const std::filesystem::path& root :
         {std::filesystem::temp_directory_path(ec), std::filesystem::path("/tmp"), std::filesystem::path("/var/tmp")}) {
        if (root.empty() || !std::filesystem::is_directory(root, ec)) continue;
        auto folder = std::make_unique<TempDir>(root);
        // Asked of the user itself, as the folders' modes alone do not tell (an ACL, a
        // mount that others may not enter).
        if (::chown(folder->path().c_str(), user.uid, user.gid) == 0 &&
            runInChild([&] { return ::access(folder->path().c_str(), R_OK | W_OK | X_OK) == 0 ? "" : "no"; }, user)
                .empty())
            return folder;
        why += ' ';
        why += root.native();
    }
    return nullptr;
}

ChildProcess::ChildProcess(const std::function<std::string()>& body, std::optional<User> as) {
    int fds[2];
    // On failure pid_ stays -1, so wait reports that no child started.
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = forkCleanly();
    if (pid_ == 0) {
        ::close(fds[0]);
        ::alarm(ChildSeconds);
        std::string failure;
        try {
            // Groups are dropped and the gid set before the uid, since after setuid the child may
            // no longer change them.
            if (as && (::setgroups(0, nullptr) != 0 || ::setgid(as->gid) != 0 || ::setuid(as->uid) != 0))
                failure = "could not become user " + std::to_string(as->uid);
            else
                failure = body();
        } catch (const std::exception& e) {
            failure = std::string("exception: ") + e.what();
        } catch (...) {
            failure = "an exception";
        }
        (void)writeAll(fds[1], failure);
        ::_exit(0);
    }
    ::close(fds[1]);
    // The fork failed: the read end is closed too and report_ stays -1.
    if (pid_ < 0) {
        ::close(fds[0]);
        return;
    }
    report_ = fds[0];
}

std::string ChildProcess::wait() {
    if (pid_ < 0) return "could not start a child";
    // Ends when the child's write end closes; the parent's own copy was closed above, or this read
    // would never return.
    const std::string report = readAll(report_);
    ::close(report_);
    report_ = -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // A child ended by the alarm or another signal is reported as such, not by whatever partial
    // text it wrote.
    if (WIFSIGNALED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
    return report;
}

ChildProcess::~ChildProcess() {
    // wait sets pid_ to -1, so only a child never waited for is killed and reaped here.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (report_ >= 0) ::close(report_);
}

LockHolder::LockHolder(const std::filesystem::path& folder) {
    int ready[2], release[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    if (::pipe2(release, O_CLOEXEC) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    pid_ = forkCleanly();
    if (pid_ == 0) {
        ::alarm(ChildSeconds);
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        // Blocks until any other holder of the folder's lock lets go.
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
        (void)writeAll(ready[1], locked ? "y" : "n");
        ::close(ready[1]);
        // Held until the parent lets go or is gone.
        (void)readAll(release[0]);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    // With no child, holding_ stays false; otherwise the read returns once the child closes
    // ready[1] after its answer.
    if (pid_ > 0) holding_ = readAll(ready[0]) == "y";
    ::close(ready[0]);
}

LockHolder::~LockHolder() {
    // Closing the release pipe ends the child's read, so it exits and the lock is freed.
    if (release_ >= 0) ::close(release_);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace testing_support
