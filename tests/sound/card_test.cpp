// The game's sound output where no sound server answers at the start, on an ALSA card of
// the test's own: ALSA's default device, through an ALSA configuration of the test's own,
// writes what it plays into a file. A server that comes later takes every sound from then
// on and the card is let go; a quiet game on the card wakes nothing; the program's end
// waits for no device.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "forms/media.h"
#include "platform/sound/desktop_sound.h"
#include "sound/heard.h"
#include "sound/pulse_server.h"
#include "support/fake_services.h"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

using Steady = std::chrono::steady_clock;

// ALSA's default device for the test: a pipe that ALSA's file plugin writes what it plays
// into, read at a sound card's pace by a thread of the test's own, so that the card plays
// in real time and what it played can be looked at.
class TestCard {
public:
    explicit TestCard(const TempDir& dir) : pipe_(dir.path() / "card") {
        if (::mkfifo(pipe_.c_str(), 0600) != 0) return;
        useDevice(dir, pipe_);
        fd_ = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ >= 0) thread_ = std::thread([this] { run(); });
    }
    ~TestCard() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    TestCard(const TestCard&) = delete;
    TestCard& operator=(const TestCard&) = delete;

    // ALSA's default device, for the process from here on, as the file given.
    static void useDevice(const TempDir& dir, const std::filesystem::path& file) {
        dir.write("asound.conf",
                  "pcm.null { type null }\n"
                  "pcm.!default { type file slave.pcm \"null\" file \"" +
                      file.string() + "\" format raw }\n");
        ::setenv("ALSA_CONFIG_PATH", (dir.path() / "asound.conf").c_str(), 1);
    }

    bool ready() const { return thread_.joinable(); }
    // Whether a device of the process has the card open, besides the card's own reader.
    bool open() const {
        std::error_code ec;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec))
            if (fd.path().filename() != std::to_string(fd_) && std::filesystem::read_symlink(fd.path(), ec) == pipe_)
                return true;
        return false;
    }
    bool heardSound() const { return loud_ > 0; }
    // How many loud samples the card has played.
    long loud() const { return loud_; }
    long played() const { return played_; }
    pid_t thread() const { return tid_; }

private:
    static constexpr long kBytesPerSecond = 44100 * 4;

    void run() {
        tid_ = pid_t(::syscall(SYS_gettid));
        const Steady::time_point start = Steady::now();
        long taken = 0;
        std::vector<char> block(kBytesPerSecond / 10);
        while (!stopping_) {
            std::this_thread::sleep_for(10ms);
            const long due = long(std::chrono::duration<double>(Steady::now() - start).count() * kBytesPerSecond);
            // A card that waited for sound does not take it faster afterwards.
            taken = std::max(taken, due - kBytesPerSecond / 20);
            const long n = ::read(fd_, block.data(), std::size_t(std::min(due - taken, long(block.size()))));
            if (n <= 0) continue;
            for (long at = taken % 2; at + 2 <= n; at += 2) {
                std::int16_t v;
                std::memcpy(&v, block.data() + at, 2);
                if (std::abs(int(v)) > kLoud) ++loud_;
            }
            taken += n;
            played_ += n;
        }
    }

    std::filesystem::path pipe_;
    int fd_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<long> played_{0}, loud_{0};
    std::atomic<pid_t> tid_{0};
};

struct OnTheCard : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(card.ready()) << "no pipe for the card";
        for (const Sound* s : {&kPop, &kDice, &kApplause}) dir.write(s->file, forms::makeWav(s->make()));
        ::setenv("SDL_AUDIODRIVER", "alsa", 1);
        ::setenv("PULSE_SERVER", ("unix:" + (dir.path() / "no-server-here").string()).c_str(), 1);
    }

    void openPlayers(platform::sound::DesktopSound& output) const {
        for (const Sound* s : {&kPop, &kDice, &kApplause}) output.open(s->file, dir.path() / s->file);
    }

    TempDir dir;
    TestCard card{dir};
};

