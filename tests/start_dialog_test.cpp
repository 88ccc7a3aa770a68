// The setup dialog: the player count and the names, the focus, Enter, OK and cancel.
#include <gtest/gtest.h>

#include "support/setup_fixture.h"

using testing_support::SetupFixture;

namespace {

// Adds nothing to SetupFixture, so every test starts from the state that fixture's setup leaves,
// with the setup dialog shown and no main window yet.
class StartDialog : public SetupFixture {};

TEST_F(StartDialog, OpensAloneForOnePlayerWithTheCursorInTheFirstNameBox) {
    forms::StartForm& s = start();
    EXPECT_TRUE(s.visible());
    EXPECT_FALSE(program.vexloExists());
    EXPECT_TRUE(s.Option1.value());
    // 3225 is the one-player height. Each added player adds 345, which the next test checks count
    // by count.
    EXPECT_EQ(s.height(), 3225);
    EXPECT_TRUE(s.Spiller_A.visible());
    EXPECT_TRUE(s.Label1.visible());
    // These are the controls that only appear from two players on. Streaming c->name() tells which
    // one failed.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&s.Spiller_B, &s.Spiller_C, &s.Spiller_D,
                                                                          &s.Label2, &s.Label3, &s.Label4, &s.Label5})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(s.activeControl(), &s.Spiller_A);
    EXPECT_EQ(s.Command2.caption(), "Avbryt");
    EXPECT_FALSE(s.showInTaskbar());
}

TEST_F(StartDialog, EachPlayerCountGrowsTheDialogByOneNameBox) {
    struct Case {
        int players, height;
    };
    // The counts are visited going down from 4 to 1 and then straight back to 4. So the dialog is
    // checked both shrinking and growing, e.g. 1 to 4 adds 3 × 345 and ends at 4260.
    for (Case c : {Case{4, 4260}, Case{3, 3915}, Case{2, 3570}, Case{1, 3225}, Case{4, 4260}}) {
        program.click(option(c.players));
        forms::StartForm& s = start();
        EXPECT_EQ(s.height(), c.height) << c.players;
        EXPECT_TRUE(s.Spiller_A.visible());
        EXPECT_EQ(s.Spiller_B.visible(), c.players >= 2) << c.players;
        EXPECT_EQ(s.Spiller_C.visible(), c.players >= 3) << c.players;
        EXPECT_EQ(s.Spiller_D.visible(), c.players >= 4) << c.players;
        // The first name's label comes with the second player.
        EXPECT_EQ(s.Label2.visible(), c.players >= 2) << c.players;
        // Label5 appears together with Label2, at two players, not with a later box.
        EXPECT_EQ(s.Label5.visible(), c.players >= 2) << c.players;
        EXPECT_EQ(s.Label3.visible(), c.players >= 3) << c.players;
        EXPECT_EQ(s.Label4.visible(), c.players >= 4) << c.players;
    }
}

TEST_F(StartDialog, FewerPlayersEmptyTheBoxesBeyondTheCount) {
    fillIn({"Ola", "Kari", "Per", "Pål"});
    program.click(option(2));
    EXPECT_EQ(start().Spiller_C.text(), "");
    EXPECT_EQ(start().Spiller_D.text(), "");
    // Going back to four does not bring back C's emptied text, while A and B keep the names they
    // held.
    program.click(option(4));
    EXPECT_EQ(start().Spiller_A.text(), "Ola");
    EXPECT_EQ(start().Spiller_B.text(), "Kari");
    EXPECT_EQ(start().Spiller_C.text(), "");
    program.click(option(1));
    EXPECT_EQ(start().Spiller_A.text(), "Ola");
    EXPECT_EQ(start().Spiller_B.text(), "");
}

// Where the cursor goes when a count is chosen, by the names the boxes hold.
TEST_F(StartDialog, ChoosingACountPutsTheCursorWhereANameIsWanted) {
    struct Case {
        int players;
        std::vector<std::string> names;  // A to D before the choice
        char focus;
    };
    // Each row is checked on its own, since the expected focus is not simply the first empty box.
    // For example, three players with only B filled expects C.
    const Case cases[] = {
        {1, {"Ola", "", "", ""}, 'A'},
        {1, {"", "", "", ""}, 'A'},
        {2, {"", "", "", ""}, 'A'},
        {2, {"Ola", "", "", ""}, 'B'},
        {2, {"Ola", "Kari", "", ""}, 'A'},
        {2, {"", "Kari", "", ""}, 'A'},
        {3, {"", "", "", ""}, 'A'},
        {3, {"Ola", "", "", ""}, 'B'},
        {3, {"", "Kari", "", ""}, 'C'},
        {3, {"Ola", "Kari", "", ""}, 'C'},
        {3, {"Ola", "Kari", "Per", ""}, 'C'},
        {3, {"", "Kari", "Per", ""}, 'C'},
        {4, {"", "", "", ""}, 'A'},
        {4, {"Ola", "", "", ""}, 'B'},
        {4, {"Ola", "", "Per", "Pål"}, 'B'},
        {4, {"Ola", "Kari", "", ""}, 'C'},
        {4, {"Ola", "Kari", "", "Pål"}, 'C'},
        {4, {"Ola", "Kari", "Per", ""}, 'D'},
        {4, {"Ola", "Kari", "Per", "Pål"}, 'A'},
        {4, {"", "Kari", "Per", "Pål"}, 'A'},
        {4, {"  ", "", "", ""}, 'B'},  // a name of blanks is a name
    };
    for (const Case& c : cases) {
        // Arrive from another count, with the names already in the boxes.
        program.click(option(c.players == 4 ? 1 : 4));
        // The names are set after the switch because choosing fewer players empties the boxes
        // beyond the count. Setting them here keeps all four as the row gives them.
        for (int p = 1; p <= 4; ++p) nameBox(p).setText(c.names[std::size_t(p - 1)]);
        program.click(option(c.players));
        std::string names;
        for (const auto& n : c.names) names += "[" + n + "]";
        // The focus letter maps to a 1-based box index, e.g. 'C' - 'A' + 1 = 3. The names are
        // bracketed so that blanks like "  " show up in the failure message.
        EXPECT_EQ(start().activeControl(), &nameBox(c.focus - 'A' + 1))
            << c.players << " players, names " << names << ", focus on "
            << (start().activeControl() ? start().activeControl()->name() : "nothing");
    }
}

