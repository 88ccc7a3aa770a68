#pragma once
// The outside world as a Linux desktop provides it: the system clock, a Mersenne
// Twister, Qt's message boxes, sound on the desktop's sound server, the process's current directory.
// Create it after the QApplication (whose name the sound output takes) and let it go
// before.
#include <QString>
#include <random>

#include "platform/qt/desktop_sound.h"
#include "platform/services.h"

namespace platqt {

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
    DesktopSound sound_;
    QString ok_, yes_, no_;
};

}  // namespace platqt
