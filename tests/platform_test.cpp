// The platform layer's rules that every window of the game relies on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/application.h"
#include "support/fake_services.h"

using namespace platform;

namespace {

// Probe holds one control of each kind the tests use, with Inner placed inside Panel so the
// container's visibility and enablement can be tried. Its load and unload handlers write to the
// fixture's log, so a test can check when the window was loaded and unloaded.
struct Probe : Form {
    explicit Probe(Application& a, std::vector<std::string>& sink) : Form(a, "Probe"), log(sink) {}
    Label Back{*this, "Back"};
    TextBox A{*this, "A"};
    TextBox B{*this, "B"};
    CommandButton Press{*this, "Press"};
    PictureBox Panel{*this, "Panel"};
    CommandButton Inner{*this, "Inner", &Panel};
    OptionButton One{*this, "One"};
    OptionButton Two{*this, "Two"};
    Toolbar Bar{*this, "Bar"};
    Timer Clock{*this, "Clock"};
    std::vector<std::string>& log;
    void Form_Load() override { log.push_back("load"); }
    void Form_Unload(int&) override { log.push_back("unload"); }
};

// Each test gets its own fake services and application. slot owns the Probe, and probe() goes
// through app.use, so the window is created and loaded only when a test first asks for it.
struct PlatformTest : ::testing::Test {
    testing_support::FakeServices services;
    Application app{services};
    std::vector<std::string> log;
    std::unique_ptr<Probe> slot;
    Probe& probe() { return app.use(slot, app, log); }
};

}  // namespace

// Change must run during setText itself, so B's nested change is logged before "A done". The
// second setText("x") leaves the text as it was and must add nothing to the log.
TEST_F(PlatformTest, ChangeRunsInsideTheWriteOnlyWhenTheTextDiffers) {
    Probe& p = probe();
    p.A.Change = [&] {
        log.push_back("A:" + p.A.text());
        p.B.setText(p.A.text() + "!");
        log.push_back("A done");
    };
    p.B.Change = [&] { log.push_back("B:" + p.B.text()); };
    p.A.setText("x");
    p.A.setText("x");
    EXPECT_EQ(log, (std::vector<std::string>{"load", "A:x", "B:x!", "A done"}));
}

// setValue(true) on a command button runs its Click once. Enabling, hiding, tooltips and a toolbar
// button's value set from code must leave the count at 1.
TEST_F(PlatformTest, PressingFromCodeClicksButOtherStateRunsNoHandler) {
    Probe& p = probe();
    int clicks = 0;
    p.Press.Click = [&] { ++clicks; };
    p.Bar.ButtonClick = [&](ToolbarButton&) { ++clicks; };
    p.Press.setValue(true);
    EXPECT_EQ(clicks, 1);
    p.Press.setEnabled(false);
    p.Press.setVisible(false);
    p.Press.setToolTipText("tip");
    p.Bar.addButton(ToolbarButtonStyle::Default, "K").setValue(1);
    EXPECT_EQ(clicks, 1);
}

// The second probe() finds the window already in slot and adds no second "load". Unloading inside
// dispatch empties slot, so the next use builds a new window with an empty A.
TEST_F(PlatformTest, FirstUseCreatesAndLoadsInsideTheUseAndUnloadLetsItComeAgain) {
    EXPECT_EQ(slot, nullptr);
    probe().A.setText("kept?");
    probe();
    EXPECT_EQ(log, (std::vector<std::string>{"load"}));
    app.dispatch([&] { app.unload(*slot); });
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(probe().A.text(), "");  // a new window in its design state
    EXPECT_EQ(log, (std::vector<std::string>{"load", "unload", "load"}));
}

// end() stops the handler at once: "after" is never logged. No "unload" follows, and a later click
// runs nothing.
TEST_F(PlatformTest, EndingStopsTheHandlerAtOnceWithoutUnloading) {
    Probe& p = probe();
    p.show();
    p.Press.Click = [&] {
        log.push_back("before");
        app.end();
        log.push_back("after");
    };
    app.click(p.Press);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(log, (std::vector<std::string>{"load", "before"}));
    app.click(p.Press);  // nothing runs once ended
    EXPECT_EQ(log.size(), 2u);
}

// The error caught inside the handler neither ends the program nor shows a message. The uncaught
// one shows exactly one message, titled with applicationTitle and holding both "53" and the
// error's text, and then ends the program.
TEST_F(PlatformTest, AnUnhandledRuntimeErrorShowsTheMessageAndEnds) {
    app.applicationTitle = "TITLE";
    Probe& p = probe();
    p.show();
    p.Press.Click = [&] {
        try {
            throw RuntimeError(err::TypeMismatch, "handled");
        } catch (const RuntimeError&) {
            log.push_back("handled");
        }
        throw RuntimeError(err::FileNotFound, "File not found");
    };
    app.click(p.Press);
    EXPECT_TRUE(app.ended());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "TITLE");
    EXPECT_NE(services.messages[0].text.find("53"), std::string::npos);
    EXPECT_NE(services.messages[0].text.find("File not found"), std::string::npos);
    EXPECT_EQ(log.back(), "handled");
}

