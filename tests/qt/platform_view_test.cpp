// The Qt view on the offscreen platform: what a player sees and what a player's input
// reaches in the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "platform/application.h"
#include "platform/qt/qt_view.h"
#include "platform/qt/widgets.h"
#include "support/fake_services.h"
#include "support/qt_app.h"

using namespace platform;

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        testing_support::qtApplication();
    }
};
// Registering at namespace scope runs SetUp once, before any test, so every test finds the one
// application already made. Google Test takes ownership of the environment, and the variable
// itself is never read. The platform is only filled in when the environment names none, because Qt
// picks its platform plugin when the application is constructed.
[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// A 32x32 picture of the background colour with a 16x16 middle (pixels 8 to 23 on both axes), so a
// grab shows two colours.
PictureRef square(Pixel background, Pixel middle) {
    Picture p(32, 32, background);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) p.at(x, y) = middle;
    return makePicture(std::move(p));
}

struct Probe : Form {
    Probe(Application& a, std::vector<std::string>& sink) : Form(a, "Probe"), log(sink) {
        // Model units are 15 to a pixel: 6000x4500 becomes a 400x300 window, and Box at
        // 150,1200,1800,300 becomes 10,80,120,20.
        setClientSize(6000, 4500);
        Under.move(150, 600, 1200, 450);
        Button.move(150, 600, 1200, 450);
        Over.move(150, 600, 1200, 450);
        // Under, Button and Over share one rectangle and both labels are red, so any red inside
        // the button means a label was drawn over it.
        for (Label* l : {&Under, &Over}) {
            l->setCaption("label");
            l->setBackColor(colors::Red);
        }
        Button.setCaption("Press");
        Box.move(150, 1200, 1800, 300);
        Die.move(2400, 1200, 480, 480);
        Die.setPicture(square(rgb(255, 255, 255), rgb(0, 0, 128)));
        Panel.move(3000, 1200, 900, 900);
        Inside.move(0, 0, 480, 480);
        Inside.setPicture(Die.picture());
        One.move(150, 1650, 1200, 300);
        Two.move(150, 1950, 1200, 300);
        Bar.move(0, 0, 6000, 396);
        Images.add(square(rgb(192, 192, 192), rgb(0, 128, 0)));
        Bar.imageList = &Images;
        // The separator takes index 2 but gets no QToolButton, so the tool buttons are 1 ("On")
        // and 3 ("Off").
        Bar.addButton(ToolbarButtonStyle::Default, "On", 1, "Sound on");
        Bar.addButton(ToolbarButtonStyle::Separator);
        Bar.addButton(ToolbarButtonStyle::Default, "Off", 1, "");
        Meter.move(4500, 450, 510, 3600);
        Meter.setOrientation(Orientation::Vertical);
        Meter.setRange(0, 23);
        // Disabled here so the clock ticks only in the test that enables it.
        Clock.setInterval(10);
        Clock.setEnabled(false);
    }
    Label Under{*this, "Under"};
    CommandButton Button{*this, "Button"};
    // Declared after the button, and still beneath it: labels lie under windowed controls.
    Label Over{*this, "Over"};
    TextBox Box{*this, "Box"};
    Image Die{*this, "Die"};
    PictureBox Panel{*this, "Panel"};
    Image Inside{*this, "Inside", &Panel};
    OptionButton One{*this, "One"};
    OptionButton Two{*this, "Two"};
    Frame Frame1{*this, "Frame1"};
    Timer Clock{*this, "Clock"};
    ImageList Images{*this, "Images"};
    Toolbar Bar{*this, "Bar"};
    Slider Meter{*this, "Meter"};
    SoundPlayer Sound{*this, "Sound"};

    std::vector<std::string>& log;
    int cancelUnload = 0;
    // Each call is logged, and a nonzero cancelUnload keeps the window open.
    void Form_Unload(int& cancel) override {
        log.push_back("unload");
        cancel = cancelUnload;
    }
};

// Each test gets its own fake services, application and log. install() puts the Qt view in place
// before any form is shown.
struct QtViewTest : ::testing::Test {
    testing_support::FakeServices services;
    Application app{services};
    std::vector<std::string> log;
    std::unique_ptr<Probe> slot;

    QtViewTest() { platform::qt::install(app); }

    // app.use builds the Probe into slot; the close test expects slot to be null once the form
    // unloads. Events are processed so the widgets are shown before anything grabs them.
    Probe& shown() {
        Probe& p = app.use(slot, app, log);
        p.show();
        QCoreApplication::processEvents();
        return p;
    }
    QWidget* window() { return static_cast<platform::qt::QtView*>(slot->view())->window(); }
    // static_cast checks nothing, so W must be the class the view actually made for that control.
    template <class W = QWidget>
    W* widget(const Control& c) {
        return static_cast<W*>(static_cast<platform::qt::QtView*>(slot->view())->widget(c));
    }
};

