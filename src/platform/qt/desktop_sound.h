#pragma once
// Wave files on the desktop's sound output. On a PulseAudio server (or PipeWire through
// its PulseAudio service) each player is a stream of its own that holds its whole sound
// in the server, so a busy machine cannot starve it: the sound is heard whole, and a
// play while it still sounds starts it over at once. Where no such server answers, the
// sounds go through SDL_mixer to ALSA, a mixer channel for each player.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/services.h"

namespace platqt {

class DesktopSound : public plat::SoundOutput {
public:
    // The program's name starts the lines it writes on the terminal and names it on the
    // sound server.
    explicit DesktopSound(std::string programName);
    ~DesktopSound() override;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    // The output is looked for at the first open, on a thread of its own: a sound server
    // that is slow or gone never holds up the game. Until it answers, plays are silent.
    void open(const void* player, const std::filesystem::path& file) override;
    // Sounds the player's file whole from its beginning, cutting off its own play if that
    // still sounds; the other players sound on.
    void play(const void* player) override;
    // Every play starts at the beginning: there is no position to put back, and the play
    // under way sounds on to its end.
    void rewind(const void*) override {}
    void close(const void* player) override;

    // Waits at most the given time for the output to answer; true when sound comes out.
    bool waitForDevice(std::chrono::milliseconds limit);

    class Backend;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread opener_;
};

}  // namespace platqt
