#pragma once
// The outside world as a Linux desktop provides it: the system clock, a Mersenne
// Twister, Qt's message boxes, the sound output it is handed, the process's current
// directory. Create it after the QApplication and let it go before.
#include <QLocale>
#include <QString>
#include <optional>
#include <random>

#include "platform/controls.h"
#include "platform/services.h"

namespace platform::qt {

// The locale of the user's dates and times: LC_ALL, else LC_TIME, else LANG, as the C
// library takes them; the C locale when none names a locale Qt knows.
QLocale timeLocale();
// A Qt date or time format as a strftime pattern. Time zones and the locale data's day
// periods (which Qt writes as a bare letter) are left out, with the blanks, commas and
// brackets that joined them to the rest.
std::string strftimePattern(const QString& format);
// The texts of the halves of the day in a locale's own time, as its data writes them;
// none where its time counts twenty-four hours.
platform::DayHalves dayHalvesOf(const QLocale& locale);
// The room, in pixels at 100 %, that the game's dates and clock have in the boxes it
// writes them into, and the font of those boxes. A room of 0 takes any width.
struct TextRooms {
    platform::Font font;
    int date = 0;
    int clock = 0;
};

// The room for a text in a box so many twips wide, at 100 %: Qt's line edit keeps two
// pixels at each side and one after the text, and a sunken box has its two-pixel border.
int textRoom(int widthTwips, bool sunken);

// The strftime pattern of a locale's numeric short date, from Qt's locale data (CLDR,
// no system locale needed): "%d.%m.%Y" in Norwegian, "%-m/%-d/%y" in American English.
// Where a date of the year would not fit the room whole, the same with a two-digit year
// ("%d/%m/%y" in British English), else the ISO date. The C locale's is the POSIX short
// date "%m/%d/%y".
std::string shortDatePatternOf(const QLocale& locale, const TextRooms& rooms = {});
// The strftime pattern of a locale's time of day with seconds and without the time zone:
// "%H:%M:%S", "%-I:%M:%S %p". Where a minute of the day would not fit the room whole,
// the locale's short time without seconds ("%-I:%M %p"), else "%H:%M".
std::string timePatternOf(const QLocale& locale, const TextRooms& rooms = {});

class QtServices : public platform::Services {
public:
    // The sound output stays the caller's, and must outlive the services.
    explicit QtServices(platform::SoundOutput& sound);
    platform::DateTime now() override;
    std::uint64_t highResolutionTicks() override;
    std::string shortDatePattern() override;
    std::string timePattern() override;
    platform::DayHalves dayHalves() override;
    double random() override;
    void seedRandom(std::uint64_t seed) override;
    platform::MsgResult messageBox(const platform::MessageBoxRequest& request) override;
    platform::SoundOutput& sound() override { return sound_; }
    std::filesystem::path currentDirectory() override;

    // Dates and times are then written in forms of the locale that fit these rooms.
    void setTextRooms(const TextRooms& rooms);
    // The edition's captions for the message boxes' buttons; an empty text keeps Qt's.
    void setButtonTexts(const std::string& ok, const std::string& yes, const std::string& no);

private:
    std::mt19937_64 generator_;
    platform::SoundOutput& sound_;
    QString ok_, yes_, no_;
    TextRooms rooms_;
    std::string datePattern_, timePattern_;
    std::optional<platform::DayHalves> halves_;
};

}  // namespace platform::qt
