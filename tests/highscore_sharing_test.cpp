// Two games in one folder, of either edition, share the high-score file: whichever saves
// last, every entry of both is kept, each list keeping its best ten by the entry rule.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <memory>

#include "highscores/lists.h"
#include "platform/locks.h"
#include "support/child_process.h"
#include "support/highscore_support.h"

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// One player's game, from its start to its end.
class Game {
public:
    Game(const fs::path& folder, texts::Edition edition, std::string name)
        : services_(folder), program_(services_, edition), name_(std::move(name)) {}

    void start() { startGame(program_, name_); }
    void soundOn() { program_.toolbarClick(program_.VEXLO().Toolbar1.button("Lydpå")); }
    // The one-player game to its end: every row but the one-pair row holds 0, and the
    // pair scored last makes the total, which the turn close enters into the lists.
    void finishWith(int total) {
        auto& v = program_.VEXLO();
        for (std::size_t row = 0; row < 20; ++row)
            if (row != 6) {
                v.rowScoreBoxes()[row]->setText("0");
                v.rowButtons()[row]->setVisible(false);
            }
        v.FirstPair = total;
        v.Picture1.setVisible(false);
        auto& pair = *v.rowButtons()[6];
        pair.setVisible(true);
        pair.setEnabled(true);
        program_.click(pair);
        ASSERT_EQ(v.Text23.text(), std::to_string(total));
    }
    void quit() {
        program_.toolbarClick(program_.VEXLO().Toolbar1.button("Avslutt"));
        EXPECT_TRUE(program_.ended());
    }
    // "Liste", then "Nullstill" answered Yes.
    void resetLists() {
        program_.toolbarClick(program_.VEXLO().Toolbar1.button("Liste"));
        services_.answers = {platform::MsgResult::Yes, platform::MsgResult::OK};
        program_.click(program_.HitListe().Command2);
    }
    // "Lukk": the lists saved, the game goes on.
    void closeLists() { program_.click(program_.HitListe().Command1); }
    void setDay(int day) { services_.clock.day = day; }
    const std::vector<platform::MessageBoxRequest>& messages() const { return services_.messages; }
    InFolder& services() { return services_; }
    std::string total() { return program_.VEXLO().Text23.text(); }

private:
    InFolder services_;
    program::Program program_;
    std::string name_;
};

// Ten all-time rows from 500 down to 50, and one row in today's list.
std::map<int, std::string> storedLists() {
    std::map<int, std::string> f;
    for (int row = 1; row <= 10; ++row) {
        f[field::tid(row)] = platform::formatDate({2026, row % 9 + 1, 1}, "%d.%m.%Y");
        f[field::navn(row)] = std::string("A") + std::to_string(row);
        f[field::sum(row)] = std::to_string(550 - 50 * row);
    }
    f[field::dagensNavn(1)] = "Ola";
    f[field::dagensSum(1)] = "200";
    f[field::Datoen] = "12.12.2026";
    return f;
}

// Kari's 275 and Nils's 325 both enter both lists, which order the saves come in: the two
// lowest all-time rows fall off, and Kari's sound switch, the only one pressed, stays on.
std::map<int, std::string> expectedLists() {
    auto f = storedLists();
    const std::pair<std::string, int> allTime[10] = {{"A1", 500},   {"A2", 450}, {"A3", 400},   {"A4", 350},
                                                     {"Nils", 325}, {"A5", 300}, {"Kari", 275}, {"A6", 250},
                                                     {"A7", 200},   {"A8", 150}};
    const auto stored = storedLists();
    for (int row = 1; row <= 10; ++row) {
        const auto& [name, score] = allTime[row - 1];
        f[field::navn(row)] = name;
        f[field::sum(row)] = std::to_string(score);
        f[field::tid(row)] = name.starts_with('A') ? stored.at(field::tid(std::stoi(name.substr(1)))) : "12.12.2026";
    }
    f[field::dagensNavn(1)] = "Nils";
    f[field::dagensSum(1)] = "325";
    f[field::dagensNavn(2)] = "Kari";
    f[field::dagensSum(2)] = "275";
    f[field::dagensNavn(3)] = "Ola";
    f[field::dagensSum(3)] = "200";
    f[field::Lyd] = "Lyd";
    return f;
}

