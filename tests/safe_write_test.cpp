// The save beside other programs: what the swap takes out of the way is put back unless it
// is the file merged, on file systems that can swap two names and on those that cannot;
// saves take turns; a save keeps its time; and nothing of a save stays behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/backups.h"
#include "platform/errors.h"
#include "platform/safe_write.h"
#include "support/child_process.h"
#include "support/fake_services.h"

using namespace platform;
using testing_support::entriesOf;
namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another program's save, made the way it may come.
enum class Theirs {
    None,
    Replaced,       // written beside and renamed into place
    WrittenInPlace  // written into the file itself, its size and modification time put back
};

void saveTheirs(const fs::path& file, Theirs how, const std::string& bytes) {
    if (how == Theirs::Replaced) {
        const fs::path beside = file.parent_path() / "theirs.new";
        std::ofstream(beside, std::ios::binary) << bytes;
        fs::rename(beside, file);
    } else if (how == Theirs::WrittenInPlace) {
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        const int fd = ::open(file.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::futimens(fd, times), 0);
        ::close(fd);
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        ASSERT_EQ(after.st_size, before.st_size);
        ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }
}

// The file system's swap, or one that cannot swap at all, as on NFS or vfat.
enum class Swap { System, Invalid, NotImplemented };

// What happens in the instant between the merge and the swap.
enum class Meanwhile {
    Nothing,
    TheirsDuringTheMerge,
    TheirsWhileOursIsWritten,
    TheirsJustBeforeTheSwap,
    FolderRenamedJustBeforeTheSwap
};

}  // namespace

// However another program's save lands, and whether or not the file system can swap two
// names, its save is merged and stays, and only the file merged is taken out and removed;
// a folder renamed in the middle of the save keeps the save and nothing else of it.
TEST(SharedReplace, OnlyTheFileMergedIsTakenOutWhateverLandsMeanwhile) {
    for (Swap swap : {Swap::System, Swap::Invalid, Swap::NotImplemented})
        for (Meanwhile meanwhile :
             {Meanwhile::Nothing, Meanwhile::TheirsDuringTheMerge, Meanwhile::TheirsWhileOursIsWritten,
              Meanwhile::TheirsJustBeforeTheSwap, Meanwhile::FolderRenamedJustBeforeTheSwap})
            for (Theirs how : {Theirs::Replaced, Theirs::WrittenInPlace}) {
                if ((meanwhile == Meanwhile::Nothing || meanwhile == Meanwhile::FolderRenamedJustBeforeTheSwap) &&
                    how != Theirs::Replaced)
                    continue;
                SCOPED_TRACE(testing::Message()
                             << "swap " << int(swap) << ", meanwhile " << int(meanwhile) << ", theirs " << int(how));
                testing_support::TempDir dir;
                fs::path folder = dir.path() / "game";
                fs::create_directory(folder);
                const fs::path file = folder / "HITLISTE.DAT";
                std::ofstream(file, std::ios::binary) << "before";
                std::vector<std::string> merged;
                const auto merge = [&](const fs::path* found) {
                    merged.push_back(contentOf(*found));
                    if (meanwhile == Meanwhile::TheirsDuringTheMerge && merged.size() == 1)
                        saveTheirs(file, how, "theirs");
                    return merged.back() + "+mine";
                };
                int swaps = 0;
                const auto exchange = [&](int fd, const std::string& a, const std::string& b) {
                    if (swaps++ == 0) {
                        if (meanwhile == Meanwhile::TheirsJustBeforeTheSwap) saveTheirs(file, how, "theirs");
                        if (meanwhile == Meanwhile::FolderRenamedJustBeforeTheSwap) {
                            fs::rename(folder, dir.path() / "renamed");
                            folder = dir.path() / "renamed";
                        }
                    }
                    if (swap == Swap::Invalid) return EINVAL;
                    if (swap == Swap::NotImplemented) return ENOSYS;
                    return exchangeNames(fd, a, b);
                };
                int written = 0;
                const auto whileWritten = [&] {
                    if (written++ == 0 && meanwhile == Meanwhile::TheirsWhileOursIsWritten)
                        saveTheirs(file, how, "theirs");
                };
                replaceShared(file, merge, exchange, whileWritten);

                const bool theirs = meanwhile == Meanwhile::TheirsDuringTheMerge ||
                                    meanwhile == Meanwhile::TheirsWhileOursIsWritten ||
                                    meanwhile == Meanwhile::TheirsJustBeforeTheSwap;
                EXPECT_EQ(contentOf(folder / "HITLISTE.DAT"), theirs ? "theirs+mine" : "before+mine");
                const std::vector<std::string> expected =
                    theirs ? std::vector<std::string>{"before", "theirs"} : std::vector<std::string>{"before"};
                EXPECT_EQ(merged, expected);
                if (meanwhile == Meanwhile::TheirsDuringTheMerge && how == Theirs::Replaced) {
                    EXPECT_EQ(swaps, 1) << "a save seen before the swap was taken out of the way";
                }
                // Seen by the look just before the swap, it never leaves its place, not even
                // for the instant of a swap and a swap back, in which a game starting would
                // read this save's stale lists.
                if (meanwhile == Meanwhile::TheirsWhileOursIsWritten) {
                    EXPECT_EQ(swaps, 1) << "a save landed while ours was written was taken out of the way";
                }
                EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"HITLISTE.DAT"}) << "nothing left beside it";
                EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{folder.filename().string()});
            }
}

