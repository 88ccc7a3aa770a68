// The list date, the clock and the all-time dates in the real high-score window, in the
// dates and times of real locales (Qt's own locale data and the C library's names): every
// date and every minute fits its box whole, every box in the design's weight, and a text
// too long for its box is shown from its first character.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTimeZone>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <set>
#include <tuple>

#include "app/text_rooms.h"
#include "platform/qt/classic_look.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "support/fake_services.h"
#include "support/highscore_support.h"
#include "support/qt_app.h"

using namespace testing_support;

namespace {

platform::qt::QtView& viewOf(platform::Form& form) { return dynamic_cast<platform::qt::QtView&>(*form.view()); }

struct LocaleCase {
    const char* locale;
    const char* date;   // 31 December 2026
    const char* clock;  // 23:59:59, or 12:59:59 where the locale counts twelve hours
};

// The desktop's own short dates and clocks of these locales.
const LocaleCase Locales[] = {
    {"nb_NO", "31.12.2026", "23:59:59"}, {"en_US", "12/31/26", "12:59:59 PM"}, {"en_GB", "31/12/2026", "23:59:59"},
    {"de_DE", "31.12.26", "23:59:59"},   {"sv_SE", "2026-12-31", "23:59:59"},  {"C", "12/31/26", "23:59:59"},
};

// The locale's dates and clock as the game writes them into the list window: in the C
// library's names of that locale (LC_TIME), in the forms that fit the window's boxes.
class InLocale {
public:
    explicit InLocale(const char* name) : time_(qgetenv("LC_TIME")), all_(qgetenv("LC_ALL")) {
        qunsetenv("LC_ALL");
        qputenv("LC_TIME", QByteArray(name) + ".UTF-8");
        const QLocale locale(QString::fromLatin1(name));
        datePattern = platform::qt::shortDatePatternOf(locale, app::listWindowTextRooms());
        clockPattern = platform::qt::timePatternOf(locale, app::listWindowTextRooms());
        halves = platform::qt::dayHalvesOf(locale);
    }
    ~InLocale() {
        time_.isNull() ? qunsetenv("LC_TIME") : qputenv("LC_TIME", time_);
        if (!all_.isNull()) qputenv("LC_ALL", all_);
    }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;
    std::string datePattern, clockPattern;
    platform::DayHalves halves;

private:
    QByteArray time_, all_;
};

TEST(LocalePatterns, GiveTheDesktopsNumericShortDateAndTheClockWithSecondsWithoutAZone) {
    for (const LocaleCase& c : Locales) {
        const QLocale locale(QString::fromLatin1(c.locale));
        const bool twelveHours = std::string(c.clock).find('M') != std::string::npos;
        const platform::DateTime t{2026, 12, 31, twelveHours ? 12 : 23, 59, 59};
        const std::string datePattern = platform::qt::shortDatePatternOf(locale);
        EXPECT_EQ(platform::formatDate(platform::toDate(t), datePattern), c.date) << c.locale;
        EXPECT_EQ(platform::formatTime(t, platform::qt::timePatternOf(locale)), c.clock) << c.locale;
        // Written and read with the same pattern, early days and months included.
        for (const platform::Date d :
             {platform::Date{2026, 12, 31}, platform::Date{2026, 1, 5}, platform::Date{2030, 2, 28}})
            EXPECT_EQ(platform::parseDate(platform::formatDate(d, datePattern), datePattern), d) << c.locale;
    }
    // Morning and noon on a twelve-hour clock.
    const std::string us = platform::qt::timePatternOf(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(platform::formatTime({2026, 3, 1, 0, 5, 9}, us), "12:05:09 AM");
    EXPECT_EQ(platform::formatTime({2026, 3, 1, 9, 5, 9}, us), "9:05:09 AM");
}

TEST(LocalePatterns, QtFormatsBecomeStrftimePatterns) {
    const std::pair<const char*, const char*> cases[] = {
        {"h 'o''clock' AP", "%-I o'clock %p"},  // a doubled quote inside quoted text
        {"HH 'h' mm 'min' ss 's'", "%H h %M min %S s"},
        {"h:mm:ss AP", "%-I:%M:%S %p"},
        {"hh:mm ap", "%I:%M %P"},
        {"h:mm", "%-H:%M"},                      // "h" counts twelve hours only beside a mark
        {"HH:mm:ss 'a' 'AP'", "%H:%M:%S a AP"},  // quoted marks are text
        {"''HH''", "'%H'"},                      // a doubled quote outside
        {"'kl'. HH.mm", "kl. %H.%M"},
        {"HH:mm:ss t", "%H:%M:%S"},  // no time zone, nor the blank before it
        {"HH:mm:ss (t)", "%H:%M:%S"},
        {"ah:mm:ss [zzzz]", "%P%-I:%M:%S"},
        // A zone or a day period left out takes what joined it with it, at either end or
        // between two fields; the locale's own text beside it stays.
        {"HH:mm:ss, t", "%H:%M:%S"},
        {"h:mm:ss AP, t", "%-I:%M:%S %p"},
        {"t HH:mm:ss", "%H:%M:%S"},
        {"t APh:mm:ss", "%p%-I:%M:%S"},
        {"Bh:mm:ss [t]", "%-H:%M:%S"},
        {"HH:mm, t, ss", "%H:%M %S"},
        {"H:mm:ss 'ch'. t", "%-H:%M:%S ch."},
        {"HH 'h' mm 'min' ss 's' t", "%H h %M min %S s"},
        {"100% d.M.yy", "100%% %-d.%-m.%y"},
        {"dd.MM.yyyy", "%d.%m.%Y"},
        {"d/M/yy", "%-d/%-m/%y"},
        {"ddd d MMM yyyy", "%a %-d %b %Y"},
        {"dddd d MMMM", "%A %-d %B"},
        {"'unclosed", "unclosed"},
    };
    for (const auto& [format, pattern] : cases)
        EXPECT_EQ(platform::qt::strftimePattern(QString::fromUtf8(format)), pattern) << format;
}

// The locale's own form while its widest text fits, at a tie too; one pixel less takes
// the next form, and a room nothing fits takes the plainest.
TEST(LocalePatterns, ADateOrClockTooWideForItsRoomTakesAShorterFormOfTheLocale) {
    qtApplication();
    platform::qt::applyClassicLook();
    const QByteArray time = qgetenv("LC_TIME"), all = qgetenv("LC_ALL");
    qunsetenv("LC_ALL");
    qputenv("LC_TIME", "en_US.UTF-8");
    const QLocale us(QStringLiteral("en_US")), gb(QStringLiteral("en_GB"));
    const QFontMetrics metrics(platform::qt::toFont(platform::Font{}));
    const int longClock = metrics.horizontalAdvance(QStringLiteral("12:00:00 AM"));
    const int gbDate = metrics.horizontalAdvance(QStringLiteral("28/12/2026"));
    struct Case {
        const QLocale& locale;
        int date, clock;
        const char *datePattern, *clockPattern;
    };
    const Case cases[] = {
        {us, 0, 0, "%-m/%-d/%y", "%-I:%M:%S %p"},  // no room given: any width
        {us, 1000, longClock, "%-m/%-d/%y", "%-I:%M:%S %p"},
        {us, 1000, longClock - 1, "%-m/%-d/%y", "%-I:%M %p"},
        {us, 1, 1, "%Y-%m-%d", "%H:%M"},
        {gb, gbDate, 1000, "%d/%m/%Y", "%H:%M:%S"},
        {gb, gbDate - 1, 1000, "%d/%m/%y", "%H:%M:%S"},
    };
    for (const Case& c : cases) {
        const platform::qt::TextRooms rooms{platform::Font{}, c.date, c.clock};
        EXPECT_EQ(platform::qt::shortDatePatternOf(c.locale, rooms), c.datePattern) << c.date;
        EXPECT_EQ(platform::qt::timePatternOf(c.locale, rooms), c.clockPattern) << c.clock;
    }
    time.isNull() ? qunsetenv("LC_TIME") : qputenv("LC_TIME", time);
    if (!all.isNull()) qputenv("LC_ALL", all);
}

// The names of every locale installed, without codeset or modifier, each once.
std::vector<std::string> installedLocales() {
    std::set<std::string> names;
    if (FILE* list = ::popen("locale -a 2>/dev/null", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, list)) {
            std::string name(line);
            name = name.substr(0, name.find_first_of(".@\n"));
            if (!name.empty() && name != "C" && name != "POSIX") names.insert(name);
        }
        ::pclose(list);
    }
    return {names.begin(), names.end()};
}

// A clock pattern with the half of the day of this hour as its text.
std::string withHalfOfDay(std::string pattern, const platform::DayHalves& halves, int hour) {
    if (halves.am.empty()) return pattern;
    for (std::size_t at = 0; (at = pattern.find('%', at)) != std::string::npos;) {
        const char field = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (field == 'p' || field == 'P') {
            pattern.replace(at, 2, hour < 12 ? halves.am : halves.pm);
            at += (hour < 12 ? halves.am : halves.pm).size();
        } else {
            at += 2;
        }
    }
    return pattern;
}

// Every minute of a day and every day of a year in a pattern, in a C library locale, as
// the game writes them: the widest of the distinct texts.
int widestDay(const std::string& pattern, locale_t names, const QFontMetrics& metrics, bool clock,
              const platform::DayHalves& halves = {}) {
    std::set<std::string> seen;
    int most = 0;
    char text[128];
    for (int i = 0; i < (clock ? 24 * 60 : 366); ++i) {
        std::tm tm{};
        tm.tm_year = 2026 - 1900;
        tm.tm_mon = 0;
        tm.tm_mday = clock ? 1 : 1 + i;
        tm.tm_hour = clock ? i / 60 : 12;
        tm.tm_min = clock ? i % 60 : 0;
        tm.tm_sec = clock ? i % 60 : 0;
        ::timegm(&tm);  // the month, the day and the weekday of the day of the year
        if (!clock && tm.tm_year != 2026 - 1900) break;
        const std::string own = withHalfOfDay(pattern, halves, tm.tm_hour);
        const std::size_t n = ::strftime_l(text, sizeof text, own.c_str(), &tm, names);
        if (seen.emplace(text, n).second)
            most = std::max(most, metrics.horizontalAdvance(QString::fromUtf8(text, qsizetype(n))));
    }
    return most;
}

// A time as the locale's own data writes it in this Qt format, its halves of the day as
// the data gives them, without what the clock leaves out: the time zone with the brackets and commas around it, and a
// day period that Qt writes as its bare letter. Digits of other scripts as 0 to 9, as the C library writes the clock's
// numbers.
std::string ownReading(const QLocale& locale, QString format, QTime time) {
    // The halves of the day as the locale data writes them, not in Qt's capitals.
    format.replace(QStringLiteral("AP"), QStringLiteral("Ap"));
    QString text = locale.toString(QDateTime(QDate(2026, 1, 1), time, QTimeZone::utc()), format);
    text.remove(QStringLiteral("UTC"));
    if (format.contains(QLatin1Char('B'))) text.remove(QLatin1Char('B'));
    text.remove(QStringLiteral("()")).remove(QStringLiteral("[]"));
    for (QChar& c : text)
        if (c.isDigit()) c = QChar('0' + c.digitValue());
    text = text.simplified();
    while (text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text.trimmed().toStdString();
}

// In every locale installed, with all the minutes of a day and all the days of a year:
// the form chosen fits its room, and each form before it does not. The clock reads as
// the locale's own time, tells one in the morning from one in the afternoon, and keeps
// twelve hours with their halves wherever the locale's short time fits.
TEST(LocalePatterns, InEveryLocaleInstalledTheFirstFormThatFitsIsChosen) {
    qtApplication();
    platform::qt::applyClassicLook();
    ASSERT_TRUE(platform::qt::haveDialogFont());
    const std::vector<std::string> locales = installedLocales();
    if (locales.size() < 5) GTEST_SKIP() << "only " << locales.size() << " locales installed";
    const platform::qt::TextRooms rooms = app::listWindowTextRooms();
    const QFontMetrics metrics(platform::qt::toFont(rooms.font));
    std::set<std::string> shortened, twentyFourHours;
    for (const std::string& name : locales) {
        const std::string utf8 = name + ".UTF-8";
        locale_t names = ::newlocale(LC_TIME_MASK, utf8.c_str(), locale_t(nullptr));
        if (!names) continue;
        const InLocale in(name.c_str());
        const QLocale locale(QString::fromStdString(name));
        const std::string ownDate = platform::qt::shortDatePatternOf(locale);
        std::string shortYear = ownDate;
        for (std::size_t at = shortYear.find("%Y"); at != std::string::npos; at = shortYear.find("%Y", at))
            shortYear[at + 1] = 'y';
        const std::vector<std::string> dates{ownDate, shortYear, "%Y-%m-%d"};
        const QString clockFormats[] = {locale.timeFormat(QLocale::LongFormat), locale.timeFormat(QLocale::ShortFormat),
                                        QStringLiteral("HH:mm")};
        std::vector<std::string> clocks;
        for (const QString& format : clockFormats) clocks.push_back(platform::qt::strftimePattern(format));
        for (const auto& [forms, chosen, room, clock] :
             {std::tuple{dates, in.datePattern, rooms.date, false}, {clocks, in.clockPattern, rooms.clock, true}}) {
            const platform::DayHalves halves = clock ? in.halves : platform::DayHalves{};
            EXPECT_LE(widestDay(chosen, names, metrics, clock, halves), room) << name << " " << chosen;
            const auto at = std::find(forms.begin(), forms.end(), chosen);
            ASSERT_NE(at, forms.end()) << name << " " << chosen;
            for (auto before = forms.begin(); before != at; ++before)
                EXPECT_GT(widestDay(*before, names, metrics, clock, halves), room) << name << " " << *before;
            if (at != forms.begin()) shortened.insert(name);
        }
        ::freelocale(names);

        auto clockAt = [&in](int hour, int minute, int second) {
            return platform::formatTime({2026, 1, 1, hour, minute, second}, in.clockPattern, in.halves);
        };
        EXPECT_NE(clockAt(1, 17, 5), clockAt(13, 17, 5)) << name << " " << in.clockPattern;
        const QString& format = clockFormats[std::find(clocks.begin(), clocks.end(), in.clockPattern) - clocks.begin()];
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_EQ(clockAt(hour, 2 * hour + 1, 7), ownReading(locale, format, QTime(hour, 2 * hour + 1, 7)))
                << name << " \"" << format.toStdString() << "\"";
        const bool twelveHours = !in.halves.am.empty();
        const bool marked =
            in.clockPattern.find("%p") != std::string::npos || in.clockPattern.find("%P") != std::string::npos;
        if (twelveHours && !marked) {
            twentyFourHours.insert(name);
            EXPECT_GT(widestDay(clocks[1], names, metrics, true, in.halves), rooms.clock)
                << name << ": its own short time fits, yet the clock counts twenty-four hours";
        }
    }
    // The ends of the table: a clock without seconds, a two-digit year; Norwegian kept.
    for (const char* name : {"en_US", "en_GB", "nn_NO"}) EXPECT_TRUE(shortened.count(name)) << name;
    for (const char* name : {"nb_NO", "de_DE", "sv_SE"}) EXPECT_FALSE(shortened.count(name)) << name;
    // Twelve-hour clocks whose texts of the C library are empty, and one whose short time
    // fits only with the locale's own texts; "12:59 p. m." is two pixels too wide.
    for (const char* name : {"ar_SA", "ms_MY", "mi_NZ", "so_SO", "en_US"})
        EXPECT_FALSE(twentyFourHours.count(name)) << name;
    EXPECT_TRUE(twentyFourHours.count("es_US"));
    std::string fallBack;
    for (const std::string& name : twentyFourHours) fallBack += " " + name;
    std::printf("Twelve-hour locales whose clock counts twenty-four hours, as nothing else fits:%s\n",
                fallBack.empty() ? " none" : fallBack.c_str());
}

TEST(LocalePatterns, TheUsersLocaleIsTakenFromTheEnvironmentAsTheCLibraryTakesIt) {
    const QByteArray all = qgetenv("LC_ALL"), time = qgetenv("LC_TIME"), lang = qgetenv("LANG");
    qunsetenv("LC_ALL");
    qputenv("LC_TIME", "en_GB.UTF-8");
    qputenv("LANG", "nb_NO.UTF-8");
    EXPECT_EQ(platform::qt::timeLocale().name().toStdString(), "en_GB");
    qputenv("LC_ALL", "sv_SE.utf8@euro");
    EXPECT_EQ(platform::qt::timeLocale().name().toStdString(), "sv_SE");
    qputenv("LC_ALL", "POSIX");
    EXPECT_EQ(platform::qt::timeLocale().language(), QLocale::C);
    testing_support::RecordingSound sound;
    platform::qt::QtServices services(sound);
    EXPECT_EQ(services.shortDatePattern(), "%m/%d/%y");
    EXPECT_EQ(services.timePattern(), "%H:%M:%S");
    for (const auto& [name, value] : {std::pair{"LC_ALL", all}, {"LC_TIME", time}, {"LANG", lang}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

// The ink of a box as the window shows it, and of its text drawn whole from where the
// box's alignment starts it: the same when the whole text shows, from its beginning.
// Inside the box's frame, if it has one.
int inkOf(const QImage& image, int frame) {
    int n = 0;
    for (int y = frame; y < image.height() - frame; ++y)
        for (int x = frame; x < image.width() - frame; ++x) n += image.pixelColor(x, y).lightness() < 100;
    return n;
}

QImage wholeText(QLineEdit* edit, QColor back) {
    QImage image(edit->size(), QImage::Format_RGB32);
    image.fill(back);
    QPainter p(&image);
    p.setFont(edit->font());
    p.setPen(Qt::black);
    // The box's own margins: two pixels at the sides, its frame where it has one.
    const int frame = edit->hasFrame() ? 2 : 0;
    p.drawText(QRect(QPoint(), edit->size()).adjusted(frame + 2, frame, -frame - 2, -frame),
               int(edit->alignment()) | Qt::TextSingleLine, edit->text());
    return image;
}

struct FitCase {
    const char* locale;
    texts::Edition edition;
    const char* date;   // 28 December 2026 as the list shows it
    const char* clock;  // 22:58:58
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.locale; }

// What was chosen where: a twelve-hour clock drops its seconds, and a date whose slashes
// and four-digit year are too wide for the list date's box takes a two-digit year.
const FitCase FitCases[] = {
    {"en_US", texts::Edition::English, "12/28/26", "10:58 PM"},
    {"en_GB", texts::Edition::English, "28/12/26", "22:58:58"},
    {"nb_NO", texts::Edition::English, "28.12.2026", "22:58:58"},
    {"de_DE", texts::Edition::English, "28.12.26", "22:58:58"},
    {"sv_SE", texts::Edition::English, "2026-12-28", "22:58:58"},
    {"en_US", texts::Edition::Norwegian, "12/28/26", "10:58 PM"},
    {"en_GB", texts::Edition::Norwegian, "28/12/26", "22:58:58"},
    {"nb_NO", texts::Edition::Norwegian, "28.12.2026", "22:58:58"},
    {"de_DE", texts::Edition::Norwegian, "28.12.26", "22:58:58"},
    {"sv_SE", texts::Edition::Norwegian, "2026-12-28", "22:58:58"},
};

// The ink of a text drawn whole, wherever it ends.
int inkOfText(const QFont& font, const QString& text) {
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(), image.size()).adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.end();
    return inkOf(image, 0);
}

class HighScoreTexts : public testing::TestWithParam<FitCase> {
protected:
    HighScoreTexts() : locale(GetParam().locale) {
        qtApplication();
        s.datePattern = locale.datePattern;
        s.clockPattern = locale.clockPattern;
        s.dayHalvesOfClock = locale.halves;
        s.clock = {2026, 12, 28, 22, 58, 58};
        s.dir.write("HITLISTE.DAT", recordLine({{field::tid(1), GetParam().date},
                                                {field::tid(2), "31. desember 2026"},
                                                {field::navn(1), "Margrethe"},
                                                {field::navn(2), "Kristoffer Andersen"},
                                                {field::sum(1), "888"},
                                                {field::sum(2), "777"},
                                                {field::dagensNavn(1), "Kristoffer Andersen"},
                                                {field::dagensSum(1), "777"},
                                                {field::Datoen, GetParam().date}}));
        platform::qt::install(p);
    }
    InLocale locale;
    FakeServices s;
    program::Program p{s, GetParam().edition};
};

// Each distinct text once: the widest of them in the font.
QString widestOf(const std::vector<std::string>& texts, const QFont& font) {
    std::set<std::string> seen;
    const QFontMetrics metrics(font);
    QString widest;
    for (const std::string& t : texts) {
        if (!seen.insert(t).second) continue;
        const QString text = QString::fromStdString(t);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) widest = text;
    }
    return widest;
}

TEST_P(HighScoreTexts, EveryDateAndEveryMinuteFitsItsBoxWholeInTheDesignedWeight) {
    ASSERT_TRUE(platform::qt::haveDialogFont());
    startGame(p, "Kari");
    forms::HitListeForm& h = p.HitListe();
    p.tick(h.Timer1);
    // The window's own clock writes the time into its box every second: stopped, so that
    // what this test writes there stays until the picture is taken.
    h.Timer1.setEnabled(false);
    p.toolbarClick(p.VEXLO().Toolbar1.button("Liste"));
    EXPECT_EQ(h.Datoen.text(), GetParam().date);
    EXPECT_EQ(h.Klokke.text(), GetParam().clock);
    EXPECT_EQ(h.Tid1.text(), GetParam().date);
    QApplication::processEvents();

    // Every box of the window in the design's weight, whatever it holds.
    for (const platform::Control* c : h.controls()) {
        if (c->kind() != platform::ControlKind::TextBox || !c->visible()) continue;
        const QFont shown = viewOf(h).widget(*c)->font();
        EXPECT_EQ(shown, platform::qt::toFont(c->font()))
            << c->name() << " \"" << shown.toString().toStdString() << "\"";
        EXPECT_TRUE(shown.bold()) << c->name();
    }

    // A day's every minute, and every day of a year: the widest of each shown whole in each
    // box that shows it.
    std::vector<std::string> clocks, dates;
    for (int minute = 0; minute < 24 * 60; ++minute)
        for (int second : {0, 59})
            clocks.push_back(platform::formatTime({2026, 12, 28, minute / 60, minute % 60, second}, locale.clockPattern,
                                                  locale.halves));
    for (const int year : {2026, QDate::currentDate().year()})
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1))
            dates.push_back(platform::formatDate({d.year(), d.month(), d.day()}, locale.datePattern));
    std::vector<std::pair<platform::TextBox*, QString>> widest;
    auto* clock = static_cast<QLineEdit*>(viewOf(h).widget(h.Klokke));
    widest.emplace_back(&h.Klokke, widestOf(clocks, clock->font()));
    for (platform::TextBox* box : {&h.Datoen, &h.Tid1, &h.Tid10})
        widest.emplace_back(box, widestOf(dates, viewOf(h).widget(*box)->font()));
    for (auto& [box, text] : widest) box->setText(text.toStdString());
    QApplication::processEvents();

    QWidget* window = viewOf(h).window();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& [box, text] : widest) {
        auto* edit = static_cast<QLineEdit*>(viewOf(h).widget(*box));
        const QImage shown = shot.copy(QRect(edit->mapTo(window, QPoint(0, 0)), edit->size()));
        const int frame = edit->hasFrame() ? 2 : 0;
        // Qt's line edit scrolls a text that does not leave it a pixel inside its
        // two-pixel margins.
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(text) + 1, edit->width() - 2 * frame - 4)
            << box->name() << " \"" << text.toStdString() << "\" does not fit";
        EXPECT_EQ(inkOf(shown, frame), inkOfText(edit->font(), text))
            << box->name() << " \"" << text.toStdString() << "\" is cut";
    }

    // A name longer than its box shows its beginning in the box's own weight: the first
    // columns of ink are those of the text drawn from the left. (An old list's dates in a
    // longer form are shown in the form in use as soon as the list is read.)
    for (const platform::TextBox* box : {&h.Navn2, &h.DagensNavn1}) {
        auto* cell = static_cast<QLineEdit*>(viewOf(h).widget(*box));
        ASSERT_GT(QFontMetrics(cell->font()).horizontalAdvance(cell->text()), cell->width() - 6) << box->name();
        const QImage shown =
            shot.copy(QRect(cell->mapTo(window, QPoint(0, 0)), cell->size())).copy(0, 0, 14, cell->height());
        const QImage expected = wholeText(cell, cell->palette().color(QPalette::Base)).copy(0, 0, 14, cell->height());
        EXPECT_NEAR(inkOf(shown, 2), inkOf(expected, 2), 3) << "\"" << cell->text().toStdString() << "\" shows its end";
        EXPECT_GT(inkOf(expected, 2), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, HighScoreTexts, testing::ValuesIn(FitCases), [](const auto& c) {
    return std::string(c.param.locale) + (c.param.edition == texts::Edition::English ? "_English" : "_Norwegian");
});

}  // namespace