enum class Order {
    OneAfterTheOther,
    AtOnceFirstEndsFirst,
    AtOnceLastEndsFirst,
};

TEST(TwoGamesInOneFolder, KeepEveryEntryOfBothInEitherEditionWhicheverEndsLast) {
    using texts::Edition;
    for (auto order : {Order::OneAfterTheOther, Order::AtOnceFirstEndsFirst, Order::AtOnceLastEndsFirst})
        for (auto first : {Edition::Norwegian, Edition::English})
            for (auto second : {Edition::Norwegian, Edition::English}) {
                SCOPED_TRACE(testing::Message()
                             << "order " << int(order) << ", editions " << int(first) << " then " << int(second));
                TempDir folder;
                folder.write("HITLISTE.DAT", recordLine(storedLists()));
                Game kari(folder.path(), first, "Kari"), nils(folder.path(), second, "Nils");
                kari.start();
                kari.soundOn();
                if (order == Order::OneAfterTheOther) {
                    kari.finishWith(275);
                    kari.quit();
                    nils.start();
                    nils.finishWith(325);
                    nils.quit();
                } else {
                    nils.start();
                    kari.finishWith(275);
                    nils.finishWith(325);
                    if (order == Order::AtOnceFirstEndsFirst) {
                        kari.quit();
                        nils.quit();
                    } else {
                        nils.quit();
                        kari.quit();
                    }
                }
                EXPECT_EQ(folder.read("HITLISTE.DAT"), recordLine(expectedLists()));
                EXPECT_TRUE(kari.messages().empty());
                EXPECT_TRUE(nils.messages().empty());
            }
}

// A reset in one game deletes the lists its player saw; a score the other game made
// meanwhile stays, whichever saves last.
TEST(TwoGamesInOneFolder, AResetDeletesWhatItsPlayerSawAndKeepsTheOtherGamesNewScore) {
    for (bool resetSavedFirst : {true, false}) {
        SCOPED_TRACE(resetSavedFirst ? "the reset saved first" : "the reset saved last");
        TempDir folder;
        folder.write("HITLISTE.DAT", recordLine(storedLists()));
        Game kari(folder.path(), texts::Edition::Norwegian, "Kari");
        Game nils(folder.path(), texts::Edition::English, "Nils");
        kari.start();
        nils.start();
        kari.resetLists();
        nils.finishWith(325);
        if (resetSavedFirst) kari.quit();
        nils.quit();
        if (!resetSavedFirst) kari.quit();
        EXPECT_EQ(folder.read("HITLISTE.DAT"), recordLine({{field::tid(1), "12.12.2026"},
                                                           {field::navn(1), "Nils"},
                                                           {field::sum(1), "325"},
                                                           {field::dagensNavn(1), "Nils"},
                                                           {field::dagensSum(1), "325"},
                                                           {field::Datoen, "12.12.2026"}}));
    }
}

// Both games reset their lists; the one that saves last has since made the very score the
// file held before, under the same name on the same day: a new entry, which stays.
TEST(TwoGamesInOneFolder, AScoreMadeAfterAResetStaysThoughItEqualsOneTheResetTookOut) {
    TempDir folder;
    const std::map<int, std::string> kari300{{field::tid(1), "12.12.2026"}, {field::navn(1), "Kari"},
                                             {field::sum(1), "300"},        {field::dagensNavn(1), "Kari"},
                                             {field::dagensSum(1), "300"},  {field::Datoen, "12.12.2026"}};
    folder.write("HITLISTE.DAT", recordLine(kari300));
    Game kari(folder.path(), texts::Edition::Norwegian, "Kari");
    Game nils(folder.path(), texts::Edition::English, "Nils");
    kari.start();
    nils.start();
    kari.resetLists();
    nils.resetLists();
    nils.quit();
    kari.finishWith(300);
    kari.quit();
    EXPECT_EQ(folder.read("HITLISTE.DAT"), recordLine(kari300));
}

