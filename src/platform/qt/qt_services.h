#pragma once
// The outside world as a Linux desktop provides it: the system clock, a Mersenne
// Twister, Qt's message boxes, sound on the desktop's sound server, the process's
// current directory. Create it after the QApplication (whose name the sound output
// takes) and let it go before.
#include <QLocale>
#include <QString>
#include <random>

#include "platform/services.h"
#include "platform/sound/desktop_sound.h"

namespace platqt {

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
    platsound::DesktopSound sound_;
    QString ok_, yes_, no_;
};

}  // namespace platqt
