#pragma once
// A game under way from the setup dialog, whose rows are scored the way a row click
// leaves them before it closes the turn: the score written, the row's button hidden, the
// undo offered; then the turn close itself.
#include <string>
#include <vector>

#include "dice/dice_model.h"
#include "support/setup_fixture.h"

namespace testing_support {

class TurnFixture : public SetupFixture {
protected:
    explicit TurnFixture(texts::Edition edition = texts::Edition::Norwegian) : SetupFixture(edition) {}

    forms::VexloForm& v() { return vexlo(); }

    // Rows 1..20 as the sheet shows them.
    plat::TextBox& rowBox(int row) { return *v().rowScoreBoxes()[std::size_t(row - 1)]; }
    plat::CommandButton& rowButton(int row) { return *v().rowButtons()[std::size_t(row - 1)]; }

    void score(int row, const std::string& points) {
        program.dispatch([&] {
            forms::VexloForm& w = v();
            w.LastScoredButton = rowButton(row).name();
            w.Command22.setEnabled(true);
            rowBox(row).setText(points);
            rowButton(row).setVisible(false);
            w.IstedenforCommand23();
        });
    }
    void closeTurn() {
        program.dispatch([&] { v().IstedenforCommand23(); });
    }
    void handOver() { program.click(v().Command25); }

    // Every row but the given one scored at once, as if played already; no turn closes.
    void fillAllBut(int openRow, const std::string& points = "0") {
        for (int row = 1; row <= 20; ++row)
            if (row != openRow) {
                rowBox(row).setText(points);
                rowButton(row).setVisible(false);
            }
    }

    void soundOn() { program.toolbarClick(v().Toolbar1.button("Lydpå")); }
    std::vector<std::string> played() const { return services.recorder.played(); }
    void forgetSounds() { services.recorder.events.clear(); }
};

}  // namespace testing_support
