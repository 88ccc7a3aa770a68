/*
 * Builds the high-score window: the constructor lays out the controls and then connects their
 * events to the form's handlers. The column accessors turn the shared member-pointer tables into
 * pointers to this window's boxes, row 1 first. The marker accessors list the two lists' arrow
 * labels by row, with today's running from Label21 down to Label12.
 */
#include "forms/hitliste.h"

namespace forms {

HitListeForm::HitListeForm(platform::Application& app, texts::Edition edition)
    : platform::Form(app, "HitListe"), edition_(edition) {
    // Layout comes first, so every control has its place, caption and colours before any handler
    // is attached to it.
    layout();
    wire();
}

HitListeForm::~HitListeForm() = default;

// Only the ten Sum and ten DagensSum boxes, the two buttons and the timer are wired; the name,
// date and marker controls get no handlers here.
void HitListeForm::wire() {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Sum1.Change = [this] { Sum1_Change(); };
    Sum2.Change = [this] { Sum2_Change(); };
    Sum3.Change = [this] { Sum3_Change(); };
    Sum4.Change = [this] { Sum4_Change(); };
    Sum5.Change = [this] { Sum5_Change(); };
    Sum6.Change = [this] { Sum6_Change(); };
    Sum7.Change = [this] { Sum7_Change(); };
    Sum8.Change = [this] { Sum8_Change(); };
    Sum9.Change = [this] { Sum9_Change(); };
    Sum10.Change = [this] { Sum10_Change(); };
    DagensSum1.Change = [this] { DagensSum1_Change(); };
    DagensSum2.Change = [this] { DagensSum2_Change(); };
    DagensSum3.Change = [this] { DagensSum3_Change(); };
    DagensSum4.Change = [this] { DagensSum4_Change(); };
    DagensSum5.Change = [this] { DagensSum5_Change(); };
    DagensSum6.Change = [this] { DagensSum6_Change(); };
    DagensSum7.Change = [this] { DagensSum7_Change(); };
    DagensSum8.Change = [this] { DagensSum8_Change(); };
    DagensSum9.Change = [this] { DagensSum9_Change(); };
    DagensSum10.Change = [this] { DagensSum10_Change(); };
}

std::array<platform::TextBox*, 10> HitListeForm::column(const BoxColumn& boxes) {
    std::array<platform::TextBox*, 10> column{};
    // Each member pointer from the table is bound to this window, so one table serves any
    // HitListeForm.
    for (std::size_t row = 0; row < boxes.size(); ++row) column[row] = &(this->*boxes[row]);
    return column;
}

std::array<platform::TextBox*, 10> HitListeForm::navn() { return column(NavnBoxes); }
std::array<platform::TextBox*, 10> HitListeForm::tid() { return column(TidBoxes); }
std::array<platform::TextBox*, 10> HitListeForm::sum() { return column(SumBoxes); }
std::array<platform::TextBox*, 10> HitListeForm::dagensNavn() { return column(DagensNavnBoxes); }
std::array<platform::TextBox*, 10> HitListeForm::dagensSum() { return column(DagensSumBoxes); }

std::array<platform::Label*, 10> HitListeForm::allTimeMarkers() {
    return {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11};
}

std::array<platform::Label*, 10> HitListeForm::todayMarkers() {
    return {&Label21, &Label20, &Label19, &Label18, &Label17, &Label16, &Label15, &Label14, &Label13, &Label12};
}

}  // namespace forms
