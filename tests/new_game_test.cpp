// A new game from the setup dialog: the name check, the layout for the player count and
// the reset of the sheet.
#include <gtest/gtest.h>

#include "support/setup_fixture.h"

using testing_support::SetupFixture;

namespace {

// The expected outcome of a name check. Each outcome other than Pass picks one of the three texts
// in Messages.
enum class Check { Pass, MissingNames, MissingFirstName, Duplicate };

struct NameCase {
    std::vector<std::string> names;  // one per player of the chosen count
    Check result;
};

// Which message comes first, exact and case-sensitive comparison, blanks count.
const NameCase NameCases[] = {
    {{""}, Check::MissingFirstName},
    {{"   "}, Check::Pass},
    {{"", ""}, Check::MissingNames},
    {{"Ola", ""}, Check::MissingNames},
    {{"", "Kari"}, Check::MissingFirstName},
    {{"Ola", "Ola"}, Check::Duplicate},
    {{"Ola", "ola"}, Check::Pass},
    {{"Ola", "Ola "}, Check::Pass},
    {{"Ola", "Kari", "Ola"}, Check::Duplicate},
    {{"Ola", "Kari", "Kari"}, Check::Duplicate},
    {{"Ola", "", "Per"}, Check::MissingNames},
    {{"Ola", "Kari", "Per"}, Check::Pass},
    {{"Ola", "Kari", "Per", "Ola"}, Check::Duplicate},
    {{"Ola", "Kari", "Per", "Per"}, Check::Duplicate},
    {{"Ola", "Kari", "Per", "Pål"}, Check::Pass},
};

// One edition's three check messages, given in the order the tests initialise them.
struct Messages {
    const char* missingNames;
    const char* missingFirstName;
    const char* duplicate;
};

class NewGame : public SetupFixture {
protected:
    // The fixture defaults to Norwegian; NewGameEnglish passes English instead.
    explicit NewGame(texts::Edition edition = texts::Edition::Norwegian) : SetupFixture(edition) {}

    // Runs every case of the table, one new game after the other.
    void expectNameChecks(const Messages& texts) {
        // All cases run on one program. Clearing the messages and showing the dialog again makes
        // each case start from the setup dialog, whatever the last one left.
        for (const NameCase& c : NameCases) {
            std::string names;
            // A trace such as "[Ola][]" or "[   ]" makes empty and blank names visible in a
            // failure report.
            for (const auto& n : c.names) names += "[" + n + "]";
            SCOPED_TRACE(names);
            services.messages.clear();
            start().show();
            newGame(c.names);
            forms::VexloForm& v = vexlo();
            // A passing check shows the main window, hides the dialog and takes over the number of
            // names as the game's player count.
            if (c.result == Check::Pass) {
                EXPECT_TRUE(services.messages.empty());
                EXPECT_TRUE(v.visible());
                EXPECT_FALSE(start().visible());
                EXPECT_EQ(v.GamePlayerCount, int(c.names.size()));
                continue;
            }
            ASSERT_EQ(services.messages.size(), 1u);
            const platform::MessageBoxRequest& m = services.messages[0];
            const char* expected = c.result == Check::MissingNames       ? texts.missingNames
                                   : c.result == Check::MissingFirstName ? texts.missingFirstName
                                                                         : texts.duplicate;
            EXPECT_EQ(m.text, expected);
            // Both editions use this same title, with an OK button and no icon.
            EXPECT_EQ(m.title, "PLENTA VEXLO 4.0");
            EXPECT_EQ(m.buttons, platform::MsgButtons::OK);
            EXPECT_EQ(m.icon, platform::MsgIcon::None);
            EXPECT_FALSE(v.visible());
            EXPECT_TRUE(start().visible());
            // Whatever the failing name was, focus goes back to Spiller_A, the first name box.
            EXPECT_EQ(start().activeControl(), &start().Spiller_A);
        }
    }

