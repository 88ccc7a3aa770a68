// The game's sound output on a real sound server: a PulseAudio server of the test's own
// plays into a null sink whose monitor is recorded, and every play must be heard whole,
// soon after the call, however often the player played before, from the first play after
// the open on. Between plays the server is let to sleep; a server that goes away and comes
// back is told of and found again. Without any server the output settles on silence at
// once and says so in one line; SDL_mixer's path is heard through SDL's disk driver.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <tuple>

#include "forms/media.h"
#include "platform/sound/desktop_sound.h"
#include "sound/heard.h"
#include "sound/pulse_server.h"
#include "support/fake_services.h"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// SDL connects to the desktop's session bus when its audio starts. Where a display is set
// but no bus (an X display over ssh, a runner's Xvfb), libdbus tries to start a bus through
// the display, fails, and keeps a block that LeakSanitizer reports. The tests, in every
// file of this program, give SDL a bus address that tells at once that no bus is there.
[[maybe_unused]] const bool kNoSessionBus = [] {
    return ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/plenta-tests-no-bus", 1) == 0;
}();

// The game's three players, opened on our own sound files, sounding into a server of
// the test's own.
struct OnPulseAudio : testing::Test {
    void SetUp() override {
        if (!server.running()) GTEST_SKIP() << "no PulseAudio server could be started here: " << server.whyNot();
        ::setenv("PULSE_SERVER", server.server().c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        for (const Sound* s : {&kPop, &kDice, &kApplause}) dir.write(s->file, forms::makeWav(s->make()));
        // Each sound's player is known by its file name's text, which copies share.
        for (const Sound* s : {&kApplause, &kDice, &kPop}) output.open(s->file, dir.path() / s->file);
        ASSERT_TRUE(output.waitForDevice(5s)) << "the output found no device on the test's server\n" << server.log();
        // The recorder once the players' streams have set the sink's pace.
        recorder = std::make_unique<MonitorRecorder>(server.server());
        ASSERT_TRUE(recorder->recording()) << recorder->whyNot();
        ASSERT_TRUE(recorder->waitForSound(5s)) << "the monitor stays mute\n" << server.log();
    }

    // The moment before the call is the call's moment: a play that holds up its caller is
    // as late as one the server holds up.
    SteadyTime play(const Sound& s) {
        const SteadyTime called = std::chrono::steady_clock::now();
        output.play(s.file);
        return called;
    }

    // Runs a scenario that tells in `late` each sound it heard out of time. The recording
    // is placed in time by when its blocks arrive, and the test's own thread may wait for a
    // turn just before a call: a machine busy with other work can hold either up by more
    // than the limit. A scenario heard out of time is made once more, on a fresh
    // recording, and a sound late twice is late.
    void timedTwice(const std::function<void(std::vector<std::string>&)>& scenario) {
        std::vector<std::string> late;
        scenario(late);
        if (late.empty() || testing::Test::HasFatalFailure()) return;
        std::printf("Timed again on a fresh recording after %s\n", late.front().c_str());
        late.clear();
        recorder = std::make_unique<MonitorRecorder>(server.server());
        ASSERT_TRUE(recorder->recording()) << recorder->whyNot();
        ASSERT_TRUE(recorder->waitForSound(5s)) << "the monitor stays mute\n" << server.log();
        scenario(late);
        for (const std::string& play : late) ADD_FAILURE() << play;
    }

    // Stops the recording once the last sound has had time to end.
    const std::vector<std::int16_t>& recordingAfter(std::chrono::milliseconds tail) {
        std::this_thread::sleep_for(tail);
        recorder->stop();
        return recorder->samples();
    }

    // From the call to the moment the file's first sample was heard.
    double onset(const Fit& fit, SteadyTime called) const {
        return recorder->secondsAt(fit.at) - MonitorRecorder::seconds(called);
    }

    // Plays the sound again and again, each after the last has ended. Checks that each is
    // heard whole, and tells in `late` each play that was not heard in time.
    void expectEveryPlayHeardWhole(const Sound& sound, int plays, std::vector<std::string>& late) {
        const std::vector<std::int16_t> file = sound.make();
        const Span inFile = loudSpan(file, 0, long(file.size()));
        const auto length = std::chrono::milliseconds(file.size() * 1000 / kRate);
        // Each play is followed by a quarter of a second of silence, longer than any quiet
        // moment inside a sound: the recording splits into the plays at the silences, with
        // no need to know where they fall in time.
        const auto spacing = length + 300ms;
        const long gap = kRate / 5;
        ASSERT_EQ(loudSpans(file, 0, long(file.size()), gap).size(), 1u);

        std::vector<SteadyTime> calls;
        SteadyTime next = std::chrono::steady_clock::now();
        for (int i = 0; i < plays; ++i) {
            std::this_thread::sleep_until(next);
            calls.push_back(play(sound));
            next = calls.back() + spacing;
        }
        const std::vector<std::int16_t>& rec = recordingAfter(spacing);
        const std::vector<Span> heard =
            loudSpans(rec, recorder->indexAt(calls.front()) - kEarly, long(rec.size()), gap);
        ASSERT_EQ(heard.size(), calls.size()) << "plays heard apart";

        std::vector<double> onsets;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE("play " + std::to_string(i + 1) + " of " + sound.file);
            EXPECT_NEAR(heard[i].seconds(), inFile.seconds(), kLengthTolerance);
            const Fit fit = placeOf(rec, heard[i].first - inFile.first, file);
            EXPECT_GE(fit.match, kSameShape);
            onsets.push_back(onset(fit, calls[i]));
        }
        checkOnsets(late, sound.file, onsets);
    }