// Checks that each play was heard whole in the recording, one after the other; their onsets.
std::vector<double> heardWhole(const MonitorRecorder& recorder, const std::vector<const Sound*>& plays,
                               const std::vector<SteadyTime>& calls) {
    const std::vector<std::int16_t>& rec = recorder.samples();
    const std::vector<Span> heard =
        loudSpans(rec, recorder.indexAt(calls.front()) - kEarly, long(rec.size()), kRate / 5);
    EXPECT_EQ(heard.size(), plays.size()) << "not every play was heard on the server";
    std::vector<double> onsets;
    for (std::size_t i = 0; i < std::min(plays.size(), heard.size()); ++i) {
        SCOPED_TRACE("play " + std::to_string(i + 1) + " of " + plays[i]->file);
        Fit fit;
        expectHeardWhole(rec, heard[i], plays[i]->make(), &fit);
        onsets.push_back(recorder.secondsAt(fit.at) - MonitorRecorder::seconds(calls[i]));
    }
    return onsets;
}

// A desktop whose sound service starts after the game: the card plays until the server
// answers, and from the next play on every sound goes to the server, which then can have
// the card.
TEST_F(OnTheCard, AServerThatComesLaterTakesEverySoundAndTheCardIsLetGo) {
    PrivatePulseServer server{PrivatePulseServer::Later{}};
    ::setenv("PULSE_SERVER", server.server().c_str(), 1);
    testing::internal::CaptureStderr();
    std::string told;
    {
        platform::sound::DesktopSound output("PlentaVexlo");
        const Steady::time_point started = Steady::now();
        openPlayers(output);
        ASSERT_TRUE(output.waitForDevice(5s));
        output.play(kDice.file);
        std::this_thread::sleep_until(started + 2s);
        ASSERT_TRUE(card.open()) << "the card did not play";
        EXPECT_TRUE(card.heardSound()) << "the dice were not heard on the card";

        if (!server.startAgain()) {
            testing::internal::GetCapturedStderr();
            GTEST_SKIP() << "no PulseAudio server could be started here: " << server.whyNot();
        }
        MonitorRecorder recorder(server.server());
        ASSERT_TRUE(recorder.waitForSound(5s)) << server.log();

        // Every play from here on, a sound of each player, the card watched between them.
        const std::vector<const Sound*> plays = {&kPop, &kDice, &kApplause, &kPop, &kDice};
        std::vector<SteadyTime> calls;
        // The card counts as taken again when it is opened, or plays more than what was
        // left in its pipe when it was let go.
        bool cardTakenAgain = false;
        std::optional<Steady::time_point> cardLetGo;
        std::optional<long> cardPlayed;
        for (const Sound* s : plays) {
            calls.push_back(Steady::now());
            output.play(s->file);
            const auto next = calls.back() + (s == &kApplause ? 2500ms : 900ms);
            while (Steady::now() < next) {
                const bool open = card.open();
                if (cardLetGo && open) cardTakenAgain = true;
                if (!open && !cardLetGo && Steady::now() > calls.front() + 300ms) cardLetGo = Steady::now();
                if (cardLetGo && Steady::now() > *cardLetGo + 1s) {
                    if (cardPlayed && *cardPlayed != card.played()) cardTakenAgain = true;
                    cardPlayed = card.played();
                }
                std::this_thread::sleep_for(10ms);
            }
        }
        recorder.stop();
        EXPECT_TRUE(cardLetGo) << "the card is held while the server plays";
        EXPECT_FALSE(cardTakenAgain) << "the card was taken again";

        std::vector<double> onsets = heardWhole(recorder, plays, calls);
        ASSERT_EQ(onsets.size(), plays.size());
        // The first waits for its stream on the server; the others play on ready ones.
        EXPECT_LE(onsets.front(), std::chrono::duration<double>(platform::sound::kLatestStart).count());
        onsets.erase(onsets.begin());
        std::vector<std::string> late;
        checkOnsets(late, "the sounds after the first", onsets);
        if (!late.empty()) {
            // Timed once more on a fresh recording, as a busy machine may hold one up.
            std::printf("Timed again on a fresh recording after %s\n", late.front().c_str());
            late.clear();
            MonitorRecorder again(server.server());
            ASSERT_TRUE(again.waitForSound(5s));
            const std::vector<const Sound*> later(plays.begin() + 1, plays.end());
            calls.clear();
            for (const Sound* s : later) {
                calls.push_back(Steady::now());
                output.play(s->file);
                std::this_thread::sleep_until(calls.back() + (s == &kApplause ? 2500ms : 900ms));
            }
            again.stop();
            checkOnsets(late, "the sounds after the first", heardWhole(again, later, calls));
        }
        for (const std::string& play : late) ADD_FAILURE() << play;
    }
    told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "PlentaVexlo: sound output found, playing with sound.\n");
}

