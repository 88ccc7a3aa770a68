#pragma once
// What the engine asks of an output, and what every output shares: the sound file's
// samples, and when a play is too late to sound.
#include <SDL_audio.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::sound {

using Clock = std::chrono::steady_clock;

// A wait with nothing to wait for: long, yet far from the clock's end.
inline constexpr Clock::duration kForever = std::chrono::hours(24);

// A sound, ready to play on the output that loaded it; letting it go releases what it
// holds on the output.
class Sound {
public:
    virtual ~Sound() = default;
    // Sounds the file from its start for a play that must begin by `latest`, or not at
    // all; true when the output's thread must come to do it.
    virtual bool play(Clock::time_point latest) = 0;
    // True once the sound can be played at once.
    virtual bool settled() const { return true; }
};

// Where the sounds go.
class Backend {
public:
    virtual ~Backend() = default;
    // Null, with the trouble in words, when the file cannot be played.
    virtual std::unique_ptr<Sound> load(const std::filesystem::path& file, std::string& trouble) = 0;
    // True once the server has gone away.
    virtual bool lost() const { return false; }
    // The output's own care of its device, on the output's thread, which nothing else
    // holds up meanwhile; returns when it wants to be asked again.
    virtual Clock::time_point tend() { return Clock::now() + kForever; }
    virtual bool isPulse() const { return false; }
};

// A wave file's samples as they are in the file. A file cut short, or damaged, is no
// sound: a part of a sound would be heard as a fault of the game.
struct Wave {
    SDL_AudioSpec spec{};
    std::vector<std::uint8_t> data;
};

bool loadWave(const std::filesystem::path& file, Wave& wave, std::string& trouble);

// The connection to a PulseAudio server, being made from the moment it is started.
class PulseStart {
public:
    enum class State { Connecting, Ready, Failed };
    virtual ~PulseStart() = default;
    virtual State state() const = 0;
    // The output on the connection, once it is ready.
    virtual std::unique_ptr<Backend> take() = 0;
};

// Starts connecting to the desktop's server; null when no connection can even be tried.
// `changed` is told of every change of the connection or a stream, on the connection's
// own thread.
std::unique_ptr<PulseStart> startPulse(const std::string& name, std::function<void()> changed);

// SDL_mixer on whatever SDL finds (ALSA, as a rule); null when there is no device.
std::unique_ptr<Backend> openMixer(const std::string& name);

}  // namespace platform::sound
