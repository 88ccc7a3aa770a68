// Start-up and shut-down: the main window's load in its order, every way the program
// ends and whether the lists were saved, the date messages and the run-time error message.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "game/shutdown.h"
#include "support/highscore_support.h"
#include "texts/program_texts.h"

using namespace testing_support;

namespace {

// Follows what a screen would show: windows created, shown, hidden, repainted at once.
class RecordingView : public platform::FormView {
public:
    RecordingView(platform::Form& form, std::vector<std::string>& log) : form_(form), log_(log) {
        log_.push_back(form.name() + " created");
    }
    void formChanged() override {
        if (form_.visible() == shown_) return;
        shown_ = form_.visible();
        log_.push_back(form_.name() + (shown_ ? " shown" : " hidden"));
    }
    void controlChanged(platform::Control& c) override {
        if (c.name() == "Text97") log_.push_back("Text97=" + static_cast<platform::TextBox&>(c).text());
        if (c.kind() == platform::ControlKind::SoundPlayer &&
            static_cast<platform::SoundPlayer&>(c).command() == "Close")
            log_.push_back(c.name() + " Close");
    }
    void refresh() override { log_.push_back(form_.name() + " refresh"); }

private:
    platform::Form& form_;
    std::vector<std::string>& log_;
    bool shown_ = false;
};

class Startup : public StartedGame {};

TEST_F(Startup, TheLoadShowsTheSplashReadsTheListsAppliesTheSoundAndClosesTheSplash) {
    services.dir.write("HITLISTE.DAT", recordLine({{field::sum(1), "250"},
                                                   {field::Lyd, "Lyd"},
                                                   {field::dagensSum(1), "120"},
                                                   {field::Datoen, "12.12.2026"}}));
    std::vector<std::string> log;
    program.viewFactory = [&](platform::Form& f) { return std::make_unique<RecordingView>(f, log); };
    startAs("Ola");

    std::vector<std::string> load(log.begin(), std::find(log.begin(), log.end(), "frmSplash hidden") + 1);
    EXPECT_EQ(load, (std::vector<std::string>{"Start created", "Start shown", "VEXLO created", "frmSplash created",
                                              "frmSplash shown", "frmSplash refresh", "Text97=3", "HitListe created",
                                              "frmSplash hidden"}));
    EXPECT_FALSE(program.splashExists());
    EXPECT_TRUE(vexlo().visible());
    EXPECT_FALSE(hitListe().visible());
    EXPECT_EQ(hitListe().Sum1.text(), "250");

    // The sound setting came after the read: the stored "Lyd" is on the toolbar, and the
    // read's write of row 1 was not applauded.
    EXPECT_EQ(toolbarButton("Lydpå").value(), 1);
    EXPECT_TRUE(services.recorder.played().empty());

    std::vector<std::string> opened;
    for (const auto& e : services.recorder.events)
        if (e.command == "open") opened.push_back(e.file);
    EXPECT_EQ(opened, (std::vector<std::string>{"Pop.WAV", "Terning.WAV", "Applaus.WAV"}));
    for (platform::SoundPlayer* p : {&hitListe().MMControl1, &hitListe().MMControl2, &hitListe().MMControl3}) {
        EXPECT_EQ(p->deviceType, "WaveAudio");
        EXPECT_EQ(p->command(), "Open");
        EXPECT_TRUE(p->isOpen());
    }
}

// The main window loads once per run: an OK refused for its names has loaded it already,
// and the next OK must neither read the file again nor show the splash again.
TEST_F(Startup, AnOkRefusedForItsNamesLoadsTheMainWindowAndTheNextOkDoesNotLoadItAgain) {
    services.dir.write("HITLISTE.DAT", recordLine({{field::sum(1), "250"}, {field::Datoen, "12.12.2026"}}));
    std::vector<std::string> log;
    program.viewFactory = [&](platform::Form& f) { return std::make_unique<RecordingView>(f, log); };
    startAs("");
    ASSERT_EQ(services.messages.size(), 1u) << "the name check";
    EXPECT_TRUE(program.vexloExists());
    EXPECT_FALSE(vexlo().visible());
    EXPECT_TRUE(start().visible());
    EXPECT_EQ(vexlo().Spiller.text(), "");
    EXPECT_EQ(vexlo().Text97.text(), "3");
    EXPECT_FALSE(program.splashExists());

    services.dir.write("HITLISTE.DAT", recordLine({{field::sum(1), "999"}, {field::Datoen, "12.12.2026"}}));
    program.typeText(start().Spiller_A, "Ola");
    program.click(start().Command1);
    EXPECT_TRUE(vexlo().visible());
    EXPECT_EQ(vexlo().Spiller.text(), "Ola");
    EXPECT_EQ(hitListe().Sum1.text(), "250");
    EXPECT_EQ(std::count(log.begin(), log.end(), "frmSplash created"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "HitListe created"), 1);
}

TEST_F(Startup, TheStoredSoundSettingPicksTheToolbarsPressedButton) {
    struct Case {
        std::string stored;
        int on, off;
        std::string onTip, offTip;
    };
    for (const Case& c : {Case{"Lyd", 1, 0, "", "Slå av lyden"}, Case{"IkkeLyd", 0, 1, "Slå på lyden", ""},
                          Case{"", 0, 0, "", ""}, Case{"lyd", 0, 0, "", ""}, Case{"Lyd ", 0, 0, "", ""}}) {
        FakeServices s;
        s.dir.write("HITLISTE.DAT", recordLine({{field::Lyd, c.stored}}));
        program::Program p(s, texts::Edition::Norwegian);
        startGame(p, "Ola");
        auto& bar = p.VEXLO().Toolbar1;
        EXPECT_EQ(bar.button("Lydpå").value(), c.on) << c.stored;
        EXPECT_EQ(bar.button("Lydav").value(), c.off) << c.stored;
        EXPECT_EQ(bar.button("Lydpå").toolTipText(), c.onTip) << c.stored;
        EXPECT_EQ(bar.button("Lydav").toolTipText(), c.offTip) << c.stored;
        // An undecided setting is kept as it was until a sound button is clicked.
        EXPECT_EQ(p.HitListe().Lyd.text(), c.stored);
    }
}

// Every way out. A new player has no high-score file, so whether the run saved its lists
// is whether the file exists afterwards.
TEST(ProgramEnds, EachWayOutSavesTheListsOnceAGameWasShown) {
    using Step = std::function<void(program::Program&)>;
    auto launch = [](program::Program& p) { p.run(); };
    auto okAs = [](const std::string& name) {
        return [name](program::Program& p) {
            p.typeText(p.Start().Spiller_A, name);
            p.click(p.Start().Command1);
        };
    };
    auto toolbar = [](const std::string& key) {
        return [key](program::Program& p) { p.toolbarClick(p.VEXLO().Toolbar1.button(key)); };
    };
    auto closeStart = [](program::Program& p) { p.closeBox(p.Start()); };
    auto cancel = [](program::Program& p) { p.click(p.Start().Command2); };
    struct Case {
        const char* way;
        std::vector<Step> steps;
        bool ended, saved;
        std::vector<std::string> closedPlayers;
    };
    // The main window's unload unloads the lists' window, whose unload closes the pop player
    // only.
    const std::vector<std::string> pop{"MMControl3 Close"}, none;
    const std::vector<Case> cases{
        {"Avslutt", {launch, okAs("Ola"), toolbar("Avslutt")}, true, true, pop},
        {"the main window's close box",
         {launch, okAs("Ola"), [](program::Program& p) { p.closeBox(p.VEXLO()); }},
         true,
         true,
         pop},
        {"the dialog's close box over the game",
         {launch, okAs("Ola"), toolbar("NyttSpill"), closeStart},
         true,
         true,
         pop},
        // Before the first game the lists hold nothing of the run: leaving writes nothing.
        {"the dialog's close box after a failed name check", {launch, okAs(""), closeStart}, true, false, pop},
        {"the dialog's close box before the first OK", {launch, closeStart}, true, false, none},
        {"Avbryt before the first OK", {launch, cancel}, true, false, none},
        {"Avbryt after a failed name check", {launch, okAs(""), cancel}, true, false, none},
        // After a game the run's lists are kept, whichever way the player leaves.
        {"the dialog's close box after a game and a failed name check",
         {launch, okAs("Ola"), toolbar("NyttSpill"), okAs(""), closeStart},
         true,
         true,
         pop},
        {"Avbryt after a game and a failed name check",
         {launch, okAs("Ola"), toolbar("NyttSpill"), okAs(""), cancel},
         true,
         true,
         none},
        {"Avbryt over the game", {launch, okAs("Ola"), toolbar("NyttSpill"), cancel}, false, false, none},
        {"Avslutt with the list and the about window open",
         {launch, okAs("Ola"), toolbar("Liste"), toolbar("Om"), toolbar("Avslutt")},
         true,
         true,
         pop},
    };
    for (const Case& c : cases) {
        FakeServices s;
        program::Program p(s, texts::Edition::Norwegian);
        std::vector<std::string> log;
        p.viewFactory = [&](platform::Form& f) { return std::make_unique<RecordingView>(f, log); };
        for (const Step& step : c.steps) step(p);
        EXPECT_EQ(p.ended(), c.ended) << c.way;
        EXPECT_EQ(s.dir.exists("HITLISTE.DAT"), c.saved) << c.way;
        std::vector<std::string> closed;
        for (const auto& e : log)
            if (e.ends_with(" Close")) closed.push_back(e);
        EXPECT_EQ(closed, c.closedPlayers) << c.way;
        if (c.saved) {
            EXPECT_EQ(fieldsOf(s.dir.read("HITLISTE.DAT")).size(), 52u) << c.way;
        }
        // Only the name check may have spoken: nothing failed on the way.
        for (const auto& m : s.messages) EXPECT_NE(m.icon, platform::MsgIcon::Critical) << c.way << ": " << m.text;
    }
}

// The first start's "Avbryt" reads the lists and ends: the folder holds exactly what it
// held, whether the list date was empty (the load fills in today's) or yesterday's (the
// new-day check empties today's list).
TEST(FirstStartCancelled, LeavesTheFolderAsItWas) {
    auto filesIn = [](const std::filesystem::path& dir) {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    };
    const std::optional<std::string> stored[] = {
        std::nullopt,
        recordLine({{field::navn(1), "Eva"}, {field::sum(1), "250"}, {field::Datoen, ""}}),
        recordLine({{field::dagensNavn(1), "Eva"}, {field::dagensSum(1), "250"}, {field::Datoen, "11.12.2026"}}),
    };
    for (const auto& file : stored)
        for (bool nameRefusedFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (file ? *file : "no file") << (nameRefusedFirst ? ", a name refused" : ""));
            FakeServices s;
            if (file) s.dir.write("HITLISTE.DAT", *file);
            const auto before = filesIn(s.dir.path());
            program::Program p(s, texts::Edition::Norwegian);
            p.run();
            if (nameRefusedFirst) p.click(p.Start().Command1);
            p.click(p.Start().Command2);
            EXPECT_TRUE(p.ended());
            EXPECT_TRUE(p.hitListeExists()) << "the lists were read";
            EXPECT_EQ(filesIn(s.dir.path()), before);
        }
}