// A save waits for the save in progress in its folder and merges what that one saved,
// rather than merge the same file at the same time and lose its round.
TEST(SharedReplace, ASaveTakesItsTurnAfterTheSaveInProgress) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "HITLISTE.DAT";
    dir.write("HITLISTE.DAT", "before");
    std::atomic<bool> firstMerging{false}, secondStarted{false}, mergedTogether{false};
    std::vector<std::string> secondMerged;
    std::thread second;
    replaceShared(file, [&](const fs::path* found) {
        firstMerging = true;
        if (!second.joinable()) {
            second = std::thread([&] {
                secondStarted = true;
                replaceShared(file, [&](const fs::path* f) {
                    if (firstMerging) mergedTogether = true;
                    secondMerged.push_back(contentOf(*f));
                    return secondMerged.back() + "+second";
                });
            });
            while (!secondStarted) std::this_thread::yield();
            // Time enough for the second save to reach its merge, were it not held.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        const std::string bytes = contentOf(*found) + "+first";
        firstMerging = false;
        return bytes;
    });
    second.join();
    EXPECT_FALSE(mergedTogether) << "the second save merged while the first was merging";
    EXPECT_EQ(dir.read("HITLISTE.DAT"), "before+first+second");
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"HITLISTE.DAT"});
}

// Against a file another program saves over and over, a save gives up after its half
// second, every step counted, tells why as a kind the editions put in words, and leaves
// the last of the other program's saves and nothing of its own.
TEST(SharedReplace, GivesUpInItsTimeAgainstAFileSavedOverAndOver) {
    struct Case {
        Theirs how;
        bool atTheSwap;  // else while the save merges
    };
    for (const Case c : {Case{Theirs::Replaced, false}, Case{Theirs::WrittenInPlace, false},
                         Case{Theirs::Replaced, true}, Case{Theirs::WrittenInPlace, true}}) {
        SCOPED_TRACE(testing::Message() << "theirs " << int(c.how) << (c.atTheSwap ? " at the swap" : " in the merge"));
        testing_support::TempDir dir;
        const fs::path file = dir.path() / "HITLISTE.DAT";
        dir.write("HITLISTE.DAT", "before");
        int merges = 0;
        const auto theirs = [&] { return char('a' + merges % 26) + std::string("heirs"); };
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        auto lastMerge = start;
        Clock::duration longestRound{};
        int swaps = 0;
        try {
            replaceShared(
                file,
                [&](const fs::path* found) {
                    const std::string bytes = contentOf(*found);
                    const auto now = Clock::now();
                    longestRound = std::max(longestRound, now - lastMerge);
                    lastMerge = now;
                    // A save that never looks at its time would go on for good.
                    if (now - start > std::chrono::seconds(3))
                        throw std::runtime_error("still merging after three seconds");
                    ++merges;
                    if (!c.atTheSwap) saveTheirs(file, c.how, theirs());
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    return bytes + "+mine";
                },
                [&](int folder, const std::string& a, const std::string& b) {
                    // Just before each swap into place, not before the swap back.
                    if (c.atTheSwap && swaps++ % 2 == 0) saveTheirs(file, c.how, theirs());
                    return exchangeNames(folder, a, b);
                });
            ADD_FAILURE() << "saved over a file saved again at every merge";
        } catch (const RuntimeError& e) {
            ASSERT_TRUE(e.fileProblem());
            EXPECT_EQ(e.fileProblem()->fault, FileFault::KeptChanging);
            EXPECT_EQ(e.fileProblem()->file, file);
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << e.what();
        }
        const auto took = Clock::now() - start;
        longestRound = std::max(longestRound, Clock::now() - lastMerge);
        // Half a second and the round under way when it ran out, however long a busy
        // machine makes a round: not the many more rounds a save without its time makes.
        EXPECT_LE(took, std::chrono::milliseconds(500) + 2 * longestRound);
        EXPECT_GE(took, std::chrono::milliseconds(500));
        EXPECT_EQ(dir.read("HITLISTE.DAT"), theirs());
        EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"HITLISTE.DAT"});
    }
}

