#pragma once
// Services for tests: a fixed clock, fixed date and time patterns, a scripted random source,
// a message-box responder that records each message, a recording sound sink and a
// temporary current directory.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

namespace testing_support {

struct SoundEvent {
    std::string command;  // "open", "play", "close"
    std::string file;     // the file name the player was opened on
    friend bool operator==(const SoundEvent&, const SoundEvent&) = default;
};

class RecordingSound : public platform::SoundOutput {
public:
    void open(const void* player, const std::filesystem::path& file) override;
    void play(const void* player) override;
    void close(const void* player) override;
    std::vector<SoundEvent> events;
    // The files played, in order.
    std::vector<std::string> played() const;

private:
    std::map<const void*, std::string> files_;
};

// A directory of its own, removed again at the end of the test.
class TempDir {
public:
    TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
    // Under another folder than the temporary one.
    explicit TempDir(const std::filesystem::path& root);
    // No folder at all: for services handed a folder of someone else's, which may be a
    // process that cannot create one (a child that became another user).
    struct None {};
    explicit TempDir(None) {}
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// The names in a folder, sorted.
std::vector<std::string> entriesOf(const std::filesystem::path& folder);

class FakeServices : public platform::Services {
public:
    FakeServices();

    platform::DateTime clock{2026, 12, 12, 14, 30, 0};
    std::string datePattern = "%d.%m.%Y";
    std::string clockPattern = "%H:%M:%S";
    platform::DayHalves dayHalvesOfClock;  // none: the C library's
    // Values Rnd returns, in order; when empty, a fixed sequence follows.
    std::deque<double> randoms;
    std::vector<std::uint64_t> seeds;
    // Answers to the message boxes, in order; when empty, every box is answered with its
    // default button.
    std::deque<platform::MsgResult> answers;
    std::vector<platform::MessageBoxRequest> messages;
    // Runs while a message box is open, before it is answered.
    std::function<void(const platform::MessageBoxRequest&)> whileShown;
    RecordingSound recorder;
    TempDir dir;

    platform::DateTime now() override { return clock; }
    std::uint64_t highResolutionTicks() override { return ++ticks_; }
    std::string shortDatePattern() override { return datePattern; }
    std::string timePattern() override { return clockPattern; }
    platform::DayHalves dayHalves() override { return dayHalvesOfClock; }
    double random() override;
    void seedRandom(std::uint64_t seed) override { seeds.push_back(seed); }
    platform::MsgResult messageBox(const platform::MessageBoxRequest& request) override;
    platform::SoundOutput& sound() override { return recorder; }
    std::filesystem::path currentDirectory() override { return dir.path(); }

    // Makes Rnd give a die value 1..6 as the game draws it (Int(6 * r) + 1).
    void queueDice(std::initializer_list<int> faces);

protected:
    explicit FakeServices(TempDir::None none) : dir(none) {}

private:
    std::uint64_t ticks_ = 1000;
    std::uint64_t state_ = 12345;
};

// Services whose current directory is a given folder, such as one that several games
// share, in place of a temporary one of their own.
class InFolder : public FakeServices {
public:
    explicit InFolder(std::filesystem::path folder) : FakeServices(TempDir::None{}), folder_(std::move(folder)) {}
    std::filesystem::path currentDirectory() override { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace testing_support