// A server that takes the connection and never answers comes while the card plays: a
// play waits for it no more than a moment, and sounds on the card.
TEST_F(OnTheCard, AServerThatNeverAnswersLeavesThePlaysToTheCard) {
    const std::filesystem::path socket = dir.path() / "server";
    ::setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
    platform::sound::DesktopSound output("PlentaVexlo");
    openPlayers(output);
    ASSERT_TRUE(output.waitForDevice(5s));
    const MuteServer mute(socket);
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        const long before = card.loud();
        output.play(kPop.file);
        const auto limit = Steady::now() + 3s;
        while (card.loud() == before && Steady::now() < limit) std::this_thread::sleep_for(10ms);
        EXPECT_GT(card.loud(), before) << "the pop was not heard on the card";
        std::this_thread::sleep_for(300ms);
    }
}

// The context switches of each of the process's threads but the calling one and the
// card's, by thread.
std::map<std::string, long> switchesOfOtherThreads(pid_t card) {
    std::map<std::string, long> switches;
    const std::string self = std::to_string(::syscall(SYS_gettid));
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        const std::string tid = task.path().filename().string();
        if (tid == self || tid == std::to_string(card)) continue;
        std::ifstream status(task.path() / "status");
        std::string line, name;
        long count = 0;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0) name = line.substr(5);
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                count += std::stol(line.substr(line.find(':') + 1));
        }
        switches[tid + name] = count;
    }
    return switches;
}

// A game left alone on the card: once the card is let go after its quiet while, no thread
// of the sound output runs at all, where SDL's watch for new devices would wake ten times
// a second. The test's own thread only sleeps meanwhile, and no other runs in the process.
TEST_F(OnTheCard, AQuietGameWakesNothing) {
    platform::sound::DesktopSound output("PlentaVexlo");
    openPlayers(output);
    ASSERT_TRUE(output.waitForDevice(5s));
    output.play(kPop.file);
    const auto limit = Steady::now() + 10s;
    while (card.open() && Steady::now() < limit) std::this_thread::sleep_for(50ms);
    ASSERT_FALSE(card.open()) << "the card is kept when quiet";
    EXPECT_TRUE(card.heardSound());
    // The card is closed first, SDL's audio ended a moment after.
    std::this_thread::sleep_for(500ms);

    const std::map<std::string, long> before = switchesOfOtherThreads(card.thread());
    std::this_thread::sleep_for(30s);
    const std::map<std::string, long> after = switchesOfOtherThreads(card.thread());
    EXPECT_EQ(after, before) << "a thread of the sound output woke while the game was quiet";
    EXPECT_FALSE(card.open());
}

// The program's end while the output's thread is held up in a device that never answers
// (a card that blocks its open, here a pipe nobody reads): the process ends at once, and
// does not wait for the thread.
TEST_F(OnTheCard, TheProgramsEndWaitsForNoDevice) {
    const std::filesystem::path pipe = dir.path() / "stuck";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    dir.write("asound.conf",
              "pcm.null { type null }\n"
              "pcm.!default { type file slave.pcm \"null\" file \"" +
                  pipe.string() + "\" format raw }\n");
    int ending[2];
    ASSERT_EQ(::pipe(ending), 0);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(2);
        platform::sound::DesktopSound& output = platform::sound::programOutput("PlentaVexlo");
        openPlayers(output);
        output.play(kPop.file);
        // Long enough for the output's thread to be inside the card's open.
        std::this_thread::sleep_for(500ms);
        [[maybe_unused]] auto n = ::write(ending[1], "x", 1);
        std::exit(0);
    }
    ::close(ending[1]);
    char said = 0;
    ASSERT_EQ(::read(ending[0], &said, 1), 1);
    ::close(ending[0]);
    const Steady::time_point asked = Steady::now();
    int status = -1;
    while (::waitpid(child, &status, WNOHANG) == 0 && Steady::now() < asked + 5s) std::this_thread::sleep_for(10ms);
    const bool ended = Steady::now() < asked + 5s;
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_TRUE(ended) << "the end waited for the device";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
