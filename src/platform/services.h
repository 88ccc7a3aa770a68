#pragma once
// What the outside world provides to the game: the clock, the random seed, message
// boxes, sound output and the current directory. The real ones live in the app; tests
// plug in fakes so every run is repeatable.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/runtime.h"

namespace platform {

struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Yes, No };

struct MessageBoxRequest {
    std::string text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;  // 1 = first button, 2 = second
    std::string title;      // already resolved: never empty when shown
};

// Plays wave files. A player handle is opened on a file; every play sounds the file from
// its beginning, starting it over if it still sounds. No output device is not an error.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void open(const void* player, const std::filesystem::path& file) = 0;
    virtual void play(const void* player) = 0;
    virtual void close(const void* player) = 0;
};

class Services {
public:
    virtual ~Services() = default;
    virtual DateTime now() = 0;
    // A fast-moving counter for re-seeding the random generator.
    virtual std::uint64_t highResolutionTicks() = 0;
    // strftime/strptime pattern of the user's numeric short date, e.g. "%d.%m.%Y" or
    // "%-m/%-d/%y".
    virtual std::string shortDatePattern() = 0;
    // strftime pattern of the user's time of day without a time zone, with seconds where
    // they fit, e.g. "%H:%M:%S" or "%-I:%M %p".
    virtual std::string timePattern() = 0;
    // The texts of the halves of the day that the time pattern's "%p" writes; by default
    // the C library's.
    virtual DayHalves dayHalves() { return {}; }
    // A uniform number in [0, 1), never 1.
    virtual double random() = 0;
    virtual void seedRandom(std::uint64_t seed) = 0;
    virtual MsgResult messageBox(const MessageBoxRequest& request) = 0;
    virtual SoundOutput& sound() = 0;
    virtual std::filesystem::path currentDirectory() = 0;
};

}  // namespace platform
