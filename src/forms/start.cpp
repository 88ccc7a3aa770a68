/*
 * Builds the setup dialog and lays it out. Then it connects the OK and cancel clicks, the four
 * player-count options and each name box's key presses to their handlers.
 */
#include "forms/start.h"

namespace forms {

StartForm::StartForm(platform::Application& app, texts::Edition edition)
    : platform::Form(app, "Start"), edition_(edition) {
    layout();
    wire();
}

StartForm::~StartForm() = default;

void StartForm::wire() {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Spiller_A.KeyPress = [this](int& k) { Spiller_A_KeyPress(k); };
    Spiller_B.KeyPress = [this](int& k) { Spiller_B_KeyPress(k); };
    Spiller_C.KeyPress = [this](int& k) { Spiller_C_KeyPress(k); };
    Spiller_D.KeyPress = [this](int& k) { Spiller_D_KeyPress(k); };
}

// Checks from most to fewest players, so the highest option set wins; with none set the count
// falls back to 1.
int StartForm::playerCount() const {
    if (Option4.value()) return 4;
    if (Option3.value()) return 3;
    if (Option2.value()) return 2;
    return 1;
}

}  // namespace forms