// Closing the only shown window unloads it, and with no window left the program ends.
TEST_F(PlatformTest, TheProgramEndsWhenNoWindowIsLeft) {
    Probe& p = probe();
    p.show();
    app.closeBox(p);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(log.back(), "unload");
}

// A logic_error thrown by the nested click of Inner passes through the outer click of Press and
// leaves app.click.
TEST_F(PlatformTest, AnExceptionThatPassesTheDispatcherLeavesItAtTheOuterLevel) {
    Probe& p = probe();
    p.show();
    p.Inner.Click = [] { throw std::logic_error("a fault the dispatcher does not handle"); };
    p.Press.Click = [&] { app.click(p.Inner); };
    EXPECT_THROW(app.click(p.Press), std::logic_error);
    // The next outside call is outermost again: closing the last window ends the program.
    app.closeBox(p);
    EXPECT_TRUE(app.ended());
}

// Only the third click counts. The first comes while the window is hidden, and the second while
// Panel is disabled, although Inner's own enabled flag stays true.
TEST_F(PlatformTest, PlayersReachOnlyWhatIsShownAndEnabled) {
    Probe& p = probe();
    int clicks = 0;
    p.Inner.Click = [&] { ++clicks; };
    app.click(p.Inner);  // the window is hidden
    p.show();
    p.Panel.setEnabled(false);
    app.click(p.Inner);  // its container is disabled, though its own flag is not
    EXPECT_TRUE(p.Inner.enabled());
    p.Panel.setEnabled(true);
    app.click(p.Inner);
    EXPECT_EQ(clicks, 1);
}

// Back covers the whole window, yet the point (150,150) finds Inner and (50,50) finds Panel.
// Hiding Panel also hides Inner, so the label is found there.
TEST_F(PlatformTest, WindowedControlsLieInFrontOfLabels) {
    Probe& p = probe();
    p.show();
    p.Back.move(0, 0, 1000, 1000);
    p.Panel.move(0, 0, 500, 500);
    p.Inner.move(100, 100, 100, 100);
    EXPECT_EQ(p.controlAt(150, 150), &p.Inner);
    EXPECT_EQ(p.controlAt(50, 50), &p.Panel);
    EXPECT_EQ(p.controlAt(700, 700), &p.Back);
    p.Panel.setVisible(false);
    EXPECT_EQ(p.controlAt(150, 150), &p.Back);
}

// Clicking Two clears One. A toolbar click leaves the button's value at 0.
TEST_F(PlatformTest, OptionsFormAGroupAndToolbarClicksDoNotToggle) {
    Probe& p = probe();
    p.show();
    p.One.setValue(true);
    app.click(p.Two);
    EXPECT_FALSE(p.One.value());
    EXPECT_TRUE(p.Two.value());
    ToolbarButton& b = p.Bar.addButton(ToolbarButtonStyle::Default, "K");
    app.toolbarClick(b);
    EXPECT_EQ(b.value(), 0);
}

// The tick sent while the timer is disabled runs no handler, so only the second tick counts.
TEST_F(PlatformTest, TimersTickOnlyWhileEnabled) {
    Probe& p = probe();
    int ticks = 0;
    p.Clock.Tick = [&] { ++ticks; };
    p.Clock.setInterval(75);
    p.Clock.setEnabled(false);
    app.tick(p.Clock);
    p.Clock.setEnabled(true);
    app.tick(p.Clock);
    EXPECT_EQ(ticks, 1);
}

// Two pictures made from the same pixels are still unequal references, while a copied reference
// compares equal.
TEST(Picture, IdentityNotPixelsTellsPicturesApart) {
    Picture pixels(2, 2, rgb(1, 2, 3));
    PictureRef a = makePicture(pixels);
    PictureRef b = makePicture(pixels);
    PictureRef c = a;
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(a->pixels, b->pixels);
}

// The fake source gives 0.0, 0.999999 and then 1.0. rnd must stay below 1 even for the 1.0, and
// two randomize calls must pass different seeds.
TEST(RandomNumbers, RndStaysBelowOneWhateverTheSourceGives) {
    testing_support::FakeServices services;
    Application app(services);
    services.randoms = {0.0, 0.999999, 1.0};
    EXPECT_EQ(app.rnd(), 0.0);
    EXPECT_LT(app.rnd(), 1.0);
    EXPECT_LT(app.rnd(), 1.0);
    app.randomize();
    app.randomize();
    ASSERT_EQ(services.seeds.size(), 2u);
    EXPECT_NE(services.seeds[0], services.seeds[1]);
}
