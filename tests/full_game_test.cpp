// Whole games as players play them: the setup dialog's OK, rolls and ticks of the roll
// clock, held dice, row clicks, "Ferdig", the end of the game, the lists, and the file
// that "Avslutt" leaves behind.
#include <gtest/gtest.h>

#include "dice/dice_model.h"
#include "highscores/lists.h"
#include "support/row_names.h"
#include "support/setup_fixture.h"

using namespace testing_support;

namespace {

struct Turn {
    int row;
    std::vector<int> dice;  // the six faces of the turn's roll
    int score;
};

// One turn for each row, top to bottom: a full upper section (84 and the bonus) and every
// lower row scoring. 84 + 100 + 422 = 606.
// clang-format off
const std::vector<Turn> GoodGame{
    {1, {1, 1, 1, 1, 2, 3}, 4},     {2, {2, 2, 2, 2, 1, 3}, 8},     {3, {3, 3, 3, 3, 1, 2}, 12},
    {4, {4, 4, 4, 4, 1, 2}, 16},    {5, {5, 5, 5, 5, 1, 2}, 20},    {6, {6, 6, 6, 6, 1, 2}, 24},
    {7, {6, 6, 1, 2, 3, 4}, 12},    {8, {6, 6, 5, 5, 1, 2}, 22},    {9, {6, 6, 5, 5, 4, 4}, 30},
    {10, {6, 6, 6, 1, 2, 3}, 18},   {11, {6, 6, 6, 6, 1, 2}, 24},   {12, {6, 6, 6, 6, 6, 1}, 30},
    {13, {1, 2, 3, 4, 5, 5}, 15},   {14, {2, 3, 4, 5, 6, 6}, 20},   {15, {1, 2, 3, 4, 5, 6}, 21},
    {16, {6, 6, 6, 5, 5, 1}, 28},   {17, {6, 6, 6, 5, 5, 5}, 33},   {18, {6, 6, 6, 6, 5, 5}, 34},
    {19, {6, 6, 6, 6, 6, 5}, 35},   {20, {6, 6, 6, 6, 6, 6}, 100},
};
// clang-format on

// The same straight every turn: the three straights and the chance score, nothing else
// does. 21 + 15 + 20 + 21 + 21 = 98.
std::vector<Turn> straightsOnly() {
    const std::vector<int> upper{1, 2, 3, 4, 5, 6};
    std::vector<Turn> turns;
    for (int row = 1; row <= 20; ++row) {
        int score = row <= 6 ? upper[std::size_t(row - 1)] : 0;
        if (row == 13) score = 15;
        if (row == 14) score = 20;
        if (row == 15 || row == 19) score = 21;
        turns.push_back({row, {1, 2, 3, 4, 5, 6}, score});
    }
    return turns;
}

class FullGame : public SetupFixture {
protected:
    forms::VexloForm& v() { return vexlo(); }

    // "Kast" with these faces for the free dice, then the roll clock until they land.
    void rollDice(const std::vector<int>& faces) {
        for (int f : faces) services.queueDice({f});
        program.click(v().rollButton());
        for (int n = 0; n < 40 && v().rollClock().enabled(); ++n) program.tick(v().rollClock());
        ASSERT_FALSE(v().rollClock().enabled()) << "the roll never landed";
    }

    // One roll of all six dice, then the row's click; the row must score as expected.
    void play(const Turn& t) {
        SCOPED_TRACE(rowName(t.row));
        rollDice(t.dice);
        platform::CommandButton& button = v().rowButton(t.row);
        ASSERT_TRUE(button.enabled() && button.visible());
        program.click(button);
        EXPECT_EQ(platform::Val(v().scoreBox(t.row).text()), t.score);
    }

