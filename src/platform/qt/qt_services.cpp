#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>

#include "platform/qt/classic_look.h"
#include "platform/qt/scale.h"

namespace platqt {

namespace {

// A Qt date or time format as a strftime pattern. Time zones are left out, and so are
// parentheses or blanks left empty by them.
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
            for (++i; i < format.size() && format[i] != QLatin1Char('\''); ++i) literal(format[i]);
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
    out.replace(QStringLiteral("()"), QString());
    return out.simplified().toStdString();
}

}  // namespace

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

std::string shortDatePatternOf(const QLocale& locale) {
    if (locale.language() == QLocale::C) return "%m/%d/%y";
    return strftimePattern(locale.dateFormat(QLocale::ShortFormat));
}

std::string timePatternOf(const QLocale& locale) { return strftimePattern(locale.timeFormat(QLocale::LongFormat)); }

QtServices::QtServices() : sound_(QCoreApplication::applicationName().toStdString()) { seedRandom(0); }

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

std::string QtServices::shortDatePattern() { return shortDatePatternOf(timeLocale()); }

std::string QtServices::timePattern() { return timePatternOf(timeLocale()); }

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