    // Returns the tops of the four name boxes, then the four total boxes (Text24, Text25, Text26,
    // Text28), in the order used by Case::tops.
    std::vector<int> participantTops() {
        forms::VexloForm& v = vexlo();
        return {v.SpillerA.top(), v.SpillerB.top(), v.SpillerC.top(), v.SpillerD.top(),
                v.Text24.top(),   v.Text25.top(),   v.Text26.top(),   v.Text28.top()};
    }
    // Returns the visibility of the same eight controls, in the same order.
    std::vector<bool> participantsShown() {
        forms::VexloForm& v = vexlo();
        return {v.SpillerA.visible(), v.SpillerB.visible(), v.SpillerC.visible(), v.SpillerD.visible(),
                v.Text24.visible(),   v.Text25.visible(),   v.Text26.visible(),   v.Text28.visible()};
    }
};

class NewGameEnglish : public NewGame {
protected:
    NewGameEnglish() : NewGame(texts::Edition::English) {}
};

TEST_F(NewGame, TheNameCheckShowsAtMostOneMessageAndKeepsTheMainWindowHiddenOnFailure) {
    expectNameChecks(
        {"Du har ikke skrevet navnet på alle spillerne!", "Du har ikke skrevet navnet ditt!",
         "Dere har vel forskjellige navn? Dette programmet klarer ikke å skjelne dere ifra hverandre hvis dere ikke "
         "skriver inn forskjellige navn!"});
}

TEST_F(NewGameEnglish, TheNameCheckSpeaksEnglish) {
    expectNameChecks(
        {"You must write the name of all the players!", "You did not write your name!",
         "I am sure you have different names? This program is not able to se who is who unless you write different "
         "names!"});
}

// A single-player first game: client area 5928 by 6924, three rolls in hand with the meter at 20,
// and the one-player greeting. Every row button is visible but disabled, and undo is visible but
// disabled.
TEST_F(NewGame, TheFirstGameShowsTheMainWindowWithPlayerOneOnTurn) {
    newGame({"Ola"});
    forms::VexloForm& v = vexlo();
    EXPECT_TRUE(v.visible());
    EXPECT_FALSE(start().visible());
    EXPECT_EQ(v.clientWidth(), 5928);
    EXPECT_EQ(v.clientHeight(), 6924);
    EXPECT_EQ(v.playerOnTurn().text(), "Ola");
    EXPECT_EQ(v.rollsInHand().text(), "3");
    EXPECT_EQ(v.rollsMeter().value(), 20);
    EXPECT_EQ(v.greeting().caption(), "Tvi, tvi og lykke til");
    EXPECT_TRUE(v.turnPanel().visible());
    EXPECT_FALSE(v.handOverButton().visible());
    EXPECT_TRUE(v.rollButton().enabled());
    EXPECT_TRUE(v.undoButton().visible());
    EXPECT_FALSE(v.undoButton().enabled());
    for (platform::CommandButton* b : v.rowButtons()) {
        EXPECT_TRUE(b->visible()) << b->name();
        EXPECT_FALSE(b->enabled()) << b->name();
    }
}

// Tops of the greeting, the player on turn, and the participants (names, then totals).
TEST_F(NewGame, TheParticipantsAreLaidOutForThePlayerCount) {
    // Rows are 270 apart. Four players start at 5545. Three start one row lower at 5815, while the
    // unused D row sits on C's row at 6355. Two players start at 6085. The greeting and
    // player-on-turn tops are 5625/5955 for one player and 1905/2235 for several.
    struct Case {
        std::vector<std::string> names;
        int greetingTop, playerTop;
        const char* greeting;
        std::vector<int> tops;
        std::vector<bool> shown;
    };
    // clang-format off
    const Case cases[] = {
        {{"Ola"}, 5625, 5955, "Tvi, tvi og lykke til",
         {5550, 5820, 6090, 6360, 5550, 5820, 6090, 6360}, std::vector<bool>(8, false)},
        {{"Ola", "Kari", "Per", "Pål"}, 1905, 2235, "Nå er det din tur",
         {5545, 5815, 6085, 6355, 5545, 5815, 6085, 6355}, std::vector<bool>(8, true)},
        {{"Ola", "Kari", "Per"}, 1905, 2235, "Nå er det din tur",
         {5815, 6085, 6355, 6355, 5815, 6085, 6355, 6355}, {true, true, true, false, true, true, true, false}},
        {{"Ola", "Kari"}, 1905, 2235, "Nå er det din tur",
         {6085, 6355, 6355, 6355, 6085, 6355, 6355, 6355}, {true, true, false, false, true, true, false, false}},
        // One player moves no participant: the rows stay where the last game put them.
        {{"Ola"}, 5625, 5955, "Tvi, tvi og lykke til",
         {6085, 6355, 6355, 6355, 6085, 6355, 6355, 6355}, std::vector<bool>(8, false)},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Cases run in order on one program; the last case depends on the two-player layout left
        // by the case before it.
        SCOPED_TRACE(c.names.size());
        start().show();
        newGame(c.names);
        forms::VexloForm& v = vexlo();
        ASSERT_TRUE(v.visible());
        EXPECT_EQ(v.greeting().top(), c.greetingTop);
        EXPECT_EQ(v.playerOnTurn().top(), c.playerTop);
        EXPECT_EQ(v.greeting().caption(), c.greeting);
        EXPECT_EQ(participantTops(), c.tops);
        EXPECT_EQ(participantsShown(), c.shown);
        EXPECT_EQ(v.SpillerA.text(), "Ola");
        // After a two-player game, a one-player game must empty SpillerB.
        EXPECT_EQ(v.SpillerB.text(), c.names.size() > 1 ? "Kari" : "");
    }
}

// English has its own greeting for several players and for one player.
TEST_F(NewGameEnglish, SeveralPlayersAreGreetedInEnglish) {
    newGame({"Ola", "Kari"});
    EXPECT_EQ(vexlo().greeting().caption(), "Now it's your turn");
    start().show();
    newGame({"Ola"});
    EXPECT_EQ(vexlo().greeting().caption(), "Good luck to you");
}

// A sheet in the middle of a game, as far as the reset is concerned.
void playSome(forms::VexloForm& v) {
    // This puts something the reset must undo into each kind of state: score boxes, totals, rolls
    // in hand, a participant total, button states, fonts and the turn panel.
    v.scoreBox(1).setText("3");
    v.scoreBox(4).setText("12");
    v.scoreBox(7).setText("8");
    v.scoreBox(20).setText("0");
    v.runningTotal().setText("23");
    v.bonusPace().setText("-5");
    v.rollsInHand().setText("7");
    v.Text24.setText("40");
    v.rollButton().setEnabled(false);
    v.handOverButton().setVisible(true);
    v.rowButton(3).setVisible(false);
    v.rowButton(7).setFontItalic(true);
    v.rowButton(7).setFontUnderline(true);
    v.rowButton(12).setEnabled(true);
    v.turnPanel().setVisible(false);
    // Every parked sheet is filled with "9", in all of its fields and its three extra values.
    for (forms::ParkedSheet& sheet : v.ParkedSheets) {
        sheet.sheet.fill("9");
        sheet.runningTotal = sheet.rollsInHand = sheet.bonusPace = "9";
    }
}

void expectEmptySheet(forms::VexloForm& v) {
    for (platform::TextBox* box : v.rowScoreBoxes()) EXPECT_EQ(box->text(), "") << box->name();
    // Emptying the upper rows recomputes the running upper sum, shown as "-"; it is
    // emptied after them.
    for (platform::TextBox* box : {&v.upperSum(), &v.upperBonus(), &v.grandTotal(), &v.runningTotal(), &v.bonusPace(),
                                   &v.runningUpperSum(), &v.Text24})
        EXPECT_EQ(box->text(), "") << box->name();
    // Three rolls in hand and the meter at 20, the same as a first game.
    EXPECT_EQ(v.rollsInHand().text(), "3");
    EXPECT_EQ(v.rollsMeter().value(), 20);
    EXPECT_TRUE(v.turnPanel().visible());
    EXPECT_TRUE(v.rollButton().enabled());
    EXPECT_FALSE(v.handOverButton().visible());
    for (platform::CommandButton* b : v.rowButtons()) {
        EXPECT_TRUE(b->visible()) << b->name();
        EXPECT_FALSE(b->enabled()) << b->name();
        EXPECT_FALSE(b->font().italic) << b->name();
        EXPECT_FALSE(b->font().underline) << b->name();
    }
    // B to D start afresh with three rolls; A keeps its old fields but its running total,
    // since A's first hand-over rewrites them before anything reads them.
    for (std::size_t p = 0; p < 4; ++p) {
        // Each parked sheet holds 23 fields. Only sheet 0, player A's, may still read "9".
        const forms::ParkedSheet& sheet = v.ParkedSheets[p];
        EXPECT_EQ(sheet.runningTotal, "") << p;
        for (std::size_t f = 0; f < 23; ++f) EXPECT_EQ(sheet.sheet[f], p == 0 ? "9" : "") << p << " field " << f + 1;
        EXPECT_EQ(sheet.rollsInHand, p == 0 ? "9" : "3") << p;
        EXPECT_EQ(sheet.bonusPace, p == 0 ? "9" : "") << p;
    }
}

// A three-player game started over a running two-player one must start from an empty sheet, with
// the first new name, "Per", on turn.
TEST_F(NewGame, ANewGameOverARunningOneStartsFromAnEmptySheet) {
    newGame({"Ola", "Kari"});
    playSome(vexlo());
    start().show();
    newGame({"Per", "Pål", "Espen"});
    EXPECT_TRUE(vexlo().visible());
    expectEmptySheet(vexlo());
    EXPECT_EQ(vexlo().playerOnTurn().text(), "Per");
}

// A duplicate name still empties the sheet, because the reset comes before the check. The window
// stays hidden and no player count is taken over.
TEST_F(NewGame, AFailedCheckStillClearsTheGameAndLeavesTheMainWindowHidden) {
    newGame({"Ola", "Kari"});
    playSome(vexlo());
    start().show();
    newGame({"Ola", "Kari", "Ola"});
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_FALSE(vexlo().visible());
    expectEmptySheet(vexlo());
    // The three-player layout was applied before the duplicate was found.
    EXPECT_EQ(vexlo().SpillerA.top(), 5815);

    // Good names afterwards show the window and set the count to 3.
    newGame({"Ola", "Kari", "Per"});
    EXPECT_TRUE(vexlo().visible());
    EXPECT_EQ(vexlo().GamePlayerCount, 3);
}

// The meter is moved to 5 while rollsInHand already reads "3". A new game must still set the meter
// to 20, so the meter does not depend on the text changing.
TEST_F(NewGame, ThreeRollsShowOnTheMeterEvenWhenTheRollsInHandAlreadyReadThree) {
    newGame({"Ola"});
    vexlo().rollsMeter().setValue(5);
    start().show();
    newGame({"Ola"});
    EXPECT_EQ(vexlo().rollsInHand().text(), "3");
    EXPECT_EQ(vexlo().rollsMeter().value(), 20);
}

TEST_F(NewGame, TheGameKeepsItsPlayerCountWhenTheDialogIsChangedAndCancelled) {
    newGame({"Ola", "Kari"});
    start().show();
    // Choosing four players with option(4) and cancelling with Command2 must leave the running
    // game's count at 2.
    program.click(option(4));
    program.click(start().Command2);
    EXPECT_EQ(vexlo().GamePlayerCount, 2);

    // A failed check does not take the count over either; the next good names do.
    start().show();
    // A third name left empty fails the check, so the count stays at 2 until valid names come in.
    newGame({"Ola", "Kari", ""});
    EXPECT_EQ(vexlo().GamePlayerCount, 2);
    newGame({"Ola", "Kari", "Per"});
    EXPECT_EQ(vexlo().GamePlayerCount, 3);
}

}  // namespace
