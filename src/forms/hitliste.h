#pragma once
// The high-score window: the all-time and today's lists with their row markers, the list
// date, the clock, the stored sound setting and the game's three sound players.
#include <array>
#include <string>

#include "platform/form.h"
#include "texts/edition.h"

namespace game {
class Program;
}

namespace forms {

class HitListeForm : public plat::Form {
public:
    HitListeForm(plat::Application& app, texts::Edition edition);
    ~HitListeForm() override;

    // The running game, for the handlers; defined with the program, which owns the windows.
    game::Program& program() const;
    texts::Edition edition() const { return edition_; }

    // The font and widths (twips) of the boxes that show dates and the clock: the view
    // writes these in forms of the locale that fit them whole.
    static plat::Font textFont() { return {"MS Sans Serif", 7.8, true}; }
    static constexpr int ListDateWidth = 1035;     // Datoen, flat
    static constexpr int ClockWidth = 915;         // Klokke, flat
    static constexpr int AllTimeDateWidth = 1185;  // Tid1 .. Tid10, sunken

    plat::Label Label22{*this, "Label22"};  // heading of today's list
    plat::Label Label1{*this, "Label1"};    // heading of the all-time list
    // Row markers "<-": all-time row k is Label<k+1>, today's row k is Label<22-k>.
    plat::Label Label2{*this, "Label2"};
    plat::Label Label3{*this, "Label3"};
    plat::Label Label4{*this, "Label4"};
    plat::Label Label5{*this, "Label5"};
    plat::Label Label6{*this, "Label6"};
    plat::Label Label7{*this, "Label7"};
    plat::Label Label8{*this, "Label8"};
    plat::Label Label9{*this, "Label9"};
    plat::Label Label10{*this, "Label10"};
    plat::Label Label11{*this, "Label11"};
    plat::Label Label12{*this, "Label12"};
    plat::Label Label13{*this, "Label13"};
    plat::Label Label14{*this, "Label14"};
    plat::Label Label15{*this, "Label15"};
    plat::Label Label16{*this, "Label16"};
    plat::Label Label17{*this, "Label17"};
    plat::Label Label18{*this, "Label18"};
    plat::Label Label19{*this, "Label19"};
    plat::Label Label20{*this, "Label20"};
    plat::Label Label21{*this, "Label21"};

    plat::TextBox DagensNavn1{*this, "DagensNavn1"};
    plat::TextBox DagensNavn2{*this, "DagensNavn2"};
    plat::TextBox DagensNavn3{*this, "DagensNavn3"};
    plat::TextBox DagensNavn4{*this, "DagensNavn4"};
    plat::TextBox DagensNavn5{*this, "DagensNavn5"};
    plat::TextBox DagensNavn6{*this, "DagensNavn6"};
    plat::TextBox DagensNavn7{*this, "DagensNavn7"};
    plat::TextBox DagensNavn8{*this, "DagensNavn8"};
    plat::TextBox DagensNavn9{*this, "DagensNavn9"};
    plat::TextBox DagensNavn10{*this, "DagensNavn10"};
    plat::TextBox DagensSum1{*this, "DagensSum1"};
    plat::TextBox DagensSum2{*this, "DagensSum2"};
    plat::TextBox DagensSum3{*this, "DagensSum3"};
    plat::TextBox DagensSum4{*this, "DagensSum4"};
    plat::TextBox DagensSum5{*this, "DagensSum5"};
    plat::TextBox DagensSum6{*this, "DagensSum6"};
    plat::TextBox DagensSum7{*this, "DagensSum7"};
    plat::TextBox DagensSum8{*this, "DagensSum8"};
    plat::TextBox DagensSum9{*this, "DagensSum9"};
    plat::TextBox DagensSum10{*this, "DagensSum10"};
    plat::TextBox Navn1{*this, "Navn1"};
    plat::TextBox Navn2{*this, "Navn2"};
    plat::TextBox Navn3{*this, "Navn3"};
    plat::TextBox Navn4{*this, "Navn4"};
    plat::TextBox Navn5{*this, "Navn5"};
    plat::TextBox Navn6{*this, "Navn6"};
    plat::TextBox Navn7{*this, "Navn7"};
    plat::TextBox Navn8{*this, "Navn8"};
    plat::TextBox Navn9{*this, "Navn9"};
    plat::TextBox Navn10{*this, "Navn10"};
    plat::TextBox Tid1{*this, "Tid1"};
    plat::TextBox Tid2{*this, "Tid2"};
    plat::TextBox Tid3{*this, "Tid3"};
    plat::TextBox Tid4{*this, "Tid4"};
    plat::TextBox Tid5{*this, "Tid5"};
    plat::TextBox Tid6{*this, "Tid6"};
    plat::TextBox Tid7{*this, "Tid7"};
    plat::TextBox Tid8{*this, "Tid8"};
    plat::TextBox Tid9{*this, "Tid9"};
    plat::TextBox Tid10{*this, "Tid10"};
    plat::TextBox Sum1{*this, "Sum1"};
    plat::TextBox Sum2{*this, "Sum2"};
    plat::TextBox Sum3{*this, "Sum3"};
    plat::TextBox Sum4{*this, "Sum4"};
    plat::TextBox Sum5{*this, "Sum5"};
    plat::TextBox Sum6{*this, "Sum6"};
    plat::TextBox Sum7{*this, "Sum7"};
    plat::TextBox Sum8{*this, "Sum8"};
    plat::TextBox Sum9{*this, "Sum9"};
    plat::TextBox Sum10{*this, "Sum10"};
    plat::TextBox Datoen{*this, "Datoen"};              // the day today's list belongs to
    plat::TextBox Klokke{*this, "Klokke"};              // the clock
    plat::CommandButton Command1{*this, "Command1"};    // close: writes the file
    plat::CommandButton Command2{*this, "Command2"};    // reset both lists
    plat::TextBox Lyd{*this, "Lyd"};                    // stored sound setting: "Lyd" or "IkkeLyd"
    plat::SoundPlayer MMControl1{*this, "MMControl1"};  // applause
    plat::SoundPlayer MMControl2{*this, "MMControl2"};  // dice
    plat::SoundPlayer MMControl3{*this, "MMControl3"};  // pop
    plat::Timer Timer1{*this, "Timer1"};                // drives the clock