// A reset counts until its save: a later save of the same game makes only its changes since.
// Here another game that started after that save resets what it saw, and a score the first
// game saved before does not come back.
TEST(TwoGamesInOneFolder, AResetCountsOnlyUntilItsSave) {
    TempDir folder;
    folder.write("HITLISTE.DAT", recordLine(storedLists()));
    Game kari(folder.path(), texts::Edition::Norwegian, "Kari");
    kari.start();
    kari.resetLists();
    kari.finishWith(300);
    kari.closeLists();
    Game nils(folder.path(), texts::Edition::English, "Nils");
    nils.start();
    nils.resetLists();
    nils.quit();
    kari.quit();
    const auto written = fieldsOf(folder.read("HITLISTE.DAT"));
    ASSERT_EQ(written.size(), 52u);
    EXPECT_EQ(written[std::size_t(field::navn(1) - 1)], "");
    EXPECT_EQ(written[std::size_t(field::dagensNavn(1) - 1)], "");
}

// A game whose score went into the day before's list, still open past midnight, keeps its
// all-time entry; today's list is the one of the later list date, as the next start would
// leave it.
TEST(TwoGamesInOneFolder, TodaysListIsTheLaterDaysWhicheverSavesLast) {
    for (bool yesterdaysSavesFirst : {true, false}) {
        SCOPED_TRACE(yesterdaysSavesFirst ? "yesterday's game saved first" : "yesterday's game saved last");
        TempDir folder;
        auto stored = storedLists();
        stored[field::Datoen] = "11.12.2026";
        folder.write("HITLISTE.DAT", recordLine(stored));
        Game kari(folder.path(), texts::Edition::Norwegian, "Kari");
        Game nils(folder.path(), texts::Edition::Norwegian, "Nils");
        kari.setDay(11);
        kari.start();
        kari.finishWith(275);
        kari.setDay(12);
        nils.start();
        nils.finishWith(325);
        if (yesterdaysSavesFirst) kari.quit();
        nils.quit();
        if (!yesterdaysSavesFirst) kari.quit();

        const auto fields = fieldsOf(folder.read("HITLISTE.DAT"));
        auto expected = expectedLists();
        expected[field::tid(7)] = "11.12.2026";  // Kari's row, entered the day before
        for (int n = field::tid(1); n <= field::sum(10); ++n)
            EXPECT_EQ(fields[std::size_t(n - 1)], expected.at(n)) << n;
        EXPECT_EQ(fields[field::dagensNavn(1) - 1], "Nils");
        EXPECT_EQ(fields[field::dagensSum(1) - 1], "325");
        EXPECT_EQ(fields[field::dagensNavn(2) - 1], "");
        EXPECT_EQ(fields[field::Datoen - 1], "12.12.2026");
    }
}

// A damaged file met by a save is told of once the file is saved and the folder free: the
// other game's save, made while the player reads the message, neither waits for it nor is
// lost.
TEST(TwoGamesInOneFolder, AnotherGameSavesWhileTheDamageMessageIsOpen) {
    TempDir folder;
    folder.write("HITLISTE.DAT", recordLine(storedLists()));
    Game kari(folder.path(), texts::Edition::Norwegian, "Kari");
    Game nils(folder.path(), texts::Edition::English, "Nils");
    kari.start();
    kari.soundOn();
    nils.start();
    kari.finishWith(275);
    nils.finishWith(325);
    // Damaged after both read it: a name lost its closing quote.
    std::string damaged = recordLine(storedLists());
    damaged.erase(damaged.find("A3\"") + 2, 1);
    folder.write("HITLISTE.DAT", damaged);

    bool folderFree = false;
    kari.services().whileShown = [&](const platform::MessageBoxRequest&) {
        folderFree = platform::FolderLock(folder.path(), std::chrono::milliseconds(0)).held();
        nils.quit();
    };
    kari.quit();
    ASSERT_EQ(kari.messages().size(), 1u);
    EXPECT_NE(kari.messages()[0].text.find("Filen med listene er skadet"), std::string::npos);
    EXPECT_TRUE(folderFree) << "the folder was locked while the message was open";
    EXPECT_TRUE(nils.messages().empty());
    EXPECT_EQ(folder.read("HITLISTE.DAT"), recordLine(expectedLists()));
    EXPECT_EQ(folder.read("HITLISTE.DAT.bak"), damaged);
}

