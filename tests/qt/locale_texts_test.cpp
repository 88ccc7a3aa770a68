// The list date, the clock and the all-time dates in the real high-score window, in the
// dates and times of real locales (Qt's own locale data, so no system locale is needed):
// every text fits its box and is shown from its first character.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "platform/qt/classic_look.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "support/highscore_support.h"
#include "support/qt_app.h"

using namespace testing_support;

namespace {

platqt::QtView& viewOf(plat::Form& form) { return dynamic_cast<platqt::QtView&>(*form.view()); }

struct LocaleCase {
    const char* locale;
    const char* date;   // 31 December 2026
    const char* clock;  // 23:59:59, or 12:59:59 where the locale counts twelve hours
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.locale; }

// The desktop's own short dates and clocks of these locales.
const LocaleCase Locales[] = {
    {"nb_NO", "31.12.2026", "23:59:59"}, {"en_US", "12/31/26", "12:59:59 PM"}, {"en_GB", "31/12/2026", "23:59:59"},
    {"de_DE", "31.12.26", "23:59:59"},   {"sv_SE", "2026-12-31", "23:59:59"},  {"C", "12/31/26", "23:59:59"},
};

TEST(LocalePatterns, GiveTheDesktopsNumericShortDateAndTheClockWithSecondsWithoutAZone) {
    for (const LocaleCase& c : Locales) {
        const QLocale locale(QString::fromLatin1(c.locale));
        const bool twelveHours = std::string(c.clock).find('M') != std::string::npos;
        const plat::DateTime t{2026, 12, 31, twelveHours ? 12 : 23, 59, 59};
        const std::string datePattern = platqt::shortDatePatternOf(locale);
        EXPECT_EQ(plat::formatDate(plat::toDate(t), datePattern), c.date) << c.locale;
        EXPECT_EQ(plat::formatTime(t, platqt::timePatternOf(locale)), c.clock) << c.locale;
        // Written and read with the same pattern, early days and months included.
        for (const plat::Date d : {plat::Date{2026, 12, 31}, plat::Date{2026, 1, 5}, plat::Date{2030, 2, 28}})
            EXPECT_EQ(plat::parseDate(plat::formatDate(d, datePattern), datePattern), d) << c.locale;
    }
    // Morning and noon on a twelve-hour clock.
    const std::string us = platqt::timePatternOf(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(plat::formatTime({2026, 3, 1, 0, 5, 9}, us), "12:05:09 AM");
    EXPECT_EQ(plat::formatTime({2026, 3, 1, 9, 5, 9}, us), "9:05:09 AM");
}

TEST(LocalePatterns, TheUsersLocaleIsTakenFromTheEnvironmentAsTheCLibraryTakesIt) {
    const QByteArray all = qgetenv("LC_ALL"), time = qgetenv("LC_TIME"), lang = qgetenv("LANG");
    qunsetenv("LC_ALL");
    qputenv("LC_TIME", "en_GB.UTF-8");
    qputenv("LANG", "nb_NO.UTF-8");
    EXPECT_EQ(platqt::timeLocale().name().toStdString(), "en_GB");
    qputenv("LC_ALL", "sv_SE.utf8@euro");
    EXPECT_EQ(platqt::timeLocale().name().toStdString(), "sv_SE");
    qputenv("LC_ALL", "POSIX");
    EXPECT_EQ(platqt::timeLocale().language(), QLocale::C);
    platqt::QtServices services;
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

class HighScoreTexts : public testing::TestWithParam<LocaleCase> {
protected:
    HighScoreTexts() {
        qtApplication();
        const QLocale locale(QString::fromLatin1(GetParam().locale));
        s.datePattern = platqt::shortDatePatternOf(locale);
        s.clockPattern = platqt::timePatternOf(locale);
        twelveHours = std::string(GetParam().clock).find('M') != std::string::npos;
        s.clock = {2026, 12, 31, twelveHours ? 12 : 23, 59, 59};
        s.dir.write("HITLISTE.DAT", recordLine({{field::tid(1), GetParam().date},
                                                {field::tid(2), "31. desember 2026"},
                                                {field::navn(1), "Margrethe"},
                                                {field::sum(1), "888"},
                                                {field::Datoen, GetParam().date}}));
        platqt::install(p);
    }
    FakeServices s;
    game::Program p{s, texts::Edition::Norwegian};
    bool twelveHours = false;
};

TEST_P(HighScoreTexts, TheDateTheClockAndAnAllTimeDateFitTheirBoxesFromTheFirstCharacter) {
    ASSERT_TRUE(platqt::haveDialogFont());
    startGame(p, "Kari");
    forms::HitListeForm& h = p.HitListe();
    p.tick(h.Timer1);
    p.toolbarClick(p.VEXLO().Toolbar1.button("Liste"));
    EXPECT_EQ(h.Datoen.text(), GetParam().date);
    EXPECT_EQ(h.Klokke.text(), GetParam().clock);
    EXPECT_EQ(h.Tid1.text(), GetParam().date);

    QApplication::processEvents();
    QWidget* window = viewOf(h).window();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const plat::TextBox* box : {&h.Datoen, &h.Klokke, &h.Tid1}) {
        auto* edit = static_cast<QLineEdit*>(viewOf(h).widget(*box));
        // Qt's margins, the cursor and the frame.
        const int room = edit->width() - 6 - (edit->hasFrame() ? 4 : 0);
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), room)
            << box->name() << " \"" << box->text() << "\" is wider than its box";
        const QImage shown = shot.copy(QRect(edit->mapTo(window, QPoint(0, 0)), edit->size()));
        const QColor back = edit->palette().color(QPalette::Base);
        const int frame = edit->hasFrame() ? 2 : 0;
        EXPECT_NEAR(inkOf(shown, frame), inkOf(wholeText(edit, back), frame), 6)
            << box->name() << " \"" << box->text() << "\"";
    }

    // A date longer than its box, as a list written in another format holds it, shows its
    // beginning: the first ten columns of ink are those of the text drawn from the left.
    auto* cell = static_cast<QLineEdit*>(viewOf(h).widget(h.Tid2));
    ASSERT_GT(QFontMetrics(cell->font()).horizontalAdvance(cell->text()), cell->width());
    const QImage shown =
        shot.copy(QRect(cell->mapTo(window, QPoint(0, 0)), cell->size())).copy(0, 0, 14, cell->height());
    const QImage expected = wholeText(cell, cell->palette().color(QPalette::Base)).copy(0, 0, 14, cell->height());
    EXPECT_NEAR(inkOf(shown, 2), inkOf(expected, 2), 3) << "\"" << cell->text().toStdString() << "\" shows its end";
    EXPECT_GT(inkOf(expected, 2), 10);
}

INSTANTIATE_TEST_SUITE_P(Locales, HighScoreTexts, testing::ValuesIn(Locales),
                         [](const auto& c) { return std::string(c.param.locale); });

}  // namespace