TEST_F(Startup, TheDialogsCloseBoxBeforeTheFirstOkNeitherReadsNorCreatesAnything) {
    launch();
    program.closeBox(start());
    EXPECT_TRUE(program.ended());
    EXPECT_FALSE(program.vexloExists());
    EXPECT_FALSE(program.hitListeExists());
}

struct DateCase {
    const char* name;
    texts::Edition edition;
    std::string listDate;
    bool ownDateUnreadable;  // the stored date is today's own text
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class UnreadableDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(UnreadableDate, StopsTheGameWithTheRightMessageAndSavesNothing) {
    const DateCase& c = GetParam();
    FakeServices s;
    program::Program p(s, c.edition);
    startGame(p, "Ola");
    p.HitListe().Datoen.setText(c.listDate);
    p.dispatch([&] { game::stopOverDates(p.VEXLO()); });

    const auto& t = texts::programTexts(c.edition);
    ASSERT_EQ(s.messages.size(), 1u);
    const auto& m = s.messages[0];
    std::string expected = c.ownDateUnreadable
                               ? std::string(t.noSeparatorHead) + " " + t.noSeparatorWhy + " " + t.noSeparatorTail
                               : std::string(t.formatChanged);
    EXPECT_EQ(m.text, expected);
    EXPECT_EQ(m.title, c.edition == texts::Edition::English ? "THE GAME CAN NOT RUN!" : "SPILLET KAN IKKE KJØRES!");
    EXPECT_EQ(m.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, platform::MsgButtons::OK);
    EXPECT_TRUE(p.ended());
    // No unload ran and nothing was saved.
    EXPECT_TRUE(p.hitListeExists());
    EXPECT_FALSE(s.dir.exists("HITLISTE.DAT"));
}

INSTANTIATE_TEST_SUITE_P(Editions, UnreadableDate,
                         ::testing::Values(DateCase{"NorwegianOwnDate", texts::Edition::Norwegian, "12.12.2026", true},
                                           DateCase{"NorwegianOtherFormat", texts::Edition::Norwegian, "12/11/2026",
                                                    false},
                                           DateCase{"EnglishOwnDate", texts::Edition::English, "12.12.2026", true},
                                           DateCase{"EnglishEmpty", texts::Edition::English, "", false}),
                         [](const ::testing::TestParamInfo<DateCase>& c) { return std::string(c.param.name); });

// A file that is there but cannot be read is no date problem: the platform's own message
// tells of it in the edition's language, the game stops, and the file is left alone.
TEST(RuntimeErrors, AnUnreadableListFileStopsWithThePlatformsMessageInTheEditionsLanguage) {
    struct Case {
        texts::Edition edition;
        std::string words, number;
    };
    for (const Case& c : {Case{texts::Edition::Norwegian, "Spillet fikk ikke tilgang til en fil.", "(feil 75)"},
                          Case{texts::Edition::English, "The game could not get at a file.", "(error 75)"}}) {
        FakeServices s;
        std::filesystem::create_directory(s.dir.path() / "HitListe.dat");
        program::Program p(s, c.edition);
        startGame(p, "Ola");
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_NE(s.messages[0].text.find(c.words + " " + c.number), std::string::npos) << s.messages[0].text;
        EXPECT_EQ(s.messages[0].title, "PLENTA VEXLO 4.0");
        EXPECT_TRUE(p.ended());
        EXPECT_FALSE(p.VEXLO().visible());
        EXPECT_TRUE(std::filesystem::is_directory(s.dir.path() / "HitListe.dat"));
    }
}

}  // namespace
