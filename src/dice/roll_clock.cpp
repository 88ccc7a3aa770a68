#include <array>

#include "dice/dice_model.h"
#include "forms/vexlo.h"
#include "platform/runtime.h"

namespace forms {

namespace {

using Step = void (VexloForm::*)();

// The step of die k (column) toward face f (row).
constexpr std::array<std::array<Step, 6>, 6> Steps{{
    {&VexloForm::X1, &VexloForm::X1_2, &VexloForm::X1_3, &VexloForm::X1_4, &VexloForm::X1_5, &VexloForm::X1_6},
    {&VexloForm::X2, &VexloForm::X2_2, &VexloForm::X2_3, &VexloForm::X2_4, &VexloForm::X2_5, &VexloForm::X2_6},
    {&VexloForm::X3, &VexloForm::X3_2, &VexloForm::X3_3, &VexloForm::X3_4, &VexloForm::X3_5, &VexloForm::X3_6},
    {&VexloForm::X4, &VexloForm::X4_2, &VexloForm::X4_3, &VexloForm::X4_4, &VexloForm::X4_5, &VexloForm::X4_6},
    {&VexloForm::X5, &VexloForm::X5_2, &VexloForm::X5_3, &VexloForm::X5_4, &VexloForm::X5_5, &VexloForm::X5_6},
    {&VexloForm::X6, &VexloForm::X6_2, &VexloForm::X6_3, &VexloForm::X6_4, &VexloForm::X6_5, &VexloForm::X6_6},
}};

}  // namespace

// Every change of the step box is one frame for every die that has been rolled; held
// dice are stepped too and stay where they are, since no path leads through a held face.
void VexloForm::en_Change() {
    for (int k = 1; k <= 6; ++k)
        for (int f = 1; f <= 6; ++f)
            if (DieValue[std::size_t(k)] == f) (this->*Steps[std::size_t(f - 1)][std::size_t(k - 1)])();
}

// A frame every second tick. The phase is kept across rolls: after a full turn (the
// step count reaching the break step) it stays set, so the next roll draws its second
// frame on its very first tick.
void VexloForm::Timer1_Timer() {
    if (StepPhase) rollStep().setText(platform::Str(platform::Val(rollStep().text()) + 1));
    if (platform::Val(rollStep().text()) != PhaseBreakStep) StepPhase = !StepPhase;

    for (int k = 1; k <= 6; ++k)
        for (int f = 1; f <= 6; ++f)
            if (DieValue[std::size_t(k)] == f && dice::shows(die(k), facePicture(f))) DieLanded[std::size_t(k)] = 1;

    for (int k = 1; k <= 6; ++k)
        if (DieLanded[std::size_t(k)] != 1) return;

    rollClock().setEnabled(false);
    rollButton().setEnabled(true);
    RestenAvKast();
    for (platform::Image* d : dice()) d->setEnabled(true);
}

void VexloForm::RestenAvKast() {
    IstedenforCommand24();
    for (platform::CommandButton* b : rowButtons()) b->setEnabled(true);
}

// A new game puts the dice on new faces, where a rolling die may lie on no path and the
// roll would never end, or would end by enabling the rows under the new game's panel.
// So the roll is dropped: nothing is evaluated and nothing is enabled. The step box is
// emptied as before a first roll, so that the next roll's "0" is a change and draws its
// first frame inside the click; that write steps the dice once more, which the caller
// overrides by putting all six dice on their new faces next.
void VexloForm::stopRoll() {
    if (!rollClock().enabled()) return;
    rollClock().setEnabled(false);
    rollStep().setText("");
}

}  // namespace forms