// Games in processes of their own, saving into one folder at the same time, game after
// game: every entry is kept, whatever stands in the way of the lock. The scores all differ,
// so each list must end as the best ten of all.
enum class Lock { Free, OldLockFileALink, OldLockFileUnreadable, HeldForGood };

// Each game's player by its process and its number there. Appended piece by piece: GCC 12
// sees an overlap that is not there in a literal added to a temporary string.
std::string playerName(int process, int game) {
    std::string name = "P";
    name += std::to_string(process);
    name += 'G';
    name += std::to_string(game);
    return name;
}

std::string playGames(const fs::path& folder, int process, int processes, int games) {
    for (int k = 0; k < games; ++k) {
        const int score = 100 + (k * processes + process) * 37 % 211;
        Game game(folder, process % 2 ? texts::Edition::English : texts::Edition::Norwegian, playerName(process, k));
        game.start();
        game.finishWith(score);
        if (game.total() != std::to_string(score)) return "the game's total is " + game.total();
        game.quit();
        if (!game.messages().empty()) return "told: " + game.messages()[0].text;
    }
    return "";
}

TEST(GamesInProcessesOfTheirOwn, SavingAtOnceLoseNoEntryWhateverBecameOfTheLock) {
    constexpr int Processes = 3, Games = 20;
    for (Lock lock : {Lock::Free, Lock::OldLockFileALink, Lock::OldLockFileUnreadable, Lock::HeldForGood}) {
        SCOPED_TRACE(testing::Message() << "lock case " << int(lock));
        TempDir folder;
        folder.write("HITLISTE.DAT", recordLine({{field::Datoen, "12.12.2026"}}));
        const fs::path oldLock = folder.path() / "HITLISTE.DAT.lock";
        if (lock == Lock::OldLockFileALink) fs::create_symlink("gone/lock", oldLock);
        if (lock == Lock::OldLockFileUnreadable) {
            folder.write("HITLISTE.DAT.lock", "");
            ASSERT_EQ(::chmod(oldLock.c_str(), 0), 0);
        }
        std::optional<LockHolder> holder;
        if (lock == Lock::HeldForGood) {
            holder.emplace(folder.path());
            ASSERT_TRUE(holder->holding());
        }
        std::vector<std::unique_ptr<ChildProcess>> children;
        for (int p = 0; p < Processes; ++p)
            children.push_back(
                std::make_unique<ChildProcess>([&folder, p] { return playGames(folder.path(), p, Processes, Games); }));
        for (auto& child : children) EXPECT_EQ(child->wait(), "");

        std::vector<std::pair<int, std::string>> entries;
        for (int p = 0; p < Processes; ++p)
            for (int k = 0; k < Games; ++k)
                entries.emplace_back(100 + (k * Processes + p) * 37 % 211, playerName(p, k));
        std::sort(entries.rbegin(), entries.rend());
        const auto fields = fieldsOf(folder.read("HITLISTE.DAT"));
        ASSERT_EQ(fields.size(), 52u);
        int lost = 0;
        for (int row = 1; row <= 10; ++row) {
            const auto& [score, name] = entries[std::size_t(row - 1)];
            lost += fields[std::size_t(field::navn(row) - 1)] != name;
            EXPECT_EQ(fields[std::size_t(field::sum(row) - 1)], std::to_string(score)) << "all-time row " << row;
            EXPECT_EQ(fields[std::size_t(field::dagensNavn(row) - 1)], name) << "today's row " << row;
            EXPECT_EQ(fields[std::size_t(field::dagensSum(row) - 1)], std::to_string(score)) << "today's row " << row;
        }
        EXPECT_EQ(lost, 0);
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(folder.path())) left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        // A link of the player's is left alone; nothing else of a lock or a save stays.
        std::vector<std::string> expectedLeft{"HITLISTE.DAT"};
        if (lock == Lock::OldLockFileALink) expectedLeft.push_back("HITLISTE.DAT.lock");
        EXPECT_EQ(left, expectedLeft) << "no lock file, no temporary file";
    }
}

}  // namespace