// Converting to RGB32 makes two grabs compare pixel by pixel, whatever format grab() returned.
QImage grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A press and a release at the centre, sent with sendEvent, so the handlers have run before this
// returns.
void leftClick(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// A press only, with no release; text carries the character, such as "\r" for Return.
void type(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

}  // namespace

TEST_F(QtViewTest, WindowHasTheDesignedClientSizeAndShowsEveryControl) {
    Probe& p = shown();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->size(), QSize(400, 300));
    EXPECT_EQ(widget(p.Box)->geometry(), QRect(10, 80, 120, 20));
    // Children of a container are placed within it.
    EXPECT_EQ(widget(p.Inside)->parentWidget(), widget(p.Panel));
    // Controls with nothing to see, the timer and the sound player, get no widget.
    EXPECT_EQ(widget(p.Clock), nullptr);
    EXPECT_EQ(widget(p.Sound), nullptr);
}

TEST_F(QtViewTest, VerticalSliderHasItsMinimumAtTheTop) {
    Probe& p = shown();
    auto* slider = widget<QSlider>(p.Meter);
    auto grabAt = [&](int value) {
        p.Meter.setValue(value);
        return grab(slider);
    };
    const QImage top = grabAt(0), middle = grabAt(12), bottom = grabAt(23);
    // The Meter is 3600 units high, so the slider is 240 pixels and quarter is 60. At 0 only the
    // top band differs from the thumb at 12, and at 23 only the bottom band does.
    const int h = slider->height(), quarter = h / 4;
    auto band = [&](const QImage& image, int y) { return image.copy(0, y, image.width(), quarter); };
    EXPECT_NE(band(top, 0), band(middle, 0)) << "the thumb at 0 is not at the top";
    EXPECT_EQ(band(bottom, 0), band(middle, 0));
    EXPECT_NE(band(bottom, h - quarter), band(middle, h - quarter)) << "the thumb at 23 is not at the bottom";

    // The player's Down key moves the thumb down, towards the larger values.
    int scrolls = 0;
    p.Meter.Scroll = [&] { ++scrolls; };
    p.Meter.setValue(0);
    // From 0, Down raises the value to 1 and fires Scroll once.
    type(slider, Qt::Key_Down, {});
    EXPECT_EQ(p.Meter.value(), 1);
    EXPECT_EQ(scrolls, 1);
}

TEST_F(QtViewTest, DisabledImageLooksLikeAnEnabledOneAndIgnoresClicks) {
    Probe& p = shown();
    int clicks = 0;
    p.Die.Click = [&] { ++clicks; };
    const QImage enabled = grab(widget(p.Die));
    const QImage panel = grab(widget(p.Panel));
    leftClick(widget(p.Die));
    EXPECT_EQ(clicks, 1);

    p.Die.setEnabled(false);
    p.Panel.setEnabled(false);
    // A disabled image and picture box must grab to the very same pixels as when they were
    // enabled.
    EXPECT_EQ(grab(widget(p.Die)), enabled);
    EXPECT_EQ(grab(widget(p.Panel)), panel);
    leftClick(widget(p.Die));
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtViewTest, LabelsLieBeneathAButtonOnTheirPlace) {
    Probe& p = shown();
    QWidget* button = widget(p.Button);
    // childAt at the button's centre returns the button, so Over, declared later, still lies
    // beneath it.
    EXPECT_EQ(window()->childAt(button->geometry().center()), button);
    // Inside the button's rounded corners.
    const QImage picture = grab(window()).copy(button->geometry().adjusted(2, 2, -2, -2));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_NE(picture.pixel(x, y), qRgb(255, 0, 0)) << "label shows through at " << x << "," << y;
}

TEST_F(QtViewTest, ToolbarShowsThePressedStateThatOnlyTheProgramSets) {
    Probe& p = shown();
    std::vector<std::string> clicked;
    p.Bar.ButtonClick = [&](ToolbarButton& b) { clicked.push_back(b.key()); };
    // Only the program checks a tool button: setValue(1) checks "On", while the clicks below are
    // reported by key and change neither the checked state nor the value.
    p.Bar.button("On").setValue(1);
    auto* bar = widget<platform::qt::ToolbarWidget>(p.Bar);
    QToolButton* on = bar->button(1);
    QToolButton* off = bar->button(3);
    ASSERT_TRUE(on && off);
    EXPECT_EQ(bar->button(2), nullptr);
    EXPECT_TRUE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    EXPECT_NE(grab(on), grab(off)) << "the pressed button looks like the other";
    // The buttons must be at least 6 pixels further apart than one button's width, leaving room
    // for the separator.
    EXPECT_GE(off->x() - on->x(), on->width() + 6) << "no room for the separator";

    on->click();
    off->click();
    EXPECT_EQ(clicked, (std::vector<std::string>{"On", "Off"}));
    EXPECT_TRUE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    EXPECT_EQ(p.Bar.button("On").value(), 1);
    EXPECT_EQ(p.Bar.button("Off").value(), 0);
}

