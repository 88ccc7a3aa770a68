#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/qt/classic_look.h"
#include "platform/qt/convert.h"
#include "platform/qt/scale.h"
#include "platform/runtime.h"

namespace platform::qt {

std::string strftimePattern(const QString& format) {
    // "h" counts twelve hours only beside an AM/PM mark; quoted text is no mark.
    bool twelveHours = false, quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c.toLower() == QLatin1Char('a'))
            twelveHours = true;
    }
    QString out;
    // A field left out (a time zone, a day period Qt does not write) takes the blanks,
    // commas and brackets that join it to the rest with it: "HH:mm:ss, t" is "%H:%M:%S".
    auto joins = [](QChar c) { return c.isSpace() || QStringLiteral(",()[]").contains(c); };
    bool leftOut = false;
    auto leaveOut = [&] {
        while (!out.isEmpty() && joins(out.back())) out.chop(1);
        leftOut = true;
    };
    // After a field left out between two others, the two stay apart.
    auto next = [&] {
        if (leftOut && !out.isEmpty()) out += QLatin1Char(' ');
        leftOut = false;
    };
    auto literal = [&](QChar c) {
        next();
        out += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    };
    auto field = [&](const char* pattern) {
        next();
        out += QLatin1String(pattern);
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        const bool one = run == 1;
        switch (c.unicode()) {
        case '\'':
            if (run >= 2) {  // '' is a quote of its own
                for (qsizetype k = 0; k < run / 2; ++k) literal(c);
                i += run / 2 * 2;
                continue;
            }
            // Quoted text, in which '' is a quote too.
            for (++i; i < format.size(); ++i) {
                if (format[i] != QLatin1Char('\'')) {
                    literal(format[i]);
                } else if (i + 1 < format.size() && format[i + 1] == QLatin1Char('\'')) {
                    literal(format[i]);
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
            continue;
        case 'd': field(one ? "%-d" : run == 2 ? "%d" : run == 3 ? "%a" : "%A"); break;
        case 'M': field(one ? "%-m" : run == 2 ? "%m" : run == 3 ? "%b" : "%B"); break;
        case 'y': field(run == 2 ? "%y" : "%Y"); break;
        case 'H': field(one ? "%-H" : "%H"); break;
        case 'h': field(twelveHours ? (one ? "%-I" : "%I") : (one ? "%-H" : "%H")); break;
        case 'm': field(one ? "%-M" : "%M"); break;
        case 's': field(one ? "%-S" : "%S"); break;
        case 'A':
        case 'a':
            field(c == QLatin1Char('A') ? "%p" : "%P");
            // "AP" and "ap" are the same as "A" and "a".
            if (one && i + 1 < format.size() && format[i + 1].toLower() == QLatin1Char('p')) ++i;
            break;
        // A time zone, and the locale data's day periods ("in the evening"), which Qt
        // writes as the letter itself.
        case 't':
        case 'z':
        case 'B':
        case 'b': leaveOut(); break;
        default:
            if (leftOut && joins(c)) break;
            for (qsizetype k = 0; k < run; ++k) literal(c);
        }
        i += run;
    }
    return out.simplified().toStdString();
}

platform::DayHalves dayHalvesOf(const QLocale& locale) {
    // As the locale data writes them ("p. m.", "pm", "PM"): Qt's formats of that data
    // mark the half of the day "AP", which Qt itself would put in capitals, wider than
    // the locale's own and too wide for a clock's box in many locales.
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c.toLower() == QLatin1Char('a'))
            return {locale.amText().toStdString(), locale.pmText().toStdString()};
    }
    return {};
}

QLocale timeLocale() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        QString name = qEnvironmentVariable(variable);
        if (name.isEmpty()) continue;
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (name == QLatin1String("C") || name == QLatin1String("POSIX")) break;
        return QLocale(name);
    }
    return QLocale::c();
}

namespace {

// The first pattern whose texts all fit the room, else the last, the plainest. The
// widest text of a pattern is found field by field, without writing every minute of a
// day: the widest value of the coarse field first (an hour with its half of the day, a
// month with its name), then every value of the fine field beside it (the minutes and
// seconds, the days with their weekdays).
template <class Text>
std::string firstFitting(const std::vector<std::string>& patterns, const platform::Font& font, int room, int coarse,
                         int fine, Text text) {
    if (room <= 0) return patterns.front();
    // Measured in the fonts the windows draw with.
    applyClassicLook();
    const QFontMetrics metrics(toFont(font));
    auto width = [&metrics](const std::string& t) { return metrics.horizontalAdvance(QString::fromStdString(t)); };
    for (const std::string& pattern : patterns) {
        int widestCoarse = 1, most = 0;
        for (int c = 1; c <= coarse; ++c) {
            const int w = width(text(pattern, c, 1));
            if (w > most) most = w, widestCoarse = c;
        }
        for (int f = 1; f <= fine; ++f) most = std::max(most, width(text(pattern, widestCoarse, f)));
        if (most <= room) return pattern;
    }
    return patterns.back();
}

std::string withShortYear(std::string pattern) {
    for (std::size_t at = pattern.find("%Y"); at != std::string::npos; at = pattern.find("%Y", at))
        pattern[at + 1] = 'y';
    return pattern;
}

// Gives a message box the dialog font of each screen it comes to.
class ScreenFonts : public QObject {
public:
    explicit ScreenFonts(QWidget* box) : box_(box) { box->installEventFilter(this); }
    ~ScreenFonts() override { box_->removeEventFilter(this); }
    ScreenFonts(const ScreenFonts&) = delete;
    ScreenFonts& operator=(const ScreenFonts&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::ScreenChangeInternal) box_->setFont(dialogFont(ratioOf(box_)));
        return false;
    }

private:
    QWidget* box_;
};

}  // namespace

