#pragma once
// Wave files on the desktop's sound output. On a PulseAudio server (or PipeWire through
// its PulseAudio service) each player is a stream of its own that is handed its whole
// sound at every play, so a busy machine cannot starve it: the sound is heard whole, and
// a play while it still sounds starts it over at once. Between plays the streams are
// corked, so the server may let the sound card sleep. Where no such server answers, the
// sounds go through SDL_mixer to ALSA, a mixer channel for each player, and the device is
// let go when the game has been quiet for a while; the server is asked again at every
// play, and one that answers later takes the sounds from then on.
//
// Nothing here ever waits on the sound server or the device: a play asked for while the
// output still opens, or while the server keeps its answer waiting, sounds once they are
// there if that is soon enough to still belong to the click, and is dropped otherwise.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform::sound {

// How late a play may still sound: later than this after its call, it no longer goes
// with what the player did, and is dropped.
inline constexpr std::chrono::milliseconds kLatestStart{250};
// The sounds of the program's start, asked as the output first opens, wait this much
// longer for a server that is slow to answer then: nothing else sounds yet that they
// could come late after.
inline constexpr std::chrono::milliseconds kSlowServerAtStart{1000};

// A server that plays in blocks (PipeWire's) drops the last, unfinished block of a
// stream that runs dry: a little silence after each sound keeps the sound itself whole.
inline constexpr std::chrono::milliseconds kTrailingSilence{50};

// What a server's stream is handed for one play: the samples in whole frames, then
// kTrailingSilence of the format's silence (0x80 for unsigned 8 bits, else zero).
std::vector<std::uint8_t> withTrailingSilence(std::vector<std::uint8_t> samples, std::size_t frameBytes, int rate,
                                              std::uint8_t silence);

class DesktopSound : public platform::SoundOutput {
public:
    // The program's name starts the lines it writes on the terminal and names it on the
    // sound server.
    explicit DesktopSound(std::string programName);
    ~DesktopSound() override;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    // The output is looked for at the first open, on a thread of its own, which ends
    // with this object.
    void open(const void* player, const std::filesystem::path& file) override;
    // Sounds the player's file whole from its beginning, cutting off its own play if that
    // still sounds; the other players sound on. When the server has gone away, the play
    // is silent, and the first play after a short while looks for the server again.
    void play(const void* player) override;
    void close(const void* player) override;

    // Waits at most the given time for the output and every player's sound to be ready;
    // true when sound comes out.
    bool waitForDevice(std::chrono::milliseconds limit);

    class Engine;

private:
    std::unique_ptr<Engine> engine_;
};

// The program's output, made at the first call and never taken down: the process's end
// closes the device and the server's connection at once, where taking them down would
// wait for the output's thread, which may be in a device that keeps it waiting, and for
// the server. The output keeps nothing that the game needs saved.
DesktopSound& programOutput(const std::string& programName);

}  // namespace platform::sound