    // A list column's boxes, row 1 first (the columns are below the class).
    using BoxColumn = std::array<plat::TextBox HitListeForm::*, 10>;
    std::array<plat::TextBox*, 10> column(const BoxColumn& boxes);
    std::array<plat::TextBox*, 10> navn();
    std::array<plat::TextBox*, 10> tid();
    std::array<plat::TextBox*, 10> sum();
    std::array<plat::TextBox*, 10> dagensNavn();
    std::array<plat::TextBox*, 10> dagensSum();
    // Row markers by row, row 1 first: all-time row k is Label<k+1>, today's row k Label<22-k>.
    std::array<plat::Label*, 10> allTimeMarkers();
    std::array<plat::Label*, 10> todayMarkers();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Command1_Click();  // "Lukk": saves the lists, hides the markers and the window
    void Command2_Click();  // "Nullstill": empties both lists after a question
    void Timer1_Timer();    // the clock
    // A new score in a row of either list marks that row; a new best in row 1 is applauded.
    void Sum1_Change();
    void Sum2_Change();
    void Sum3_Change();
    void Sum4_Change();
    void Sum5_Change();
    void Sum6_Change();
    void Sum7_Change();
    void Sum8_Change();
    void Sum9_Change();
    void Sum10_Change();
    void DagensSum1_Change();
    void DagensSum2_Change();
    void DagensSum3_Change();
    void DagensSum4_Change();
    void DagensSum5_Change();
    void DagensSum6_Change();
    void DagensSum7_Change();
    void DagensSum8_Change();
    void DagensSum9_Change();
    void DagensSum10_Change();

private:
    void layout();
    void wire();

    texts::Edition edition_;
};

// The list columns' boxes in row order, named once: the window, the entry and the
// high-score file's record all take them from here.
inline constexpr HitListeForm::BoxColumn TidBoxes{
    &HitListeForm::Tid1, &HitListeForm::Tid2, &HitListeForm::Tid3, &HitListeForm::Tid4, &HitListeForm::Tid5,
    &HitListeForm::Tid6, &HitListeForm::Tid7, &HitListeForm::Tid8, &HitListeForm::Tid9, &HitListeForm::Tid10};
inline constexpr HitListeForm::BoxColumn NavnBoxes{
    &HitListeForm::Navn1, &HitListeForm::Navn2, &HitListeForm::Navn3, &HitListeForm::Navn4, &HitListeForm::Navn5,
    &HitListeForm::Navn6, &HitListeForm::Navn7, &HitListeForm::Navn8, &HitListeForm::Navn9, &HitListeForm::Navn10};
inline constexpr HitListeForm::BoxColumn SumBoxes{
    &HitListeForm::Sum1, &HitListeForm::Sum2, &HitListeForm::Sum3, &HitListeForm::Sum4, &HitListeForm::Sum5,
    &HitListeForm::Sum6, &HitListeForm::Sum7, &HitListeForm::Sum8, &HitListeForm::Sum9, &HitListeForm::Sum10};
inline constexpr HitListeForm::BoxColumn DagensNavnBoxes{
    &HitListeForm::DagensNavn1, &HitListeForm::DagensNavn2, &HitListeForm::DagensNavn3, &HitListeForm::DagensNavn4,
    &HitListeForm::DagensNavn5, &HitListeForm::DagensNavn6, &HitListeForm::DagensNavn7, &HitListeForm::DagensNavn8,
    &HitListeForm::DagensNavn9, &HitListeForm::DagensNavn10};
inline constexpr HitListeForm::BoxColumn DagensSumBoxes{
    &HitListeForm::DagensSum1, &HitListeForm::DagensSum2, &HitListeForm::DagensSum3, &HitListeForm::DagensSum4,
    &HitListeForm::DagensSum5, &HitListeForm::DagensSum6, &HitListeForm::DagensSum7, &HitListeForm::DagensSum8,
    &HitListeForm::DagensSum9, &HitListeForm::DagensSum10};

}  // namespace forms