TEST_F(QtViewTest, TooltipsAreTheControlsOwnAndAnEmptyOneShowsNothing) {
    Probe& p = shown();
    EXPECT_TRUE(widget(p.Button)->toolTip().isEmpty()) << "never the button's caption";
    p.Button.setToolTipText("Roll the dice");
    EXPECT_EQ(widget(p.Button)->toolTip(), "Roll the dice");
    p.Button.setToolTipText("");
    EXPECT_TRUE(widget(p.Button)->toolTip().isEmpty());

    auto* bar = widget<platform::qt::ToolbarWidget>(p.Bar);
    EXPECT_EQ(bar->button(1)->toolTip(), "Sound on");
    EXPECT_TRUE(bar->button(3)->toolTip().isEmpty());
    p.Bar.button("On").setToolTipText("");
    EXPECT_TRUE(bar->button(1)->toolTip().isEmpty());
}

TEST_F(QtViewTest, TypingGoesThroughTheKeyHandlerAndTheChangeHandler) {
    Probe& p = shown();
    std::vector<int> keys;
    std::vector<std::string> changes;
    p.Box.KeyPress = [&](int& k) { keys.push_back(k); };
    p.Box.Change = [&] { changes.push_back(p.Box.text()); };
    auto* edit = widget<QLineEdit>(p.Box);
    edit->setFocus();
    type(edit, Qt::Key_A, "a");
    type(edit, Qt::Key_Return, "\r");
    // Return reaches KeyPress as 13 but adds no text, so the box holds "a" and keeps the focus.
    EXPECT_EQ(keys, (std::vector<int>{'a', 13}));
    EXPECT_EQ(p.Box.text(), "a");
    EXPECT_TRUE(p.Box.hasFocus());

    // The program's own writes show, and run the change handler once, not again from Qt.
    p.Box.setText("Kari");
    EXPECT_EQ(edit->text(), "Kari");
    // Change runs once for the typed "a" and once for setText. A second "Kari" would mean Qt's own
    // change signal reached the handler too.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "Kari"}));
}

TEST_F(QtViewTest, OptionButtonsFollowTheModelsGroup) {
    Probe& p = shown();
    p.One.setValue(true);
    // Two is clicked twice, by mouse and by click(); the model's group still has only Two on and
    // One cleared.
    leftClick(widget(p.Two));
    widget<QAbstractButton>(p.Two)->click();
    EXPECT_TRUE(p.Two.value());
    EXPECT_FALSE(p.One.value());
    EXPECT_FALSE(widget<QAbstractButton>(p.One)->isChecked());
    // A click on the selected one keeps it selected.
    widget<QAbstractButton>(p.Two)->click();
    EXPECT_TRUE(widget<QAbstractButton>(p.Two)->isChecked());
}

TEST_F(QtViewTest, EnabledTimerTicksThroughTheDispatcher) {
    Probe& p = shown();
    int ticks = 0;
    p.Clock.Tick = [&] { ++ticks; };
    p.Clock.setEnabled(true);
    QElapsedTimer waited;
    waited.start();
    while (ticks < 2 && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(ticks, 2);
    p.Clock.setEnabled(false);
    const int stopped = ticks;
    waited.restart();
    while (waited.elapsed() < 60) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(QtViewTest, CloseBoxAsksTheProgramWhichDecidesWhetherTheWindowGoes) {
    Probe& p = shown();
    QPointer<QWidget> w = window();
    p.cancelUnload = 1;
    // With cancelUnload at 1, close() returns false, the window stays visible and the form stays
    // loaded.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(log, (std::vector<std::string>{"unload"}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p.loaded());

    p.cancelUnload = 0;
    QCloseEvent close;
    // With cancelUnload at 0, the form is freed, so slot becomes null, and the application ends.
    // The window is only deleted once the deferred delete events are delivered, and only then does
    // the QPointer become null.
    QCoreApplication::sendEvent(w, &close);
    EXPECT_EQ(log, (std::vector<std::string>{"unload", "unload"}));
    EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(app.ended());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}