int textRoom(int widthTwips, bool sunken) { return px(widthTwips) - (sunken ? 4 : 0) - 5; }

std::string shortDatePatternOf(const QLocale& locale, const TextRooms& rooms) {
    if (locale.language() == QLocale::C) return "%m/%d/%y";
    const std::string own = strftimePattern(locale.dateFormat(QLocale::ShortFormat));
    const int year = QDate::currentDate().year();
    return firstFitting({own, withShortYear(own), "%Y-%m-%d"}, rooms.font, rooms.date, 12, 31,
                        [year](const std::string& p, int month, int day) {
                            // December has 31 days; the 31st of a shorter month is its last.
                            const int last = QDate(year, month, 1).daysInMonth();
                            return platform::formatDate({year, month, std::min(day, last)}, p);
                        });
}

std::string timePatternOf(const QLocale& locale, const TextRooms& rooms) {
    // Without seconds a twelve-hour clock fits where its long form does not; a clock in
    // words that even so does not fit counts hours and minutes only.
    const platform::DayHalves halves = dayHalvesOf(locale);
    return firstFitting({strftimePattern(locale.timeFormat(QLocale::LongFormat)),
                         strftimePattern(locale.timeFormat(QLocale::ShortFormat)), "%H:%M"},
                        rooms.font, rooms.clock, 24, 60, [&halves](const std::string& p, int hour, int minute) {
                            return platform::formatTime({2026, 1, 1, hour - 1, minute - 1, minute - 1}, p, halves);
                        });
}

QtServices::QtServices(platform::SoundOutput& sound) : sound_(sound) { seedRandom(0); }

platform::DateTime QtServices::now() {
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

std::uint64_t QtServices::highResolutionTicks() {
    return std::uint64_t(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

void QtServices::setTextRooms(const TextRooms& rooms) {
    rooms_ = rooms;
    datePattern_.clear();
    timePattern_.clear();
}

// Found once: the locale does not change while the game runs, and the clock asks every
// second.
std::string QtServices::shortDatePattern() {
    if (datePattern_.empty()) datePattern_ = shortDatePatternOf(timeLocale(), rooms_);
    return datePattern_;
}

std::string QtServices::timePattern() {
    if (timePattern_.empty()) timePattern_ = timePatternOf(timeLocale(), rooms_);
    return timePattern_;
}

// From the same locale data as the pattern: the C library's texts are empty in some
// locales that count twelve hours, and another locale's elsewhere.
platform::DayHalves QtServices::dayHalves() {
    if (!halves_) halves_ = dayHalvesOf(timeLocale());
    return *halves_;
}

double QtServices::random() {
    // The top 53 bits as a fraction: every double in [0, 1) that can come out is below 1.
    return double(generator_() >> 11) * 0x1.0p-53;
}

void QtServices::seedRandom(std::uint64_t seed) {
    const std::uint64_t ticks = highResolutionTicks();
    std::seed_seq seq{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(ticks), std::uint32_t(ticks >> 32)};
    generator_.seed(seq);
}

void QtServices::setButtonTexts(const std::string& ok, const std::string& yes, const std::string& no) {
    ok_ = QString::fromStdString(ok);
    yes_ = QString::fromStdString(yes);
    no_ = QString::fromStdString(no);
}

platform::MsgResult QtServices::messageBox(const platform::MessageBoxRequest& request) {
    // The classic icons and button order come with the look, whatever the desktop.
    applyClassicLook();
    QMessageBox box;
    // It opens on the screen of the window the player is at (without a window of its own
    // Qt would take the screen under the mouse), in that screen's fonts, and takes those
    // of any other screen it comes to.
    if (QWidget* active = QApplication::activeWindow(); active && active->windowHandle()) {
        box.winId();
        box.windowHandle()->setTransientParent(active->windowHandle());
        box.setScreen(active->screen());
    }
    box.setFont(dialogFont(ratioOf(&box)));
    ScreenFonts screenFonts(&box);
    box.setWindowModality(Qt::ApplicationModal);
    // Names and other texts of the player's are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(request.text));
    box.setWindowTitle(QString::fromStdString(request.title));
    switch (request.icon) {
    case platform::MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case platform::MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case platform::MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case platform::MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case platform::MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    auto button = [&box](QMessageBox::StandardButton which, const QString& text) {
        QPushButton* b = box.addButton(which);
        if (!text.isEmpty()) b->setText(text);
        return b;
    };
    if (request.buttons == platform::MsgButtons::YesNo) {
        QPushButton* yes = button(QMessageBox::Yes, yes_);
        QPushButton* no = button(QMessageBox::No, no_);
        box.setDefaultButton(request.defaultButton == 2 ? no : yes);
        box.exec();
        return box.clickedButton() == yes ? platform::MsgResult::Yes : platform::MsgResult::No;
    }
    QPushButton* ok = button(QMessageBox::Ok, ok_);
    box.setDefaultButton(ok);
    box.exec();
    return platform::MsgResult::OK;
}

std::filesystem::path QtServices::currentDirectory() { return std::filesystem::current_path(); }

}  // namespace platform::qt
