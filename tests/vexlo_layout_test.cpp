// The main window as designed: what lies in front of what, and the hidden pictures the
// dice are told by.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "animation/roll_paths.h"
#include "support/setup_fixture.h"

using testing_support::SetupFixture;

namespace {

class MainWindowLayout : public SetupFixture {
protected:
    explicit MainWindowLayout(texts::Edition edition = texts::Edition::Norwegian) : SetupFixture(edition) {}

    // The control a player's click at this point of the shown main window reaches.
    std::string at(int x, int y) {
        platform::Control* c = vexlo().controlAt(x, y);
        return c ? c->name() : "";
    }
};

class MainWindowLayoutEnglish : public MainWindowLayout {
protected:
    MainWindowLayoutEnglish() : MainWindowLayout(texts::Edition::English) {}
};

TEST_F(MainWindowLayout, IsCreatedInItsDesignState) {
    forms::VexloForm v(program, program.edition());  // as designed, before any load
    EXPECT_EQ(v.caption(), "Plenta Vexlo 4.0");
    EXPECT_NE(v.icon(), nullptr);
    EXPECT_EQ(v.rollClock().interval(), 75);
    EXPECT_FALSE(v.rollClock().enabled());
    EXPECT_EQ(v.rollsMeter().min(), 0);
    EXPECT_EQ(v.rollsMeter().max(), 23);
    EXPECT_EQ(v.rollsMeter().orientation(), platform::Orientation::Vertical);
    EXPECT_EQ(v.rollsMeter().left(), 2730);
    EXPECT_FALSE(v.rollsInHand().visible());
    EXPECT_FALSE(v.rollStep().visible());
    EXPECT_TRUE(v.turnPanel().visible());
    EXPECT_TRUE(v.handOverButton().visible());
    EXPECT_EQ(v.greeting().caption(), "Tvi, tvi og lykke til");
    for (platform::Image* d : v.dice()) EXPECT_EQ(d->picture(), nullptr) << d->name();
    for (platform::TextBox* b : {&v.SpillerA, &v.SpillerD, &v.Text24, &v.Text28})
        EXPECT_FALSE(b->visible()) << b->name();
    for (platform::CommandButton* b : v.rowButtons()) EXPECT_TRUE(b->visible() && b->enabled()) << b->name();
}

// Every picture the roll steps can name has its hidden image on the window, each a
// picture object of its own, so that a die's state can be told by identity.
TEST_F(MainWindowLayout, EveryPictureADieCanShowIsAHiddenImageOfItsOwn) {
    forms::VexloForm& v = vexlo();
    std::set<const platform::Picture*> seen;
    int rollFrames = 0, placedInTheGrid = 0;
    for (int i = 1; i < animation::kFrameCount; ++i) {
        const std::string name(animation::frameName(animation::Frame(i)));
        platform::Control* c = v.find(name);
        ASSERT_NE(c, nullptr) << name;
        ASSERT_EQ(c->kind(), platform::ControlKind::Image) << name;
        auto* holder = static_cast<platform::Image*>(c);
        ASSERT_NE(holder->picture(), nullptr) << name;
        EXPECT_FALSE(holder->visible()) << name;
        EXPECT_GE(holder->left(), v.clientWidth()) << name;
        EXPECT_EQ(holder->picture()->width, 32) << name;
        seen.insert(holder->picture().get());
        if (name[0] != 'r') continue;
        ++rollFrames;
        EXPECT_EQ(v.rollFrame(name), holder);
        if (name == "r2_3" || name == "r3_2x") continue;  // kept, but no roll shows them
        placedInTheGrid +=
            holder->top() >= 960 && holder->top() <= 5376 && holder->left() >= 6216 && holder->left() <= 8760;
    }
    EXPECT_EQ(seen.size(), std::size_t(animation::kFrameCount - 1));
    EXPECT_EQ(rollFrames, 30);
    EXPECT_EQ(placedInTheGrid, 28);
    EXPECT_EQ(v.rollFrames().size(), 30u) << "the window holds no other roll frame";
    EXPECT_NE(v.r6x.picture(), v.Pos6.picture());
    EXPECT_EQ(v.r6x.picture()->pixels, v.Pos6.picture()->pixels);
}

TEST_F(MainWindowLayout, WhatThePlayerSeesWhereControlsOverlap) {
    newGame({"Ola"});
    forms::VexloForm& v = vexlo();
    ASSERT_TRUE(v.visible());
    // The running sums hide the stores behind them.
    EXPECT_EQ(at(2000, 2100), "SumOver");
    EXPECT_EQ(at(2000, 6400), "Text29");
    // The standing's left edge lies under the sums, its right edge under the meter.
    EXPECT_EQ(at(2380, 2100), "SumOver");
    EXPECT_EQ(at(2500, 2100), "Text30");
    EXPECT_EQ(at(2740, 2100), "Gauge1");
    // The toolbar covers the top of the meter.
    EXPECT_EQ(at(2800, 300), "Toolbar1");

    // The turn panel hides the dice until the first roll.
    EXPECT_EQ(at(3500, 4400), "Picture1");
    v.turnPanel().setVisible(false);
    EXPECT_EQ(at(3500, 4400), "Ramme1");

    // A scored row's label shows through where its button was.
    EXPECT_EQ(at(300, 500), "Command1");
    v.rowButton(1).setVisible(false);
    EXPECT_EQ(at(300, 500), "Label6");
    EXPECT_EQ(v.rowLabel(1).caption(), v.rowButton(1).caption());
    EXPECT_EQ(v.rowLabel(1).toolTipText(), v.rowButton(1).toolTipText());
}

TEST_F(MainWindowLayoutEnglish, TheMeterStandsFurtherRightAndTheTextsAreEnglish) {
    newGame({"Ola"});
    forms::VexloForm& v = vexlo();
    EXPECT_EQ(v.rollsMeter().left(), 2760);
    EXPECT_EQ(at(2740, 2100), "Text30");
    EXPECT_EQ(v.rollButton().caption(), "Roll");
    EXPECT_EQ(v.rowButton(20).caption(), "Plentavexlo");
    EXPECT_EQ(v.Label4.caption(), "Total sum");
    EXPECT_EQ(v.caption(), "Plenta Vexlo 4.0");
}

// The README's table of the main window's controls names each by its role and by its
// design name: the two must stay the same control.
TEST_F(MainWindowLayout, EachRoleIsTheControlOfItsDesignName) {
    forms::VexloForm& v = vexlo();
    // clang-format off
    const std::vector<std::pair<platform::Control*, std::string>> roles{
        {&v.rollButton(), "Command21"},      {&v.undoButton(), "Command22"},   {&v.handOverButton(), "Command25"},
        {&v.turnPanel(), "Picture1"},        {&v.rollsInHand(), "Text97"},     {&v.rollsMeter(), "Gauge1"},
        {&v.rollClock(), "Timer1"},          {&v.rollStep(), "en"},            {&v.upperSum(), "Text7"},
        {&v.runningUpperSum(), "SumOver"},   {&v.upperBonus(), "Text8"},       {&v.grandTotal(), "Text23"},
        {&v.runningTotal(), "Text29"},       {&v.bonusPace(), "Text30"},       {&v.greeting(), "IstedenforSSPanel2"},
        {&v.playerOnTurn(), "Spiller"},      {&v.logo(), "Image1"},            {&v.toolbar(), "Toolbar1"},
        {&v.rowButton(1), "Command1"},       {&v.rowButton(20), "Command20"},  {&v.rowLabel(1), "Label6"},
        {&v.rowLabel(20), "Label25"},        {&v.scoreBox(1), "Text1"},        {&v.scoreBox(6), "Text6"},
        {&v.scoreBox(7), "Text9"},           {&v.scoreBox(20), "Text22"},      {&v.die(1), "Ramme1"},
        {&v.die(6), "Ramme6"}};
    // clang-format on
    for (const auto& [control, name] : roles) EXPECT_EQ(control->name(), name);
    // A row or die one past either end is no control at all.
    for (int n : {0, 21}) {
        EXPECT_THROW(v.rowButton(n), std::out_of_range) << n;
        EXPECT_THROW(v.rowLabel(n), std::out_of_range) << n;
        EXPECT_THROW(v.scoreBox(n), std::out_of_range) << n;
    }
    for (int k : {0, 7}) EXPECT_THROW(v.die(k), std::out_of_range) << k;
}

}  // namespace
