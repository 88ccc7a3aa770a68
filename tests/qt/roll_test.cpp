// The real main window on the offscreen platform: "Kast" pressed on screen, the roll
// clock's own timer ticking, and the dice as the player sees them, frame and landing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "dice/dice_model.h"
#include "platform/qt/qt_view.h"
#include "support/qt_app.h"
#include "support/setup_fixture.h"

namespace {

using testing_support::qtApplication;

// Handles events for at least ms milliseconds, blocking up to 20 ms at a time for more, so Qt
// timers such as the roll clock fire meanwhile.
void wait(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

class RollOnScreen : public testing_support::GameFixture {
protected:
    // The Qt view is installed before launch, and an empty high-score file written, so that typing
    // a name and pressing OK brings up the main window.
    RollOnScreen() {
        qtApplication();
        platform::qt::install(program);
        services.dir.write("HITLISTE.DAT", testing_support::emptyHighScoreRecord());
        launch();
        program.typeText(start().Spiller_A, "Kari");
        program.click(start().Command1);
        v = &vexlo();
    }

    platform::qt::QtView& view() { return *dynamic_cast<platform::qt::QtView*>(v->view()); }

    // Whether the screen shows the picture at the die's place, pixel for pixel (the
    // transparent corners aside).
    bool screenShows(const platform::Image& die, const platform::Picture& picture) {
        // ARGB32 so each grabbed pixel is 0xAARRGGBB like the picture's.
        QImage shot = view().window()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The die's offset within the window, since the grab covers the whole window.
        const QPoint origin = view().widget(die)->mapTo(view().window(), QPoint(0, 0));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                platform::Pixel p = picture.at(x, y);
                // An alpha byte of zero is a transparent pixel, skipped.
                if ((p >> 24) == 0) continue;
                // Only the low 24 colour bits are compared.
                if ((shot.pixel(origin.x() + x, origin.y() + y) & 0xFFFFFFu) != (p & 0xFFFFFFu)) return false;
            }
        return true;
    }

    forms::VexloForm* v = nullptr;
};

}  // namespace

TEST_F(RollOnScreen, KastAnimatesTheDiceOnTheRollClockAndTheyLandOnTheirNewFaces) {
    ASSERT_TRUE(view().window()->isVisible());

    services.queueDice({1, 6, 5, 5, 6, 3});  // die 1 turns all the way round
    auto* kast = qobject_cast<QAbstractButton*>(view().widget(v->rollButton()));
    ASSERT_NE(kast, nullptr);
    kast->click();
    // The click started the roll clock; while it is enabled the dice are still turning.
    ASSERT_TRUE(v->rollClock().enabled());
    // A short wait lets the first tick paint.
    wait(10);
    EXPECT_TRUE(screenShows(v->die(1), *v->r1_5.picture())) << "the first frame of the turn";

    QElapsedTimer clock;
    clock.start();
    while (v->rollClock().enabled() && clock.elapsed() < 5000) wait(20);
    // The 5 s cap above makes the test fail here instead of hanging.
    ASSERT_FALSE(v->rollClock().enabled()) << "the roll did not end";
    // Lets the last tick's painting reach the screen.
    wait(10);

    const int landed[] = {1, 6, 5, 5, 6, 3};
    for (int k = 1; k <= 6; ++k) {
        // Both the dice model and the grabbed pixels must show the landed face.
        EXPECT_TRUE(dice::shows(v->die(k), v->facePicture(landed[k - 1]))) << "die " << k;
        EXPECT_TRUE(screenShows(v->die(k), *v->facePicture(landed[k - 1]).picture())) << "die " << k;
    }
    EXPECT_TRUE(kast->isEnabled());
    EXPECT_TRUE(view().widget(v->rowButton(7))->font().italic()) << "two pairs are marked";
}