    std::vector<std::string> savedFields() {
        EXPECT_TRUE(services.dir.exists("HITLISTE.DAT"));
        return fieldsOf(services.dir.read("HITLISTE.DAT"));
    }
};

TEST_F(FullGame, OnePlayerPlaysToTheEndEntersBothListsAndTheFileKeepsThem) {
    newGame({"Eva"});
    program.toolbarClick(v().toolbar().button("Lydpå"));

    for (std::size_t i = 0; i + 1 < GoodGame.size(); ++i) {
        play(GoodGame[i]);
        if (GoodGame[i].row == 6) {
            EXPECT_EQ(v().upperSum().text(), "84");
            EXPECT_EQ(v().upperBonus().text(), "100");
        }
        EXPECT_TRUE(v().rollButton().enabled()) << "one player rolls on";
    }
    EXPECT_EQ(v().runningTotal().text(), "506");
    EXPECT_EQ(v().grandTotal().text(), "");

    // The last turn takes two rolls: five sixes held, the sixth die rolled again.
    rollDice({6, 6, 6, 6, 6, 1});
    for (platform::Image* d : {&v().die(1), &v().die(2), &v().die(3), &v().die(4), &v().die(5)}) program.click(*d);
    rollDice({6});
    EXPECT_EQ(dice::heldFace(v(), v().die(1)), 6);
    program.click(v().rowButton(20));

    forms::VexloForm& w = v();
    EXPECT_EQ(w.scoreBox(20).text(), "100");
    EXPECT_EQ(w.grandTotal().text(), "606");
    EXPECT_EQ(w.runningTotal().text(), "606");
    EXPECT_EQ(w.greeting().caption(), "Takk for innsatsen");
    EXPECT_FALSE(w.rollButton().visible());
    EXPECT_FALSE(w.undoButton().visible());
    EXPECT_EQ(dice::freeFace(w, w.die(1)), 6) << "held dice are released at the close";
    // 3 to start, 20 turns of three more, 21 rolls taken.
    EXPECT_EQ(w.rollsInHand().text(), "42");
    EXPECT_EQ(w.rollsMeter().value(), 23);

    auto& h = hitListe();
    EXPECT_TRUE(h.visible());
    EXPECT_EQ(h.Navn1.text(), "Eva");
    EXPECT_EQ(h.Tid1.text(), "12.12.2026");
    EXPECT_EQ(h.Sum1.text(), "606");
    EXPECT_EQ(h.DagensNavn1.text(), "Eva");
    EXPECT_EQ(h.DagensSum1.text(), "606");
    EXPECT_TRUE(h.Label2.visible());
    EXPECT_TRUE(h.Label21.visible());

    program.toolbarClick(w.toolbar().button("Avslutt"));
    EXPECT_TRUE(program.ended());
    const auto fields = savedFields();
    ASSERT_EQ(fields.size(), 52u);
    std::vector<std::string> expected(52, "");
    expected[std::size_t(field::tid(1) - 1)] = "12.12.2026";
    expected[std::size_t(field::navn(1) - 1)] = "Eva";
    expected[std::size_t(field::sum(1) - 1)] = "606";
    expected[std::size_t(field::Lyd - 1)] = "Lyd";
    expected[std::size_t(field::dagensNavn(1) - 1)] = "Eva";
    expected[std::size_t(field::dagensSum(1) - 1)] = "606";
    expected[std::size_t(field::Datoen - 1)] = "12.12.2026";
    EXPECT_EQ(fields, expected);
}

TEST_F(FullGame, TwoPlayersTakeTurnsUntilTheSecondSheetIsDone) {
    newGame({"Eva", "Kari"});
    const auto kari = straightsOnly();
    for (std::size_t i = 0; i < 20; ++i) {
        ASSERT_EQ(v().playerOnTurn().text(), "Eva");
        play(GoodGame[i]);
        ASSERT_TRUE(v().handOverButton().visible() && v().handOverButton().enabled());
        EXPECT_FALSE(v().rollButton().enabled());
        program.click(v().handOverButton());

        ASSERT_EQ(v().playerOnTurn().text(), "Kari");
        play(kari[i]);
        if (i + 1 < 20) program.click(v().handOverButton());
    }

    forms::VexloForm& w = v();
    EXPECT_EQ(w.Text24.text(), "606");
    EXPECT_EQ(w.Text25.text(), "98");
    EXPECT_EQ(w.grandTotal().text(), "98");
    for (platform::TextBox* b : w.rowScoreBoxes()) EXPECT_EQ(b->text(), "-") << b->name();
    EXPECT_EQ(w.runningTotal().text(), "-");
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &w.rollButton(), &w.undoButton(), &w.handOverButton(), &w.greeting(), &w.playerOnTurn()})
        EXPECT_FALSE(c->visible()) << c->name();

    // Each total entered at its own finishing turn, under its own name; the last one marked.
    auto& h = hitListe();
    EXPECT_TRUE(h.visible());
    EXPECT_EQ((std::vector<std::string>{h.Navn1.text(), h.Sum1.text(), h.Navn2.text(), h.Sum2.text()}),
              (std::vector<std::string>{"Eva", "606", "Kari", "98"}));
    EXPECT_EQ((std::vector<std::string>{h.DagensNavn1.text(), h.DagensSum1.text(), h.DagensNavn2.text(),
                                        h.DagensSum2.text()}),
              (std::vector<std::string>{"Eva", "606", "Kari", "98"}));
    EXPECT_TRUE(h.Label3.visible());
    EXPECT_FALSE(h.Label2.visible());

    program.toolbarClick(w.toolbar().button("Avslutt"));
    EXPECT_TRUE(program.ended());
    const auto fields = savedFields();
    ASSERT_EQ(fields.size(), 52u);
    EXPECT_EQ(fields[std::size_t(field::navn(2) - 1)], "Kari");
    EXPECT_EQ(fields[std::size_t(field::sum(2) - 1)], "98");
    EXPECT_EQ(fields[std::size_t(field::tid(2) - 1)], "12.12.2026");
    EXPECT_EQ(fields[std::size_t(field::dagensSum(1) - 1)], "606");
    EXPECT_EQ(fields[std::size_t(field::dagensSum(2) - 1)], "98");
    EXPECT_EQ(fields[std::size_t(field::Datoen - 1)], "12.12.2026");
}

}  // namespace
