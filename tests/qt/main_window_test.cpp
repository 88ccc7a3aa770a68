// The main window as a player sees it after the first OK: its size, the turn panel over
// the dice, the dice showing their faces once the panel is gone, and a window that keeps
// its layout whatever size the player gives it; the about window it opens.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QWidget>

#include "forms/pictures.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_view.h"
#include "support/game_fixture.h"
#include "support/highscore_support.h"
#include "support/qt_app.h"

namespace {

class MainWindowOnScreen : public testing_support::GameFixture {
protected:
    MainWindowOnScreen() {
        testing_support::qtApplication();
        platform::qt::install(program);
        services.dir.write("HITLISTE.DAT", testing_support::recordLine({}));
        launch();
    }

    platform::qt::QtView& view(platform::Form& form) { return *dynamic_cast<platform::qt::QtView*>(form.view()); }

    QImage grabMainWindow() {
        QCoreApplication::processEvents();
        return view(vexlo()).window()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // How many opaque pixels of the picture differ from what the window shows where the
    // die lies.
    int differingPixels(const QImage& window, platform::Image& die, const platform::Picture& expected) {
        QWidget* w = view(vexlo()).widget(die);
        const QPoint origin = w->mapTo(view(vexlo()).window(), QPoint(0, 0));
        int differ = 0;
        for (int y = 0; y < expected.height; ++y)
            for (int x = 0; x < expected.width; ++x) {
                const platform::Pixel p = expected.at(x, y);
                if ((p >> 24) == 0) continue;
                if ((window.pixel(origin.x() + x, origin.y() + y) & 0xFFFFFFu) != (p & 0xFFFFFFu)) ++differ;
            }
        return differ;
    }
};

TEST_F(MainWindowOnScreen, OpensAtItsSizeWithTheDiceOnTheirFirstFaces) {
    program.typeText(start().Spiller_A, "Ola");
    program.click(start().Command1);
    forms::VexloForm& v = vexlo();
    ASSERT_TRUE(v.visible());
    QWidget* window = view(v).window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(view(start()).window()->isVisible());
    EXPECT_EQ(window->size(), QSize(platform::qt::px(5928), platform::qt::px(6924)));

    const int faces[] = {1, 2, 3, 4, 3, 5};
    // The turn panel lies over the dice until the first roll.
    QImage shot = grabMainWindow();
    ASSERT_EQ(shot.size(), window->size());
    for (int k = 1; k <= 6; ++k)
        EXPECT_GT(differingPixels(shot, v.die(k), forms::facePicture(faces[k - 1])), 100) << "die " << k;

    // A roll hides the panel: then every die shows its face, pixel for pixel.
    v.Picture1.setVisible(false);
    shot = grabMainWindow();
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(differingPixels(shot, v.die(k), forms::facePicture(faces[k - 1])), 0) << "die " << k;
}

TEST_F(MainWindowOnScreen, ResizingTheWindowMovesNoControl) {
    program.typeText(start().Spiller_A, "Ola");
    program.click(start().Command1);
    forms::VexloForm& v = vexlo();
    QWidget* window = view(v).window();
    QCoreApplication::processEvents();
    const std::vector<platform::Control*> controls{&v.Command1, &v.Text1,   &v.Command21, &v.Gauge1,
                                                   &v.Picture1, &v.Spiller, &v.Text29,    &v.Image1};
    std::vector<QRect> designed;
    for (platform::Control* c : controls) designed.push_back(view(v).widget(*c)->geometry());
    for (QSize size : {window->size() * 2, window->size() / 2}) {
        window->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->size(), size);
        for (std::size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(view(v).widget(*controls[i])->geometry(), designed[i]) << controls[i]->name();
    }
}

TEST_F(MainWindowOnScreen, TheAboutWindowStaysOpenForAKeyThatTypesNothingAndGoesOnEscape) {
    program.typeText(start().Spiller_A, "Ola");
    program.click(start().Command1);
    program.toolbarClick(vexlo().Toolbar1.button("Om"));
    ASSERT_TRUE(program.splashExists());
    QWidget* about = view(program.frmSplash()).window();
    QCoreApplication::processEvents();
    EXPECT_TRUE(about->isVisible());

    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(about, &arrow);
    QCoreApplication::processEvents();
    ASSERT_TRUE(program.splashExists());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(about, &escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(program.splashExists());
    EXPECT_TRUE(vexlo().visible());
}

}  // namespace