// What stands in the way of a save is told as its kind, and the file left as it was.
TEST(SharedReplace, TellsWhyTheFileCouldNotBeSaved) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> make;
        FileFault fault;
        bool asAnotherUser = false;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, FileFault::IsFolder},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, FileFault::NotAFile},
        {"no folder", [](const fs::path& f) { fs::remove(f.parent_path()); }, FileFault::NotFound},
        {"a circle of links", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, FileFault::LinkCircle},
        {"a read-only file",
         [](const fs::path& f) {
             std::ofstream(f) << "before";
             fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         FileFault::ReadOnlyFile, true},
        {"a file only its owner may read",
         [](const fs::path& f) {
             std::ofstream(f) << "before";
             fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
         },
         FileFault::NoPermission, true},
        {"a folder of another user's",
         [](const fs::path& f) { fs::permissions(f.parent_path(), fs::perms::owner_all | fs::perms::others_exec); },
         FileFault::NoPermission, true},
    };
    const auto user = ::geteuid() == 0 ? testing_support::otherUser() : std::nullopt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The other user must reach the folder, wherever the temporary folder lies.
        std::string why;
        const auto made = c.asAnotherUser && user ? testing_support::folderOf(*user, why)
                                                  : std::make_unique<testing_support::TempDir>();
        if (!made) {
            std::printf("%s: left out, %s\n", c.what, why.c_str());
            continue;
        }
        const testing_support::TempDir& dir = *made;
        const fs::path folder = dir.path() / "game";
        fs::create_directory(folder);
        fs::permissions(dir.path(), fs::perms::all);
        fs::permissions(folder, fs::perms::all);
        const fs::path file = folder / "HITLISTE.DAT";
        c.make(file);
        const auto save = [&]() -> std::string {
            try {
                replaceShared(file, [](const fs::path*) { return std::string("mine"); });
                return "saved";
            } catch (const RuntimeError& e) {
                if (!e.fileProblem()) return std::string("no kind: ") + e.what();
                if (e.fileProblem()->fault != c.fault) return "kind " + std::to_string(int(e.fileProblem()->fault));
                if (e.fileProblem()->file != file) return "names " + e.fileProblem()->file.string();
                return "";
            }
        };
        if (!c.asAnotherUser) {
            EXPECT_EQ(save(), "");
        } else if (user) {
            EXPECT_EQ(testing_support::runInChild(save, user), "");
        } else if (::geteuid() != 0) {
            EXPECT_EQ(save(), "");
        }
        if (fs::exists(folder)) {
            fs::permissions(folder, fs::perms::all);
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) {
                EXPECT_EQ(contentOf(file), "before");
            }
            EXPECT_EQ(entriesOf(folder).size(), fs::exists(fs::symlink_status(file)) ? 1u : 0u);
        }
    }
}

// A save that died while the file stood aside (where the file system cannot swap) left it
// whole: the next start puts it back, or keeps it beside a file saved since, never removes
// it; the file a dead save was writing is removed.
TEST(SharedReplace, AFileADeadSaveTookAsideGoesBack) {
    const std::string dead = ".HITLISTE.DAT.99999999-";  // above any process id Linux gives
    for (bool savedSince : {false, true}) {
        SCOPED_TRACE(savedSince ? "a file saved since" : "no file since");
        testing_support::TempDir dir;
        dir.write(dead + "1.old", "lists");
        dir.write(dead + "2.tmp", "partial");
        if (savedSince) dir.write("HITLISTE.DAT", "newer");
        removeStaleTempFiles(dir.path() / "HITLISTE.DAT");
        EXPECT_EQ(dir.read("HITLISTE.DAT"), savedSince ? "newer" : "lists");
        if (savedSince) {
            EXPECT_EQ(dir.read("HITLISTE.DAT.bak"), "lists");
            EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"HITLISTE.DAT", "HITLISTE.DAT.bak"}));
        } else {
            EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"HITLISTE.DAT"});
        }
    }
}
