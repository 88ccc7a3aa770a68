// The main window's toolbar: its buttons as designed, the sound switch and its stored
// setting, and what each command opens; the about window it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/highscore_support.h"

using namespace testing_support;

namespace {

// Tests of the main window's toolbar, run both on a game already started for one player named
// "Per" (Toolbar and ToolbarEnglish, one per edition) and on programs built by hand on
// FakeServices. The design test walks all 32 buttons against the KeyedButtons table, so any index
// absent from it must be a separator. The sound tests click the two sound buttons in a fixed
// sequence and check their pressed values, their tooltips and the setting written to the
// high-score window's Lyd field. The rest click NyttSpill, Liste and Om and check which windows
// show, that the about window closes on any click or key, and that a second Om reuses the open
// one.
class Toolbar : public StartedGame {
protected:
    Toolbar() { startAs("Per"); }
};

class ToolbarEnglish : public StartedGame {
protected:
    ToolbarEnglish() : StartedGame(texts::Edition::English) { startAs("Per"); }
};

// One non-separator button: its 1-based place among the 32, its key, its picture's index in the
// image list, and the tooltip it is designed with in each edition.
struct Keyed {
    int index;
    std::string key;
    int image;
    std::string norwegianTip, englishTip;
};

// Six entries whose images run 1 to 6, matching the image list's count checked below; the two
// sound buttons are designed with no tooltip in either edition.
const std::vector<Keyed> KeyedButtons{
    {3, "NyttSpill", 1, "Spill et nytt spill", "New game"},
    {5, "Avslutt", 2, "Vil du virkelig slutte nå?", "Quit now?"},
    {28, "Lydpå", 3, "", ""},
    {29, "Lydav", 4, "", ""},
    {31, "Liste", 5, "Liste over de beste", "Highscore"},
    {32, "Om", 6, "Om", "About"},
};

TEST(ToolbarDesign, ThirtyTwoButtonsWithSixKeyedOnesInBothEditions) {
    // Each edition gets its own FakeServices and Program, so neither edition's run sees the
    // other's state.
    for (auto edition : {texts::Edition::Norwegian, texts::Edition::English}) {
        FakeServices s;
        program::Program p(s, edition);
        p.run();
        p.click(p.Start().Command2);  // loads the main window
        platform::Toolbar& bar = p.VEXLO().toolbar();
        EXPECT_EQ(bar.left(), 0);
        EXPECT_EQ(bar.top(), 0);
        EXPECT_EQ(bar.width(), 5928);
        EXPECT_EQ(bar.height(), 396);
        ASSERT_EQ(bar.imageList, &p.VEXLO().ImageList1);
        EXPECT_EQ(bar.imageList->count(), 6);
        ASSERT_EQ(bar.buttonCount(), 32);
        for (int i = 1; i <= 32; ++i) {
            const platform::ToolbarButton& b = bar.button(i);
            // A lookup by index: for i = 1, 2 or 4 nothing is found, the button must be a
            // separator, and no further checks apply to it.
            auto k =
                std::find_if(KeyedButtons.begin(), KeyedButtons.end(), [i](const Keyed& x) { return x.index == i; });
            if (k == KeyedButtons.end()) {
                EXPECT_EQ(b.style(), platform::ToolbarButtonStyle::Separator) << i;
                continue;
            }
            EXPECT_EQ(b.style(), platform::ToolbarButtonStyle::Default) << i;
            EXPECT_EQ(b.key(), k->key);
            EXPECT_EQ(b.image(), k->image) << k->key;
            EXPECT_EQ(b.toolTipText(), edition == texts::Edition::English ? k->englishTip : k->norwegianTip) << k->key;
            // Every keyed button, the sound pair included, starts unpressed.
            EXPECT_EQ(b.value(), 0) << k->key;
        }
    }
}

TEST_F(Toolbar, TheSoundButtonsSwitchTheSoundAndTheStoredSetting) {
    struct Step {
        const char* key;
        int on, off;
        const char *onTip, *offTip, *stored;
    };
    // Off, on, on again, off. The repeated Lydpå shows that clicking the button already pressed
    // leaves the state as it is rather than toggling. The pressed button loses its tooltip while
    // the other offers the switch back, e.g. after Lydav, Lydpå reads "Slå på lyden" and Lydav
    // reads "".
    for (const Step& s :
         {Step{"Lydav", 0, 1, "Slå på lyden", "", "IkkeLyd"}, Step{"Lydpå", 1, 0, "", "Slå av lyden", "Lyd"},
          Step{"Lydpå", 1, 0, "", "Slå av lyden", "Lyd"}, Step{"Lydav", 0, 1, "Slå på lyden", "", "IkkeLyd"}}) {
        clickToolbar(s.key);
        EXPECT_EQ(toolbarButton("Lydpå").value(), s.on) << s.key;
        EXPECT_EQ(toolbarButton("Lydav").value(), s.off) << s.key;
        EXPECT_EQ(toolbarButton("Lydpå").toolTipText(), s.onTip) << s.key;
        EXPECT_EQ(toolbarButton("Lydav").toolTipText(), s.offTip) << s.key;
        // The setting lives in the high-score window's Lyd field, as "Lyd" or "IkkeLyd".
        EXPECT_EQ(hitListe().Lyd.text(), s.stored) << s.key;
    }
}

TEST_F(ToolbarEnglish, TheSoundButtonsTooltipsAreEnglish) {
    clickToolbar("Lydav");
    EXPECT_EQ(toolbarButton("Lydpå").toolTipText(), "Sound on");
    clickToolbar("Lydpå");
    EXPECT_EQ(toolbarButton("Lydav").toolTipText(), "Sound off");
}

// Both runs share one FakeServices, so whatever the first run stores is what the second one starts
// from: run 0 switches sound off and quits, and run 1 must find Lydav pressed and Lydpå not.
TEST(ToolbarSoundSetting, SoundOffIsStillOffAfterQuittingAndStartingAgain) {
    FakeServices s;
    for (int run = 0; run < 2; ++run) {
        program::Program p(s, texts::Edition::Norwegian);
        startGame(p, "Per");
        platform::Toolbar& bar = p.VEXLO().toolbar();
        if (run == 0) {
            p.toolbarClick(bar.button("Lydav"));
        } else {
            EXPECT_EQ(bar.button("Lydav").value(), 1);
            EXPECT_EQ(bar.button("Lydpå").value(), 0);
        }
        p.toolbarClick(bar.button("Avslutt"));
        EXPECT_TRUE(p.ended());
        // Quitting through the toolbar left no message behind in either run.
        EXPECT_TRUE(s.messages.empty());
    }
}

// Row 1 is given a score so the test can show the dialog leaves the sheet alone. One tick after
// the roll click leaves the roll clock running at the moment NyttSpill is clicked.
TEST_F(Toolbar, NyttSpillShowsTheDialogOverTheRunningGameAndTouchesNothingElse) {
    forms::VexloForm& v = vexlo();
    v.scoreBox(1).setText("3");
    services.queueDice({6, 5, 4, 3, 2, 1});
    program.click(v.rollButton());
    program.tick(v.rollClock());
    ASSERT_TRUE(v.rollClock().enabled());

    clickToolbar("NyttSpill");
    EXPECT_TRUE(start().visible());
    EXPECT_TRUE(v.visible());
    EXPECT_EQ(start().Spiller_A.text(), "Per");
    EXPECT_EQ(v.scoreBox(1).text(), "3");
    // The roll under way goes on and lands; only the dialog's OK starts anything new.
    EXPECT_TRUE(v.rollClock().enabled());
    // Up to 40 ticks, so a roll that never lands fails the next check instead of looping; the
    // queued faces 6 to 1 land with die 1 on six and die 6 on one.
    for (int n = 0; n < 40 && v.rollClock().enabled(); ++n) program.tick(v.rollClock());
    EXPECT_FALSE(v.rollClock().enabled());
    EXPECT_EQ(v.die(1).picture(), v.Pos6.picture());
    EXPECT_EQ(v.die(6).picture(), v.Pos1.picture());
    EXPECT_TRUE(v.rowButton(1).enabled());
}

// The second click comes while the window is already shown and must leave it shown.
TEST_F(Toolbar, ListeShowsTheHighScoreWindow) {
    clickToolbar("Liste");
    EXPECT_TRUE(hitListe().visible());
    clickToolbar("Liste");
    EXPECT_TRUE(hitListe().visible());
}

TEST_F(Toolbar, OmShowsTheAboutWindowWhichAnyClickOrTypedKeyCloses) {
    // One closer per way out: a click on the form, a click on each of its six controls, and the
    // keys Enter (13), Escape (27) and a plain letter.
    std::vector<std::function<void(forms::SplashForm&)>> closers{
        [&](forms::SplashForm& a) { program.clickForm(a); },
        [&](forms::SplashForm& a) { program.click(a.Frame1); },
        [&](forms::SplashForm& a) { program.click(a.imgLogo); },
        [&](forms::SplashForm& a) { program.click(a.lblCompanyProduct); },
        [&](forms::SplashForm& a) { program.click(a.lblProductName); },
        [&](forms::SplashForm& a) { program.click(a.lblPlatform); },
        [&](forms::SplashForm& a) { program.click(a.lblVersion); },
        [&](forms::SplashForm& a) { program.keyPress(a.Frame1, 13); },
        [&](forms::SplashForm& a) { program.keyPress(a.Frame1, 27); },
        [&](forms::SplashForm& a) { program.keyPress(a.Frame1, 'x'); },
    };
    // Each closer gets a freshly opened window. splashExists being false afterwards means the
    // window is gone, not merely hidden, so the next Om has to make a new one.
    for (std::size_t i = 0; i < closers.size(); ++i) {
        clickToolbar("Om");
        ASSERT_TRUE(program.splashExists());
        forms::SplashForm& about = program.frmSplash();
        EXPECT_TRUE(about.visible());
        EXPECT_EQ(about.lblVersion.caption(), "Version 4.0.99");
        EXPECT_EQ(about.lblProductName.caption(), "PLENTA VEXLO 4.0");
        closers[i](about);
        EXPECT_FALSE(program.splashExists()) << i;
    }
    // Ten openings and closings later, the game window is still up and the program has not ended.
    EXPECT_TRUE(vexlo().visible());
    EXPECT_FALSE(program.ended());
}

// The caption is changed only to mark this instance: a window made anew would come back with its
// designed caption, and a different address.
TEST_F(Toolbar, OmWhileTheAboutWindowIsOpenShowsTheSameWindowAgain) {
    clickToolbar("Om");
    forms::SplashForm* first = &program.frmSplash();
    first->lblVersion.setCaption("still the first");
    clickToolbar("Om");
    EXPECT_EQ(&program.frmSplash(), first);
    EXPECT_EQ(first->lblVersion.caption(), "still the first");
    // The game can be played meanwhile.
    clickToolbar("Liste");
    EXPECT_TRUE(hitListe().visible());
    EXPECT_TRUE(first->visible());
}

// The English edition shows the same product name, version and presenter line, at the same label
// width, as the Norwegian one.
TEST_F(ToolbarEnglish, TheAboutWindowShowsTheSameTitleAndVersion) {
    clickToolbar("Om");
    forms::SplashForm& about = program.frmSplash();
    EXPECT_EQ(about.lblVersion.caption(), "Version 4.0.99");
    EXPECT_EQ(about.lblProductName.caption(), "PLENTA VEXLO 4.0");
    EXPECT_EQ(about.lblCompanyProduct.caption(), "Kvarmo Telvik presents:");
    EXPECT_EQ(about.lblCompanyProduct.width(), 3465);
}

}  // namespace
