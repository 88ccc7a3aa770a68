// The high-score window: "Lukk", "Nullstill" and its two questions, the close box, the
// clock, and the row markers with the applause of row 1.
#include <gtest/gtest.h>

#include "support/highscore_support.h"

using namespace testing_support;

namespace {

// Before the game starts, this fixture writes HITLISTE.DAT with two all-time rows (Eva 380, Ola
// 300), one row of today's list (Ola 300), the sound field set to "Lyd" and the date 12.12.2026.
// It then starts as "Per", so every test begins with the window already holding these lists.
class HitListe : public StartedGame {
protected:
    HitListe() {
        services.dir.write("HITLISTE.DAT", recordLine({{field::tid(1), "01.12.2026"},
                                                       {field::navn(1), "Eva"},
                                                       {field::sum(1), "380"},
                                                       {field::navn(2), "Ola"},
                                                       {field::sum(2), "300"},
                                                       {field::Lyd, "Lyd"},
                                                       {field::dagensNavn(1), "Ola"},
                                                       {field::dagensSum(1), "300"},
                                                       {field::Datoen, "12.12.2026"}}));
        startAs("Per");
    }
    // Label2 to Label11 sit beside all-time rows 1 to 10 (Sum1 goes with Label2, Sum3 with Label4,
    // Sum5 with Label6). Today's list runs the other way: DagensSum1 goes with Label21 and
    // DagensSum10 with Label12.
    std::vector<platform::Label*> markers() {
        forms::HitListeForm& h = hitListe();
        return {&h.Label2,  &h.Label3,  &h.Label4,  &h.Label5,  &h.Label6,  &h.Label7,  &h.Label8,
                &h.Label9,  &h.Label10, &h.Label11, &h.Label12, &h.Label13, &h.Label14, &h.Label15,
                &h.Label16, &h.Label17, &h.Label18, &h.Label19, &h.Label20, &h.Label21};
    }
    // Names come back in the order of markers(), not the order they appeared, so an expected
    // vector must list all-time labels before today's, e.g. {"Label6", "Label21"}.
    std::vector<std::string> shownMarkers() {
        std::vector<std::string> shown;
        for (auto* m : markers())
            if (m->visible()) shown.push_back(m->name());
        return shown;
    }
    void showList() { clickToolbar("Liste"); }
    // Only plays of "Applaus.WAV" are kept, so a test can count applause while other sounds play
    // too.
    std::vector<std::string> applause() {
        std::vector<std::string> played;
        for (const auto& f : services.recorder.played())
            if (f == "Applaus.WAV") played.push_back(f);
        return played;
    }
};

// A grand total of 300 typed into Sum3 shows Label4. "Lukk" (Command1) must then hide that marker
// and the window, keep the form alive, write the lists to the file and show no message.
TEST_F(HitListe, LukkSavesHidesTheMarkersAndTheWindowAndKeepsItLoaded) {
    showList();
    vexlo().Text23.setText("300");
    hitListe().Sum3.setText("300");
    ASSERT_EQ(shownMarkers(), std::vector<std::string>{"Label4"});
    program.click(hitListe().Command1);
    EXPECT_TRUE(shownMarkers().empty());
    EXPECT_FALSE(hitListe().visible());
    EXPECT_TRUE(program.hitListeExists());
    // Field numbers are 1-based positions in the record line, hence the minus one when indexing
    // fieldsOf().
    EXPECT_EQ(fieldsOf(file())[std::size_t(field::sum(3) - 1)], "300");
    EXPECT_TRUE(services.messages.empty());
}

// The lists live only in this window: its close box saves and hides, as "Lukk" does.
TEST_F(HitListe, TheCloseBoxActsAsLukk) {
    showList();
    hitListe().Navn3.setText("Kari");
    // The close box must not end the program or unload the form: Navn1 still reads "Eva"
    // afterwards, and the new name in row 3 reaches the file just as with "Lukk".
    program.closeBox(hitListe());
    EXPECT_TRUE(program.hitListeExists());
    EXPECT_FALSE(hitListe().visible());
    EXPECT_EQ(hitListe().Navn1.text(), "Eva");
    EXPECT_EQ(fieldsOf(file())[std::size_t(field::navn(3) - 1)], "Kari");
    EXPECT_FALSE(program.ended());
    // Showing the list again brings back the same, still loaded form.
    showList();
    EXPECT_TRUE(hitListe().visible());
}

// The window's own texts and both questions of "Nullstill", in each edition.
TEST(HitListeTexts, TheWindowAndTheResetQuestionsSpeakTheEditionsLanguage) {
    // Per edition: the expected window caption, the two list headings, the two button captions,
    // then the question, the warning and the title both message boxes share.
    struct Case {
        texts::Edition edition;
        const char *caption, *today, *allTime, *close, *reset, *question, *warning, *title;
    };
    const Case cases[] = {
        {texts::Edition::Norwegian, "Liste over de beste", "Dagens beste:", "Tidenes beste:", "Lukk", "Nullstill",
         "Er du helt sikker på at du vil slette lista?"
         "  Det kan være at noen har strevet lenge for å oppnå disse poengsummene!",
         "Nå er det ingen veg tilbake!", "Sletting av lista"},
        {texts::Edition::English, "Highscore", "Todays best:", "Alltime best:", "Close", "Reset",
         "Are you sure that you want to delete the list?  Someone may have worked a long time to get these sums!",
         "No you have no choice!", "Delete the list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each edition gets fresh services and its own program, so the messages of one case cannot
        // leak into the next.
        FakeServices s;
        program::Program p(s, c.edition);
        startGame(p, "Per");
        p.toolbarClick(p.VEXLO().Toolbar1.button("Liste"));
        forms::HitListeForm& h = p.HitListe();
        EXPECT_EQ(h.caption(), c.caption);
        EXPECT_EQ(h.Label22.caption(), c.today);
        EXPECT_EQ(h.Label1.caption(), c.allTime);
        EXPECT_EQ(h.Command1.caption(), c.close);
        EXPECT_EQ(h.Command2.caption(), c.reset);

        // The answers are used in order: Yes to the question, then OK to the warning. A Yes is
        // what brings up the second message.
        s.answers = {platform::MsgResult::Yes, platform::MsgResult::OK};
        p.click(h.Command2);
        // ASSERT stops the case before messages[1] is read when fewer than two messages were
        // shown.
        ASSERT_EQ(s.messages.size(), 2u);
        EXPECT_EQ(s.messages[0].text, c.question);
        EXPECT_EQ(s.messages[0].title, c.title);
        EXPECT_EQ(s.messages[1].text, c.warning);
        EXPECT_EQ(s.messages[1].title, c.title);
    }
}

// Answering No must end things after the first box. That box is Yes/No with a question icon and
// default button 2, and both lists keep their rows with no applause.
TEST_F(HitListe, NullstillAnsweredNoChangesNothing) {
    showList();
    services.answers = {platform::MsgResult::No};
    program.click(hitListe().Command2);
    ASSERT_EQ(services.messages.size(), 1u);
    const auto& q = services.messages[0];
    EXPECT_EQ(q.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(q.icon, platform::MsgIcon::Question);
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(hitListe().Navn1.text(), "Eva");
    EXPECT_EQ(hitListe().DagensSum1.text(), "300");
    EXPECT_TRUE(applause().empty());
}

TEST_F(HitListe, NullstillAnsweredYesEmptiesBothListsAndHidesTheMarkers) {
    showList();
    vexlo().Text23.setText("300");
    hitListe().Sum3.setText("300");
    // The date is changed here so the test can check the reset puts 12.12.2026 back in the box.
    hitListe().Datoen.setText("11.12.2026");
    // This snapshot is compared after the reset to show the file is untouched.
    const std::string before = file();

    services.answers = {platform::MsgResult::Yes, platform::MsgResult::OK};
    program.click(hitListe().Command2);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].buttons, platform::MsgButtons::OK);
    EXPECT_EQ(services.messages[1].icon, platform::MsgIcon::Exclamation);

    forms::HitListeForm& h = hitListe();
    // All ten rows of the five columns (names, times, sums, today's names, today's sums) must be
    // empty.
    for (int r = 0; r < 10; ++r)
        for (auto* b : {h.navn()[r], h.tid()[r], h.sum()[r], h.dagensNavn()[r], h.dagensSum()[r]})
            EXPECT_EQ(b->text(), "") << b->name();
    EXPECT_EQ(h.Datoen.text(), "12.12.2026");
    EXPECT_EQ(h.Lyd.text(), "Lyd");
    // Row 1 of each list held a score and the sound is on: applause, all-time first.
    EXPECT_EQ(applause().size(), 2u);
    // The markers go, but keep their arrows for the next entry.
    EXPECT_TRUE(shownMarkers().empty());
    for (auto* m : markers()) EXPECT_EQ(m->caption(), "<-") << m->name();
    EXPECT_EQ(file(), before);  // saved only at the next "Lukk"

    // The grand total of 300 is still in Text23, so a score entered in row 1 brings back Label2:
    // markers keep working after a reset.
    h.Sum1.setText("300");
    EXPECT_EQ(shownMarkers(), std::vector<std::string>{"Label2"});
}

// A score box's marker shows only for the row the finished total has just entered.
TEST_F(HitListe, AMarkerShowsBesideTheRowThatTakesTheGrandTotalWhileTheWindowIsShown) {
    // A case gives the grand total in Text23 and whether the list is shown. It also names the one
    // score box to write, the text written into it, and the markers expected to show.
    struct Case {
        const char* what;
        bool listShown;
        std::string total;
        platform::TextBox* box;
        std::string text;
        std::vector<std::string> shown;
    };
    forms::HitListeForm& h = hitListe();
    const std::vector<Case> cases{
        {"all-time row 4", true, "310", &h.Sum4, "310", {"Label5"}},
        {"today's row 1", true, "310", &h.DagensSum1, "310", {"Label21"}},
        {"today's row 10", true, "310", &h.DagensSum10, "310", {"Label12"}},
        {"the window hidden", false, "310", &h.Sum4, "310", {}},
        {"no grand total", true, "", &h.Sum4, "", {}},
        {"another text", true, "310", &h.Sum4, "300", {}},
        {"the same number written otherwise", true, "310", &h.Sum4, "0310", {}},
    };
    for (const Case& c : cases) {
        // Starting each case from "Lukk" clears the window and markers the previous case left
        // behind.
        program.click(h.Command1);  // hides the window and every marker
        if (c.listShown) showList();
        vexlo().Text23.setText(c.total);
        // Writing "x" into the three boxes first means the case's own setText is a real change,
        // and any marker from an earlier write is gone.
        h.Sum4.setText("x");
        h.DagensSum1.setText("x");
        h.DagensSum10.setText("x");
        c.box->setText(c.text);
        EXPECT_EQ(shownMarkers(), c.shown) << c.what;
    }
}

// Writing 310 into Sum2 and then Sum5 moves the all-time marker from Label3 to Label6. Today's
// Label21, set in between, stays: each list keeps at most one marker.
TEST_F(HitListe, AMarkerMovesOnlyWithinItsOwnList) {
    showList();
    vexlo().Text23.setText("310");
    hitListe().Sum2.setText("310");
    hitListe().DagensSum1.setText("310");
    hitListe().Sum5.setText("310");
    EXPECT_EQ(shownMarkers(), (std::vector<std::string>{"Label6", "Label21"}));
}

TEST_F(HitListe, ANewTextInRowOneIsApplaudedWhileTheSoundIsOn) {
    EXPECT_TRUE(applause().empty());  // the read at start-up came before the sound was on
    // Changes in row 2 of either list never applaud.
    hitListe().Sum2.setText("1");
    hitListe().DagensSum2.setText("1");
    EXPECT_TRUE(applause().empty());
    // Emptying row 1 counts as a new text, so this line and the next give two plays.
    hitListe().Sum1.setText("");  // emptied too
    hitListe().DagensSum1.setText("390");
    EXPECT_EQ(applause().size(), 2u);
    // "Lydav" turns the sound off, after which a new row-1 text stays silent.
    clickToolbar("Lydav");
    hitListe().Sum1.setText("400");
    EXPECT_EQ(applause().size(), 2u);
}

// The window is never shown here, yet the timer runs at 1000 ms and writes the time on each tick.
// Until the first tick the box keeps its design-time text "Klokke"; the fake clock reads 14:30:00
// and then 14:30:01.
TEST_F(HitListe, TheClockShowsTheTimeFromItsFirstTickWhetherShownOrNot) {
    forms::HitListeForm& h = hitListe();
    EXPECT_EQ(h.Klokke.text(), "Klokke");
    EXPECT_EQ(h.Timer1.interval(), 1000);
    EXPECT_TRUE(h.Timer1.enabled());
    program.tick(h.Timer1);
    EXPECT_EQ(h.Klokke.text(), "14:30:00");
    services.clock.second = 1;
    program.tick(h.Timer1);
    EXPECT_EQ(h.Klokke.text(), "14:30:01");
}

}  // namespace
