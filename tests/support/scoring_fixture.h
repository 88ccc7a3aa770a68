#pragma once
// A turn in the middle of a game, driven as a player plays it: dice rolled to chosen
// faces, dice held by clicking them, rows scored by clicking their buttons.
#include <algorithm>
#include <string>

#include "forms/media.h"
#include "forms/pictures.h"
#include "platform/runtime.h"
#include "support/dice_fixture.h"

namespace testing_support {

class ScoringFixture : public DiceFixture {
protected:
    explicit ScoringFixture(texts::Edition edition = texts::Edition::Norwegian) : DiceFixture(edition) {}

    // Rolls every free die onto the given faces and lets the roll land. Rolls in hand are
    // topped up, so a test can roll as often as it needs.
    void rollTo(std::initializer_list<int> faces) {
        if (platform::Val(v->rollsInHand().text()) < 1) v->rollsInHand().setText("3");
        ASSERT_TRUE(v->rollButton().enabled()) << "no roll can be made now";
        services.queueDice(faces);
        roll();
        ASSERT_LT(ticksToLanding(), 20) << "the roll did not land";
        ASSERT_FALSE(v->rollClock().enabled());
    }

    void hold(int die) { program.click(v->die(die)); }

    platform::CommandButton& button(int row) { return v->rowButton(row); }
    platform::TextBox& box(int row) { return v->scoreBox(row); }
    void score(int row) { program.click(button(row)); }

    // Puts a scored row back to open, so that a table of cases can score it again.
    void reopen(int row) {
        box(row).setText("");
        button(row).setVisible(true);
    }

    // The game's own cursor file in the current directory, under the given name.
    void writeCursorFile(const std::string& name = "FACE03.ICO") {
        services.dir.write(name, forms::makeIco(forms::sixAlikeCursorPicture()));
    }

    int timesPlayed(const std::string& file) {
        auto played = services.recorder.played();
        return int(std::count(played.begin(), played.end(), file));
    }
};

}  // namespace testing_support
