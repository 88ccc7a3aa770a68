#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/qt/classic_look.h"
#include "platform/qt/convert.h"
#include "platform/runtime.h"

#include "platform/qt/classic_look.h"
#include "platform/qt/scale.h"

namespace platqt {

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
    auto literal = [&out](QChar c) { out += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c); };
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
        case 'd': out += one ? "%-d" : run == 2 ? "%d" : run == 3 ? "%a" : "%A"; break;
        case 'M': out += one ? "%-m" : run == 2 ? "%m" : run == 3 ? "%b" : "%B"; break;
        case 'y': out += run == 2 ? "%y" : "%Y"; break;
        case 'H': out += one ? "%-H" : "%H"; break;
        case 'h': out += twelveHours ? (one ? "%-I" : "%I") : (one ? "%-H" : "%H"); break;
        case 'm': out += one ? "%-M" : "%M"; break;
        case 's': out += one ? "%-S" : "%S"; break;
        case 'A':
        case 'a':
            out += c == QLatin1Char('A') ? "%p" : "%P";
            // "AP" and "ap" are the same as "A" and "a".
            if (one && i + 1 < format.size() && format[i + 1].toLower() == QLatin1Char('p')) ++i;
            break;
        case 't':
        case 'z': break;
        default:
            for (qsizetype k = 0; k < run; ++k) literal(c);
        }
        i += run;
    }
    out.replace(QStringLiteral("()"), QString()).replace(QStringLiteral("[]"), QString());
    return out.simplified().toStdString();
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
std::string firstFitting(const std::vector<std::string>& patterns, const plat::Font& font, int room, int coarse,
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
                            return plat::formatDate({year, month, std::min(day, last)}, p);
                        });
}

std::string timePatternOf(const QLocale& locale, const TextRooms& rooms) {
    // Without seconds a twelve-hour clock fits where its long form does not; a clock in
    // words that even so does not fit counts hours and minutes only.
    return firstFitting({strftimePattern(locale.timeFormat(QLocale::LongFormat)),
                         strftimePattern(locale.timeFormat(QLocale::ShortFormat)), "%H:%M"},
                        rooms.font, rooms.clock, 24, 60, [](const std::string& p, int hour, int minute) {
                            return plat::formatTime({2026, 1, 1, hour - 1, minute - 1, minute - 1}, p);
                        });
}

QtServices::QtServices(plat::SoundOutput& sound) : sound_(sound) { seedRandom(0); }

plat::DateTime QtServices::now() {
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

plat::MsgResult QtServices::messageBox(const plat::MessageBoxRequest& request) {
    // The classic icons and button order come with the look, whatever the desktop.
    applyClassicLook();
    QMessageBox box;
    box.setFont(dialogFont(ratioOf(&box)));
    box.setWindowModality(Qt::ApplicationModal);
    // Names and other texts of the player's are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(request.text));
    box.setWindowTitle(QString::fromStdString(request.title));
    switch (request.icon) {
    case plat::MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case plat::MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case plat::MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case plat::MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case plat::MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    auto button = [&box](QMessageBox::StandardButton which, const QString& text) {
        QPushButton* b = box.addButton(which);
        if (!text.isEmpty()) b->setText(text);
        return b;
    };
    if (request.buttons == plat::MsgButtons::YesNo) {
        QPushButton* yes = button(QMessageBox::Yes, yes_);
        QPushButton* no = button(QMessageBox::No, no_);
        box.setDefaultButton(request.defaultButton == 2 ? no : yes);
        box.exec();
        return box.clickedButton() == yes ? plat::MsgResult::Yes : plat::MsgResult::No;
    }
    QPushButton* ok = button(QMessageBox::Ok, ok_);
    box.setDefaultButton(ok);
    box.exec();
    return plat::MsgResult::OK;
}

std::filesystem::path QtServices::currentDirectory() { return std::filesystem::current_path(); }

}  // namespace platqt