    // The sink sleeps when the server's own idle time has passed after the last sound.
    void expectQuietGameLetsTheSinkSleep(const std::string& sink, std::chrono::seconds within,
                                         std::vector<std::string>& late) {
        const std::string monitor = sink + ".monitor";
        if (sink != "plenta") {
            recorder.reset();
            ASSERT_TRUE(ServerQuestions(server.server()).setDefaultSink(sink));
            recorder = std::make_unique<MonitorRecorder>(server.server(), monitor.c_str());
            ASSERT_TRUE(recorder->waitForSound(5s));
        }
        const SteadyTime rolled = play(kDice);
        const std::vector<std::int16_t>& rec = recordingAfter(1000ms);
        expectHeardWhole(rec, loudSpan(rec, recorder->indexAt(rolled) - kEarly, long(rec.size())), kDice.make());
        // The recording itself keeps the sink awake: it ends before the sink may sleep.
        recorder.reset();

        const ServerQuestions ask(server.server());
        // Corked within two seconds after the end, at the latest.
        std::pair<int, int> streamsAndCorked;
        for (auto until = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < until;) {
            if ((streamsAndCorked = ask.streamsAndCorked()).second == 3) break;
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_EQ(streamsAndCorked.first, 3);
        EXPECT_EQ(streamsAndCorked.second, 3) << "a stream still plays after its sound ended";
        std::string state;
        for (auto until = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < until;) {
            if ((state = ask.sinkState(sink)) == "SUSPENDED") break;
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(state, "SUSPENDED") << "the sink was kept awake by the quiet game";

        recorder = std::make_unique<MonitorRecorder>(server.server(), monitor.c_str());
        ASSERT_TRUE(recorder->waitForSound(5s));
        const SteadyTime popped = play(kPop);
        const std::vector<std::int16_t>& again = recordingAfter(500ms);
        Fit fit;
        expectHeardWhole(again, loudSpan(again, recorder->indexAt(popped) - kEarly, long(again.size())), kPop.make(),
                         &fit);
        checkOnset(late, "the pop after the sink slept", onset(fit, popped), kOnsetLimit);
    }

    PrivatePulseServer server;
    TempDir dir;
    platform::sound::DesktopSound output{"plenta_sound_tests"};
    std::unique_ptr<MonitorRecorder> recorder;
};

// Twenty plays of each sound, in parts that run beside each other.
struct PlayRun {
    Sound sound;
    int part, parts;
};

struct EveryPlay : OnPulseAudio, testing::WithParamInterface<PlayRun> {};

TEST_P(EveryPlay, IsHeardWholeFromItsStartSoonAfterTheCall) {
    const int plays = 20 / GetParam().parts;
    timedTwice([&](std::vector<std::string>& late) { expectEveryPlayHeardWhole(GetParam().sound, plays, late); });
}

INSTANTIATE_TEST_SUITE_P(OnPulseAudio, EveryPlay,
                         testing::Values(PlayRun{kPop, 1, 1}, PlayRun{kDice, 1, 2}, PlayRun{kDice, 2, 2},
                                         PlayRun{kApplause, 1, 4}, PlayRun{kApplause, 2, 4}, PlayRun{kApplause, 3, 4},
                                         PlayRun{kApplause, 4, 4}),
                         [](const testing::TestParamInfo<PlayRun>& p) {
                             std::string name = p.param.sound.file;
                             return name.substr(0, name.find('.')) + "_" + std::to_string(p.param.part) + "_of_" +
                                    std::to_string(p.param.parts);
                         });

TEST_F(OnPulseAudio, APlayWhileItsSoundIsHeardStartsItOverAndOtherPlayersSoundOn) {
    const std::vector<std::int16_t> dice = kDice.make(), applause = kApplause.make(), pop = kPop.make();
    const Span diceSpan = loudSpan(dice, 0, long(dice.size()));
    const Span applauseSpan = loudSpan(applause, 0, long(applause.size()));

    timedTwice([&](std::vector<std::string>& late) {
        const SteadyTime firstRoll = play(kDice);
        std::this_thread::sleep_until(firstRoll + 150ms);
        const SteadyTime secondRoll = play(kDice);
        std::this_thread::sleep_until(secondRoll + 1000ms);
        const SteadyTime cheer = play(kApplause);
        std::this_thread::sleep_until(cheer + 500ms);
        const SteadyTime popped = play(kPop);
        std::this_thread::sleep_until(cheer + 1000ms);
        const SteadyTime rolled = play(kDice);
        const std::vector<std::int16_t>& rec = recordingAfter(2500ms);

        // The second roll cut the first short and was heard whole from its own start.
        const Span rolls = loudSpan(rec, recorder->indexAt(firstRoll) - kEarly, recorder->indexAt(cheer) - kEarly);
        ASSERT_FALSE(rolls.empty());
        const Fit restart = placeOf(rec, rolls.end - diceSpan.end, dice);
        EXPECT_GE(restart.match, kSameShape);
        checkOnset(late, "the second roll", onset(restart, secondRoll), kOnsetLimit);
        // Apart in the recording as the calls were: the second started the sound over.
        const double apart = double(restart.at - (rolls.first - diceSpan.first)) / kRate;
        const double called = MonitorRecorder::seconds(secondRoll) - MonitorRecorder::seconds(firstRoll);
        if (std::abs(apart - called) > 0.030)
            late.push_back("the second roll heard " + ms(apart) + " after the first, called " + ms(called) +
                           " after it: the sound was not started over");

        // The applause played on to its end under the pop and the dice.
        const Span cheered = loudSpan(rec, recorder->indexAt(cheer) - kEarly, long(rec.size()));
        ASSERT_FALSE(cheered.empty());
        EXPECT_NEAR(cheered.seconds(), applauseSpan.seconds(), kLengthTolerance);
        const Fit applauseFit = placeOf(rec, cheered.first - applauseSpan.first, applause);
        checkOnset(late, "the applause", onset(applauseFit, cheer), kOnsetLimit);

        // Over the applause, the pop and the dice added their own sound: the recording's
        // energy where each was heard, less the applause's there at the loudness the
        // recording has it before them.
        const long applauseAt = applauseFit.at, before = kRate * 4 / 10;
        const double gain = energy(rec, applauseAt, before) / energy(applause, 0, before);
        for (auto [sound, call, what] : {std::tuple{&pop, popped, "pop"}, std::tuple{&dice, rolled, "dice"}}) {
            const long from = recorder->indexAt(call) - kEarly;
            const long count = long(sound->size()) + kRate / 20 + kEarly;
            const double added = energy(rec, from, count) - gain * energy(applause, from - applauseAt, count);
            const double own = energy(*sound, 0, long(sound->size()));
            if (added < 0.5 * own)
                late.push_back(std::string("the ") + what + " added " + std::to_string(added / own) +
                               " of its energy over the applause within 50 ms after its call");
        }
    });
}

TEST(SoundOutputWithoutServer, SaysSoInOneLineAndPlaysOnSilently) {
    TempDir dir;
    dir.write("Pop.WAV", forms::makeWav(forms::popSound()));
    ::setenv("PULSE_SERVER", (dir.path() / "no-server-here").c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    testing::internal::CaptureStderr();
    {
        platform::sound::DesktopSound output("PlentaVexlo");
        int player = 0;
        output.open(&player, dir.path() / "Pop.WAV");
        EXPECT_FALSE(output.waitForDevice(5s));
        output.play(&player);
        output.close(&player);
        output.open(&player, dir.path() / "Pop.WAV");
        output.play(&player);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "PlentaVexlo: no sound device found, playing without sound.\n");
}

TEST(SoundOutputWithoutServer, AServerThatNeverAnswersHoldsNothingUp) {
    TempDir muteDir;
    MuteServer mute(muteDir.path() / "mute");
    TempDir dir;
    dir.write("Pop.WAV", forms::makeWav(forms::popSound()));
    ::setenv("PULSE_SERVER", mute.address.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    const SteadyTime begun = std::chrono::steady_clock::now();
    {
        platform::sound::DesktopSound output("PlentaVexlo");
        int player = 0;
        output.open(&player, dir.path() / "Pop.WAV");
        output.play(&player);
        EXPECT_FALSE(output.waitForDevice(200ms));
        output.play(&player);
        output.close(&player);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 1s);
}

TEST_F(OnPulseAudio, AMissingDamagedOrCutShortFileIsToldOnceAndTheOtherPlayersSoundOn) {
    dir.write("Broken.WAV", "RIFF\x10\0\0\0WAVEfmt nonsense");
    // A file whose copy stopped halfway: its header still promises the whole sound.
    const std::string whole = forms::makeWav(forms::applauseSound());
    dir.write("Short.WAV", whole.substr(0, whole.size() / 2));
    int missing = 0, broken = 0, shortened = 0;
    testing::internal::CaptureStderr();
    output.open(&missing, dir.path() / "Gone.WAV");
    output.open(&broken, dir.path() / "Broken.WAV");
    output.open(&broken, dir.path() / "Broken.WAV");
    output.open(&shortened, dir.path() / "Short.WAV");
    output.play(&missing);
    output.play(&broken);
    output.play(&shortened);
    const SteadyTime called = play(kPop);
    const std::vector<std::int16_t>& rec = recordingAfter(500ms);
    const std::string told = testing::internal::GetCapturedStderr();

    auto line = [&](const char* file, const std::string& trouble) {
        return "plenta_sound_tests: the sound file " + (dir.path() / file).string() + " " + trouble;
    };
    EXPECT_EQ(told.rfind(line("Gone.WAV", "is missing, playing on without it.\n"), 0), 0u) << told;
    EXPECT_NE(told.find(line("Broken.WAV", "cannot be played (")), std::string::npos) << told;
    EXPECT_NE(told.find(line("Short.WAV", "cannot be played (")), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 3) << told;
    // Only the pop is heard: nothing of the half applause.
    const std::vector<std::int16_t> pop = kPop.make();
    const std::vector<Span> heard = loudSpans(rec, recorder->indexAt(called) - kEarly, long(rec.size()), kRate / 5);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].seconds(), loudSpan(pop, 0, long(pop.size())).seconds(), kLengthTolerance);
}

// A server of the test's own, recorded, before the output is made.
struct SoundOutputAtTheStart : testing::Test {
    void SetUp() override {
        if (!server.running()) GTEST_SKIP() << "no PulseAudio server could be started here: " << server.whyNot();
        ::setenv("PULSE_SERVER", server.server().c_str(), 1);
        for (const Sound* s : {&kPop, &kDice, &kApplause}) dir.write(s->file, forms::makeWav(s->make()));
        ASSERT_TRUE(recorder.waitForSound(5s)) << "the monitor stays mute\n" << server.log();
    }

    PrivatePulseServer server;
    TempDir dir;
    MonitorRecorder recorder{server.server()};
};

// The applause of the new-day check is played as soon as the players are opened, while
// the output still connects: it must sound all the same, and soon.
TEST_F(SoundOutputAtTheStart, APlayAtOnceAfterTheOpenIsHeardWhole) {
    platform::sound::DesktopSound output("PlentaVexlo");
    for (const Sound* s : {&kPop, &kDice, &kApplause}) output.open(s->file, dir.path() / s->file);
    const SteadyTime called = std::chrono::steady_clock::now();
    output.play(kApplause.file);
    std::this_thread::sleep_for(3s);
    recorder.stop();

    const std::vector<std::int16_t>& rec = recorder.samples();
    const std::vector<std::int16_t> applause = kApplause.make();
    Fit fit;
    expectHeardWhole(rec, loudSpan(rec, recorder.indexAt(called) - kEarly, long(rec.size())), applause, &fit);
    EXPECT_LE(recorder.secondsAt(fit.at) - MonitorRecorder::seconds(called),
              std::chrono::duration<double>(platform::sound::kLatestStart).count());
}

// A server slow to answer at the start, as on a desktop still busy logging in, held
// stopped for a while after the players open: the applause asked at once is heard whole
// once the server answers, if it answers within a second.
struct AServerSlowAtTheStart : SoundOutputAtTheStart, testing::WithParamInterface<int> {};

TEST_P(AServerSlowAtTheStart, HearsTheApplauseOfTheStartWhole) {
    const auto held = std::chrono::milliseconds(GetParam());
    server.pause();
    const SteadyTime stopped = std::chrono::steady_clock::now();
    platform::sound::DesktopSound output("PlentaVexlo");
    for (const Sound* s : {&kPop, &kDice, &kApplause}) output.open(s->file, dir.path() / s->file);
    output.play(kApplause.file);
    std::this_thread::sleep_until(stopped + held);
    server.resume();
    std::this_thread::sleep_for(3s);
    recorder.stop();

    const std::vector<std::int16_t>& rec = recorder.samples();
    const std::vector<Span> heard = loudSpans(rec, recorder.indexAt(stopped) - kEarly, long(rec.size()), kRate / 5);
    ASSERT_EQ(heard.size(), 1u) << "the applause was not heard";
    expectHeardWhole(rec, heard[0], kApplause.make());
}

INSTANTIATE_TEST_SUITE_P(SoundOutputAtTheStart, AServerSlowAtTheStart, testing::Values(300, 500, 1000),
                         [](const testing::TestParamInfo<int>& p) { return std::to_string(p.param) + "ms"; });

// Between plays the game's streams are corked, so the server lets its sink sleep; the
// first play after that is as quick as any.
TEST_F(OnPulseAudio, AQuietGameLetsTheSinkSleepAndItsNextPlayIsHeardAtOnce) {
    timedTwice([&](std::vector<std::string>& late) { expectQuietGameLetsTheSinkSleep("plenta", 4s, late); });
}

// A sound card's sink renders ahead and rewinds: the streams are corked all the same.
TEST_F(OnPulseAudio, AQuietGameLetsASinkThatRewindsSleep) {
    timedTwice([&](std::vector<std::string>& late) { expectQuietGameLetsTheSinkSleep("speakers", 4s, late); });
}

// A desktop that restarts its sound service: the game says that the sound went, plays on
// silently, and finds the new server at its next play.
TEST_F(OnPulseAudio, AServerKilledAndStartedAgainIsFoundAtTheNextPlay) {
    recorder.reset();
    testing::internal::CaptureStderr();
    server.kill();
    std::this_thread::sleep_for(300ms);
    output.play(kDice.file);  // tries at once, and finds nothing
    output.play(kPop.file);
    ASSERT_TRUE(server.startAgain()) << server.whyNot();
    // Past the wait after the failed try.
    std::this_thread::sleep_for(500ms);
    recorder = std::make_unique<MonitorRecorder>(server.server());
    ASSERT_TRUE(recorder->waitForSound(5s));

    const SteadyTime cheered = play(kApplause);  // finds the server, and sounds
    const std::vector<std::int16_t>& rec = recordingAfter(2500ms);
    const std::vector<Span> heard = loudSpans(rec, recorder->indexAt(cheered) - kEarly, long(rec.size()), kRate / 5);
    ASSERT_EQ(heard.size(), 1u);
    Fit fit;
    expectHeardWhole(rec, heard[0], kApplause.make(), &fit);
    EXPECT_LE(onset(fit, cheered), std::chrono::duration<double>(platform::sound::kLatestStart).count());

    // From then on as quick as ever.
    recorder = std::make_unique<MonitorRecorder>(server.server());
    ASSERT_TRUE(recorder->waitForSound(5s));
    timedTwice([&](std::vector<std::string>& late) {
        const SteadyTime popped = play(kPop);
        const std::vector<std::int16_t>& again = recordingAfter(500ms);
        expectHeardWhole(again, loudSpan(again, recorder->indexAt(popped) - kEarly, long(again.size())), kPop.make(),
                         &fit);
        checkOnset(late, "the pop", onset(fit, popped), kOnsetLimit);
    });
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told,
              "plenta_sound_tests: the sound server went away, playing on without sound.\n"
              "plenta_sound_tests: sound output found, playing with sound.\n");
}

// A server stopped for a while answers the plays asked for meanwhile all at once when it
// goes on: the plays it answers too late are dropped, not heard as a burst of stale sounds.
TEST_F(OnPulseAudio, APlayTheServerAnswersTooLateIsDropped) {
    const SteadyTime stopped = std::chrono::steady_clock::now();
    server.pause();
    output.play(kDice.file);
    output.play(kApplause.file);
    std::this_thread::sleep_for(700ms);
    output.play(kPop.file);
    std::this_thread::sleep_for(50ms);
    server.resume();
    const std::vector<std::int16_t>& rec = recordingAfter(1500ms);

    const std::vector<Span> heard = loudSpans(rec, recorder->indexAt(stopped) - kEarly, long(rec.size()), kRate / 5);
    ASSERT_EQ(heard.size(), 1u) << "stale sounds heard";
    expectHeardWhole(rec, heard[0], kPop.make());
}

// Longer than the 4 MiB the server holds for one stream at 192 kHz, stereo, floating
// point: 3.5 s, a tone whose loudness steps every 100 ms, so that a cut shows.
std::string longWav(double seconds, int rate) {
    const int frames = int(seconds * rate);
    std::string bytes;
    auto put = [&bytes](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(char((v >> (8 * i)) & 0xff));
    };
    const std::uint32_t data = std::uint32_t(frames) * 2 * 4;
    bytes += "RIFF";
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(3, 2);  // IEEE floating point
    put(2, 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate) * 8, 4);
    put(8, 2);
    put(32, 2);
    bytes += "data";
    put(data, 4);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const float v = float((0.15 + 0.1 * (int(t * 10) % 4)) * std::sin(2 * M_PI * 440 * t));
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        put(u, 4);
        put(u, 4);
    }
    return bytes;
}

