// The high-score window and the about window on a real (offscreen) screen: what a player
// sees of the lists, the marker and the about window's lines, and that a typed key or a
// click puts the about window away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

#include "platform/qt/qt_view.h"
#include "support/highscore_support.h"
#include "support/qt_app.h"

using namespace testing_support;

namespace {

platform::qt::QtView& viewOf(platform::Form& form) { return dynamic_cast<platform::qt::QtView&>(*form.view()); }

QImage grab(platform::Form& form) {
    QApplication::processEvents();
    QImage image = viewOf(form).window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Kept beside the test run for a person to look at.
    if (const char* dir = std::getenv("PLENTA_SCREENSHOTS"))
        image.save(QString(dir) + "/" + form.name().c_str() + ".png");
    return image;
}

// The part of the window's picture where a control's widget lies.
QImage area(const QImage& window, platform::Form& form, const platform::Control& control) {
    QWidget* w = viewOf(form).widget(control);
    return window.copy(QRect(w->mapTo(viewOf(form).window(), QPoint(0, 0)), w->size()));
}

int count(const QImage& image, const std::function<bool(QColor)>& pick) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += pick(image.pixelColor(x, y));
    return n;
}

bool dark(QColor c) { return c.lightness() < 80; }
// Text of any shade: the cells' text is drawn in the platform's look for boxes the player
// cannot edit.
bool ink(QColor c) { return c.lightness() < 200; }
bool white(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }
bool yellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }

// A game under way in the real windows, with a stored list: Eva holds both first rows.
struct WindowsOnScreen : testing::Test {
    WindowsOnScreen() {
        qtApplication();
        s.dir.write("HITLISTE.DAT", recordLine({{field::tid(1), "01.12.2026"},
                                                {field::navn(1), "Eva"},
                                                {field::sum(1), "380"},
                                                {field::dagensNavn(1), "Eva"},
                                                {field::dagensSum(1), "380"},
                                                {field::Datoen, "12.12.2026"}}));
        platform::qt::install(p);
        startGame(p, "Per");
    }
    FakeServices s;
    program::Program p{s, texts::Edition::Norwegian};
};

TEST_F(WindowsOnScreen, TheHighScoreWindowShowsTheListsAndTheMarker) {
    p.toolbarClick(p.VEXLO().Toolbar1.button("Liste"));
    forms::HitListeForm& h = p.HitListe();
    // A finished total entering today's second row, as the high-score entry writes it.
    p.VEXLO().Text23.setText("300");
    h.DagensNavn2.setText("Per");
    h.DagensSum2.setText("300");

    QWidget* window = viewOf(h).window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Liste over de beste");
    QImage list = grab(h);
    EXPECT_NEAR(list.width(), 6516 / 15, 2);
    EXPECT_NEAR(list.height(), 4428 / 15, 2);

    // Cells are white with the entries written in them, empty rows white all through.
    for (const platform::TextBox* filled :
         {&h.Navn1, &h.Sum1, &h.Tid1, &h.DagensNavn1, &h.DagensNavn2, &h.DagensSum2}) {
        QImage cell = area(list, h, *filled);
        EXPECT_GT(count(cell, white), cell.width() * cell.height() / 2) << filled->name();
        EXPECT_GT(count(cell.copy(3, 3, cell.width() - 6, cell.height() - 6), ink), 10) << filled->name();
    }
    QImage empty = area(list, h, h.Navn5);
    EXPECT_EQ(count(empty.copy(3, 3, empty.width() - 6, empty.height() - 6), ink), 0);

    // The yellow arrow beside today's second row, and nowhere else.
    EXPECT_GT(count(area(list, h, h.Label20), yellow), 5);
    EXPECT_EQ(viewOf(h).widget(h.Label21)->isVisible(), false);
    EXPECT_GT(count(area(list, h, h.Label1), dark), 30);  // the heading
}

TEST_F(WindowsOnScreen, TheAboutWindowShowsItsLinesAndGoesOnAKeyOrAClick) {
    p.toolbarClick(p.VEXLO().Toolbar1.button("Om"));
    ASSERT_TRUE(p.splashExists());
    forms::SplashForm& about = p.frmSplash();
    QImage shown = grab(about);
    EXPECT_NEAR(shown.width(), 7380 / 15, 2);
    EXPECT_NEAR(shown.height(), 4236 / 15, 2);
    for (const platform::Control* line : std::initializer_list<const platform::Control*>{
             &about.lblCompanyProduct, &about.lblProductName, &about.lblPlatform, &about.lblVersion})
        EXPECT_GT(count(area(shown, about, *line), dark), 30) << line->name();
    QImage logo = area(shown, about, about.imgLogo);
    EXPECT_GT(count(logo, [](QColor c) { return c.saturation() > 100; }), 100);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(viewOf(about).window(), &enter);
    QApplication::processEvents();
    EXPECT_FALSE(p.splashExists());

    // Shown again, a click on the version line puts it away too.
    p.toolbarClick(p.VEXLO().Toolbar1.button("Om"));
    ASSERT_TRUE(p.splashExists());
    grab(p.frmSplash());
    QWidget* version = viewOf(p.frmSplash()).widget(p.frmSplash().lblVersion);
    QPointF at(version->width() / 2.0, version->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, version->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, version->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(version, &press);
    QApplication::sendEvent(version, &release);
    QApplication::processEvents();
    EXPECT_FALSE(p.splashExists());
    EXPECT_FALSE(p.ended());
}

}  // namespace
