#pragma once
// The outside world as a Linux desktop provides it: the system clock, a Mersenne
// Twister, Qt's message boxes and sound effects, the process's current directory.
// Create it after the QApplication and let it go before.
#include <QLocale>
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

// The locale of the user's dates and times: LC_ALL, else LC_TIME, else LANG, as the C
// library takes them; the C locale when none names a locale Qt knows.
QLocale timeLocale();
// The strftime pattern of a locale's numeric short date, from Qt's locale data (CLDR,
// no system locale needed): "%d.%m.%Y" in Norwegian, "%-m/%-d/%y" in American English.
// The C locale's is the POSIX short date "%m/%d/%y".
std::string shortDatePatternOf(const QLocale& locale);
// The strftime pattern of a locale's time of day with seconds and without the time zone:
// "%H:%M:%S", "%-I:%M:%S %p".
std::string timePatternOf(const QLocale& locale);

class QtServices : public plat::Services {
public:
    QtServices();
    plat::DateTime now() override;
    std::uint64_t highResolutionTicks() override;
    std::string shortDatePattern() override;
    std::string timePattern() override;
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
