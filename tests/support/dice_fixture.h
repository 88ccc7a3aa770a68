#pragma once
// A main window in the middle of a game, ready to roll: the player on turn with three
// rolls in hand, the dice on the faces a new game gives them, the sound on. The window
// is put into that state directly, so the dice tests do not depend on the setup dialog.
#include <string>

#include "dice/dice_model.h"
#include "support/setup_fixture.h"

namespace testing_support {

class DiceFixture : public GameFixture {
protected:
    explicit DiceFixture(texts::Edition edition = texts::Edition::Norwegian) : GameFixture(edition) {}

    void SetUp() override {
        // The main window's load reads the high-score file.
        services.dir.write("HITLISTE.DAT", emptyHighScoreRecord());
        v = &vexlo();
        v->show();
        start().Option1.setValue(true);
        v->GamePlayerCount = 1;
        soundButton().setValue(1);
        newTurn();
    }

    platform::ToolbarButton& soundButton() { return v->toolbar().button("Lydpå"); }

    // The state a new game leaves: every die free on its starting face, three rolls, no
    // row to score yet, "Kast" enabled.
    void newTurn() {
        setFaces({1, 2, 3, 4, 3, 5});
        v->rollsInHand().setText("3");
        for (platform::CommandButton* b : v->rowButtons()) b->setEnabled(false);
        v->rollButton().setEnabled(true);
    }

    // Faces of the six dice; a negative face is a held die.
    void setFaces(std::initializer_list<int> faces) {
        int k = 1;
        for (int f : faces) {
            platform::Image& d = v->die(k++);
            dice::show(d, f > 0 ? v->facePicture(f) : v->heldFacePicture(-f));
        }
    }

    // The faces the dice show now: held dice negative, a rolling die 0.
    std::vector<int> faces() {
        std::vector<int> out;
        for (platform::Image* d : v->dice()) {
            int held = dice::heldFace(*v, *d);
            out.push_back(held ? -held : dice::freeFace(*v, *d));
        }
        return out;
    }

    void roll() { program.click(v->rollButton()); }

    // Ticks the roll clock until it stops (at most 20 ticks); returns how many it took.
    int ticksToLanding() {
        int n = 0;
        while (v->rollClock().enabled() && n < 20) {
            program.tick(v->rollClock());
            ++n;
        }
        return n;
    }

    forms::VexloForm* v = nullptr;
};

}  // namespace testing_support
