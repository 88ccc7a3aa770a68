#pragma once
// The outside world as a Linux desktop provides it: the system clock, a Mersenne
// Twister, Qt's message boxes and sound effects, the process's current directory.
// Create it after the QApplication and let it go before.
#include <QString>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>

#include "platform/services.h"

class QSoundEffect;

namespace platqt {

// Wave files through QSoundEffect, one per player. A missing file or no sound device
// is silence: the game plays on without a word.
class QtSound : public plat::SoundOutput {
public:
    QtSound();
    ~QtSound() override;
    void open(const void* player, const std::filesystem::path& file) override;
    void play(const void* player) override;
    // A sound effect starts from the beginning every time it plays.
    void rewind(const void*) override {}
    void close(const void* player) override;

private:
    // Looked for once, when the first sound is opened.
    std::optional<bool> deviceFound_;
    std::unordered_map<const void*, std::unique_ptr<QSoundEffect>> effects_;
};

class QtServices : public plat::Services {
public:
    QtServices();
    plat::DateTime now() override;
    std::uint64_t highResolutionTicks() override;
    std::string shortDatePattern() override;
    double random() override;
    void seedRandom(std::uint64_t seed) override;
    plat::MsgResult messageBox(const plat::MessageBoxRequest& request) override;
    plat::SoundOutput& sound() override { return sound_; }
    std::filesystem::path currentDirectory() override;

    // The edition's captions for the message boxes' buttons; an empty text keeps Qt's.
    void setButtonTexts(const std::string& ok, const std::string& yes, const std::string& no);

private:
    std::mt19937_64 generator_;
    QtSound sound_;
    QString ok_, yes_, no_;
};

}  // namespace platqt