TEST_F(StartDialog, EnterWalksDownTheShownBoxesAndStartsTheGameAfterTheLast) {
    program.click(option(3));
    program.typeText(start().Spiller_A, "Ola");
    // 13 is the Enter key code these tests use.
    program.keyPress(start().Spiller_A, 13);
    EXPECT_EQ(start().activeControl(), &start().Spiller_B);
    program.typeText(start().Spiller_B, "Kari");
    program.keyPress(start().Spiller_B, 'x');  // any other key is the box's own
    EXPECT_EQ(start().activeControl(), &start().Spiller_B);
    program.keyPress(start().Spiller_B, 13);
    EXPECT_EQ(start().activeControl(), &start().Spiller_C);
    program.typeText(start().Spiller_C, "Per");
    EXPECT_FALSE(program.vexloExists());
    program.keyPress(start().Spiller_C, 13);
    // Enter in the last shown box (C, at three players) moves focus to Command1 and starts the
    // game. The dialog is hidden and the third name reaches SpillerC.
    EXPECT_EQ(start().activeControl(), &start().Command1);
    EXPECT_TRUE(vexlo().visible());
    EXPECT_FALSE(start().visible());
    EXPECT_EQ(vexlo().SpillerC.text(), "Per");
}

TEST_F(StartDialog, EnterInTheOnlyOrTheLastBoxPressesOk) {
    fillIn({"Ola"});
    program.keyPress(start().Spiller_A, 13);
    EXPECT_TRUE(vexlo().visible());
    EXPECT_EQ(vexlo().GamePlayerCount, 1);

    // The game keeps running behind the dialog. Enter in box D then replaces its count of 1 with
    // 4.
    start().show();  // a new game over the running one
    fillIn({"Ola", "Kari", "Per", "Pål"});
    program.keyPress(start().Spiller_D, 13);
    EXPECT_FALSE(start().visible());
    EXPECT_EQ(vexlo().GamePlayerCount, 4);
}

TEST_F(StartDialog, EveryOkSetsTheDiceAndTheListDateEvenWhenTheNamesAreRejected) {
    // With no name, the only message is the name check. The dice and the list date are still set,
    // as the checks below show.
    pressOk();  // no name
    ASSERT_EQ(services.messages.size(), 1u);
    forms::VexloForm& v = vexlo();
    // These are the expected faces for dice 1 to 6 in order, compared by picture pointer against
    // the main window's face pictures.
    const int faces[] = {1, 2, 3, 4, 3, 5};
    for (int k = 1; k <= 6; ++k) {
        ASSERT_NE(v.die(k).picture(), nullptr);
        EXPECT_EQ(v.die(k).picture(), v.facePicture(faces[k - 1]).picture()) << "die " << k;
    }
    EXPECT_EQ(hitListe().Datoen.text(), "12.12.2026");

    // A held die is released, and the list date follows the clock.
    v.Ramme2.setPicture(v.Neg2.picture());
    v.Text30.setToolTipText("standing");
    // The clock moves one day on, so the list date must follow it to 13.12.2026.
    services.clock = {2026, 12, 13, 9, 0, 0};
    newGame({"Ola"});
    EXPECT_EQ(v.Ramme2.picture(), v.Pos2.picture());
    EXPECT_EQ(hitListe().Datoen.text(), "13.12.2026");
    EXPECT_EQ(v.Text30.toolTipText(), "");
    EXPECT_TRUE(v.visible());
}

TEST_F(StartDialog, CancelBeforeAnyGameEndsTheProgram) {
    program.click(start().Command2);
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(program.vexloExists());  // the main window was created on the way
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(StartDialog, CancelOverARunningGameOnlyHidesTheDialog) {
    newGame({"Ola", "Kari"});
    // Text1 set to "3" marks game state that the cancel below must leave untouched.
    vexlo().Text1.setText("3");
    start().show();
    program.click(option(3));
    program.click(start().Command2);
    EXPECT_FALSE(program.ended());
    EXPECT_FALSE(start().visible());
    EXPECT_TRUE(vexlo().visible());
    EXPECT_EQ(vexlo().Text1.text(), "3");
    // The dialog keeps what the player left in it; the game keeps its own count.
    EXPECT_TRUE(start().Option3.value());
    EXPECT_EQ(vexlo().GamePlayerCount, 2);
}

}  // namespace