std::vector<std::int16_t> longSound(double seconds) {
    std::vector<std::int16_t> s(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = std::int16_t(32767 * (0.15 + 0.1 * (int(t * 10) % 4)) * std::sin(2 * M_PI * 440 * t));
    }
    return s;
}

TEST_F(OnPulseAudio, ASoundLongerThanTheServerHoldsAtOnceIsHeardWhole) {
    constexpr double kSeconds = 3.5;
    const std::string wav = longWav(kSeconds, 192000);
    ASSERT_GT(wav.size(), 4u << 20);
    dir.write("Long.WAV", wav);
    int player = 0;
    output.open(&player, dir.path() / "Long.WAV");
    ASSERT_TRUE(output.waitForDevice(5s));
    output.play(&player);
    const SteadyTime called = std::chrono::steady_clock::now();
    const std::vector<std::int16_t>& rec = recordingAfter(4000ms);
    expectHeardWhole(rec, loudSpan(rec, recorder->indexAt(called) - kEarly, long(rec.size())), longSound(kSeconds));
}

// A headset plugged in: the streams move to the new default sink, and the next play is
// heard there from its first sample.
TEST_F(OnPulseAudio, AStreamMovedToAnotherSinkLosesNothingOfTheNextPlay) {
    recorder.reset();
    const ServerQuestions ask(server.server());
    MonitorRecorder headset(server.server(), "headset.monitor");
    ASSERT_TRUE(headset.waitForSound(5s));
    ASSERT_TRUE(ask.setDefaultSink("headset"));
    std::this_thread::sleep_for(200ms);
    const std::vector<std::int16_t> pop = kPop.make();
    std::vector<SteadyTime> calls;
    for (int i = 0; i < 8; ++i) {
        calls.push_back(play(kPop));
        std::this_thread::sleep_for(400ms);
    }
    headset.stop();
    const std::vector<std::int16_t>& rec = headset.samples();
    const std::vector<Span> heard =
        loudSpans(rec, headset.indexAt(calls.front()) - kEarly, long(rec.size()), kRate / 5);
    ASSERT_EQ(heard.size(), calls.size());
    for (const Span& h : heard) {
        Fit fit;
        expectHeardWhole(rec, h, pop, &fit);
        EXPECT_GE(startKept(rec, fit.at, pop), 0.8) << "the first milliseconds of the sound are lost";
    }
}

