// The desktop's services: message boxes as the player sees and answers them, the random
// source's range, and the sound output they are handed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/qt_services.h"
#include "support/fake_services.h"
#include "support/qt_app.h"

namespace {

using testing_support::qtApplication;

// What the answering helper read off the box before pressing, so the test can check it after
// messageBox has returned.
struct Seen {
    QString text, title, defaultText;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Looks at the message box with this text once it is open and presses its default
// button. It waits for that very box: another window may still be active at first.
void answerWithDefault(Seen& seen, const QString& text) {
    // Made on the heap and deleted from its own slot, since this function returns before the box
    // opens; seen is captured by reference and must outlive the answer.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&seen, text, poll] {
        // The box runs its own modal loop inside messageBox, and this 5 ms poll is what reaches it
        // from that loop.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Any other modal window, or a box with other text, is left alone and polled again.
        if (!box || box->text() != text) return;
        // Stopped before anything else so a later tick cannot answer a second box.
        poll->stop();
        poll->deleteLater();
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.buttons.clear();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        // Read before the click, which closes the box.
        seen.defaultText = box->defaultButton()->text();
        box->defaultButton()->click();
    });
    poll->start(5);
}

}  // namespace

TEST(QtServices, MessageBoxShowsTheRequestWithTheEditionsButtonsAndItsDefault) {
    qtApplication();
    testing_support::RecordingSound sound;
    platform::qt::QtServices services(sound);
    services.setButtonTexts("OK", "Ja", "Nei");
    Seen seen;
    answerWithDefault(seen, "Nullstille <b>listene</b>?");
    const platform::MsgResult answer = services.messageBox(
        {"Nullstille <b>listene</b>?", platform::MsgButtons::YesNo, platform::MsgIcon::Question, 2, "Liste"});
    // The helper pressed the default, so No here shows the default and the returned answer agree.
    EXPECT_EQ(answer, platform::MsgResult::No);
    EXPECT_EQ(seen.text, "Nullstille <b>listene</b>?");
    EXPECT_EQ(seen.title, "Liste");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // The button texts come from setButtonTexts, not from Qt's own.
    EXPECT_EQ(seen.defaultText, "Nei");
    EXPECT_TRUE(seen.buttons.contains("Ja") && seen.buttons.contains("Nei") && seen.buttons.size() == 2);

    answerWithDefault(seen, "Ferdig");
    EXPECT_EQ(services.messageBox({"Ferdig", platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1, "T"}),
              platform::MsgResult::OK);
    // Exclamation is shown with Qt's Warning icon.
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.defaultText, "OK");
}

TEST(QtServices, RandomStaysBelowOneAndTheSoundGoesToTheOutputHandedOver) {
    qtApplication();
    testing_support::RecordingSound output;
    platform::qt::QtServices services(output);
    // Seeded so the draws are the same on every run.
    services.seedRandom(42);
    for (int i = 0; i < 10000; ++i) {
        const double r = services.random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    int player = 0;
    platform::SoundOutput& sound = services.sound();
    // The file does not exist, but the recording output only logs the calls it is handed, so all
    // three still show.
    sound.open(&player, services.currentDirectory() / "no-such-sound.wav");
    sound.play(&player);
    sound.close(&player);
    // The events carry the file name alone, without the directory it was joined to.
    EXPECT_EQ(output.events,
              (std::vector<testing_support::SoundEvent>{
                  {"open", "no-such-sound.wav"}, {"play", "no-such-sound.wav"}, {"close", "no-such-sound.wav"}}));
}