// A program that records the sound for itself and asks for a long latency (parecord does)
// makes the sink take every stream's sound in its own time: a sound still waiting in the
// server is not cut short for lack of time.
TEST(SoundOutputBesideOtherPrograms, AnotherProgramsLongLatencyCutsNoSound) {
    PrivatePulseServer server;
    if (!server.running()) GTEST_SKIP() << "no PulseAudio server could be started here: " << server.whyNot();
    ::setenv("PULSE_SERVER", server.server().c_str(), 1);
    TempDir dir;
    for (const Sound* s : {&kPop, &kDice, &kApplause}) dir.write(s->file, forms::makeWav(s->make()));
    const ServerQuestions ask(server.server());
    ASSERT_TRUE(ask.setDefaultSink("speakers"));
    // pacat as a player records the sound: the sink then runs as far ahead as it may.
    const std::string raw = (dir.path() / "heard.raw").string();
    const pid_t pacat = ::fork();
    if (pacat == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int out = ::open(raw.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::execlp("pacat", "pacat", "--record", "--device=speakers.monitor", "--rate=22050", "--channels=1",
                 "--format=s16le", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pacat, 0);
    std::this_thread::sleep_for(700ms);
    {
        platform::sound::DesktopSound output("PlentaVexlo");
        for (const Sound* s : {&kPop, &kDice, &kApplause}) output.open(s->file, dir.path() / s->file);
        output.play(kApplause.file);
        std::this_thread::sleep_for(3500ms);
    }
    std::this_thread::sleep_for(2500ms);  // what the recorder still holds
    ::kill(pacat, SIGTERM);
    int status = 0;
    ::waitpid(pacat, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) GTEST_SKIP() << "pacat (pulseaudio-utils) could not be run";
    std::ifstream in(raw, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> rec(bytes.size() / 2);
    std::memcpy(rec.data(), bytes.data(), rec.size() * 2);
    const std::vector<Span> heard = loudSpans(rec, 0, long(rec.size()), kRate / 5);
    ASSERT_EQ(heard.size(), 1u);
    expectHeardWhole(rec, heard[0], kApplause.make());
}

// SDL_mixer's path, where no sound server answers, through SDL's disk driver: the sound
// is written to a file at the pace it would be heard. The device is let go when the game
// is quiet, and taken again at the next play.
TEST(SoundOutputOnSdlMixer, PlaysWholeAndLetsTheDeviceGoWhenQuiet) {
    TempDir dir;
    for (const Sound* s : {&kPop, &kDice, &kApplause}) dir.write(s->file, forms::makeWav(s->make()));
    const std::filesystem::path disk = dir.path() / "device.raw";
    ::setenv("PULSE_SERVER", (dir.path() / "no-server-here").c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", disk.c_str(), 1);
    auto deviceOpen = [&disk] {
        std::error_code ec;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec))
            if (std::filesystem::read_symlink(fd.path(), ec) == disk) return true;
        return false;
    };
    auto waitForDevice = [&](bool open, std::chrono::seconds limit) {
        for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
            if (deviceOpen() == open) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    };
    // The device as a recording of the game's rate, one channel of it.
    auto heard = [&disk] {
        std::ifstream in(disk, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> rec;
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {  // every second stereo frame
            std::int16_t left;
            std::memcpy(&left, bytes.data() + at, 2);
            rec.push_back(left);
        }
        return rec;
    };

    testing::internal::CaptureStderr();
    {
        platform::sound::DesktopSound output("PlentaVexlo");
        for (const Sound* s : {&kPop, &kDice, &kApplause}) output.open(s->file, dir.path() / s->file);
        output.play(kApplause.file);  // at once, while the device opens
        ASSERT_TRUE(waitForDevice(true, 2s));
        ASSERT_TRUE(waitForDevice(false, 10s)) << "the device is kept when quiet";
        std::vector<std::int16_t> rec = heard();
        expectHeardWhole(rec, loudSpan(rec, 0, long(rec.size())), kApplause.make());

        output.play(kDice.file);
        ASSERT_TRUE(waitForDevice(true, 2s));
        ASSERT_TRUE(waitForDevice(false, 10s));
        rec = heard();
        expectHeardWhole(rec, loudSpan(rec, 0, long(rec.size())), kDice.make());
    }
    // SDL's disk driver warns of itself; the game has nothing to say.
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.find("PlentaVexlo"), std::string::npos) << told;
}

// A thread the system will not give: the game plays on without sound, with one line.
TEST(SoundOutputWithoutThreads, SaysSoInOneLineAndPlaysOnSilently) {
    pthread_attr_t normal, huge;
    ASSERT_EQ(::pthread_getattr_default_np(&normal), 0);
    ::pthread_attr_init(&huge);
    ::pthread_attr_setstacksize(&huge, std::size_t(1) << 46);  // more than any machine gives
    ASSERT_EQ(::pthread_setattr_default_np(&huge), 0);
    std::string told;
    {
        TempDir dir;
        dir.write("Pop.WAV", forms::makeWav(forms::popSound()));
        testing::internal::CaptureStderr();
        platform::sound::DesktopSound output("PlentaVexlo");
        int player = 0;
        output.open(&player, dir.path() / "Pop.WAV");
        output.play(&player);
        EXPECT_FALSE(output.waitForDevice(100ms));
        told = testing::internal::GetCapturedStderr();
    }
    ::pthread_setattr_default_np(&normal);
    ::pthread_attr_destroy(&huge);
    ::pthread_attr_destroy(&normal);
    EXPECT_EQ(told.rfind("PlentaVexlo: no sound (cannot start a thread: ", 0), 0u) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
}

// The silence after each sound, which keeps the end of a sound that a server playing in
// blocks would cut: after the whole frames of every format, in that format's silence.
TEST(SoundForAServer, EndsInSilenceAfterTheWholeSound) {
    struct Case {
        std::size_t bytes, frame;
        int rate;
        std::uint8_t silence;
    };
    for (const Case c : {Case{4410, 2, 22050, 0}, Case{4411, 2, 22050, 0}, Case{1000, 1, 8000, 0x80},
                         Case{4096, 8, 44100, 0}, Case{0, 4, 48000, 0}}) {
        SCOPED_TRACE(std::to_string(c.bytes) + " bytes in frames of " + std::to_string(c.frame));
        const std::vector<std::uint8_t> sound(c.bytes, 0x55);
        const std::vector<std::uint8_t> handed =
            platform::sound::withTrailingSilence(sound, c.frame, c.rate, c.silence);
        const std::size_t whole = c.bytes - c.bytes % c.frame;
        ASSERT_GE(handed.size(), whole);
        EXPECT_TRUE(std::equal(sound.begin(), sound.begin() + long(whole), handed.begin()));
        EXPECT_EQ(handed.size() % c.frame, 0u);
        const std::size_t tail = handed.size() - whole;
        EXPECT_GE(double(tail / c.frame) / c.rate, 0.050);
        EXPECT_LT(double(tail / c.frame) / c.rate, 0.051);
        EXPECT_TRUE(std::all_of(handed.begin() + long(whole), handed.end(), [&](auto b) { return b == c.silence; }));
    }
}

// PipeWire through its PulseAudio service, as most desktops have it now: its read
// position stops short of the end of a stream that runs dry, and the game's streams are
// corked all the same, so WirePlumber lets the sink sleep.
TEST(SoundOutputOnPipeWire, AQuietGameLetsTheSinkSleep) {
    PrivatePipeWireServer server;
    if (!server.running()) GTEST_SKIP() << "no PipeWire server could be started here: " << server.whyNot();
    ::setenv("PULSE_SERVER", server.server().c_str(), 1);
    TempDir dir;
    for (const Sound* s : {&kPop, &kDice, &kApplause}) dir.write(s->file, forms::makeWav(s->make()));
    platform::sound::DesktopSound output("PlentaVexlo");
    for (const Sound* s : {&kPop, &kDice, &kApplause}) output.open(s->file, dir.path() / s->file);
    ASSERT_TRUE(output.waitForDevice(5s)) << server.log();
    output.play(kDice.file);
    std::this_thread::sleep_for(300ms);
    output.play(kPop.file);

    const ServerQuestions ask(server.server());
    std::pair<int, int> streamsAndCorked;
    for (auto until = std::chrono::steady_clock::now() + 4s; std::chrono::steady_clock::now() < until;) {
        if ((streamsAndCorked = ask.streamsAndCorked()).second == 3) break;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(streamsAndCorked.first, 3);
    EXPECT_EQ(streamsAndCorked.second, 3) << "a stream still plays after its sound ended";
    std::string state;
    for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
        if ((state = ask.sinkState("plenta")) == "SUSPENDED") break;
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_EQ(state, "SUSPENDED") << "the sink was kept awake by the quiet game";
}

}  // namespace
