#pragma once
// The high-score window: the all-time and today's lists with their row markers, the list
// date, the clock, the stored sound setting and the game's three sound players.
#include <array>
#include <string>

#include "platform/form.h"
#include "texts/edition.h"

namespace program {
class Program;
}

namespace forms {

class HitListeForm : public platform::Form {
public:
    HitListeForm(platform::Application& app, texts::Edition edition);
    ~HitListeForm() override;

    // The running game, for the handlers; defined with the program, which owns the windows.
    program::Program& program() const;
    texts::Edition edition() const { return edition_; }

    // The font and widths (twips) of the boxes that show dates and the clock: the view
    // writes these in forms of the locale that fit them whole.
    static platform::Font textFont() { return {"MS Sans Serif", 7.8, true}; }
    static constexpr int ListDateWidth = 1035;     // Datoen, flat
    static constexpr int ClockWidth = 915;         // Klokke, flat
    static constexpr int AllTimeDateWidth = 1185;  // Tid1 .. Tid10, sunken

    platform::Label Label22{*this, "Label22"};  // heading of today's list
    platform::Label Label1{*this, "Label1"};    // heading of the all-time list
    // Row markers "<-": all-time row k is Label<k+1>, today's row k is Label<22-k>.
    platform::Label Label2{*this, "Label2"};
    platform::Label Label3{*this, "Label3"};
    platform::Label Label4{*this, "Label4"};
    platform::Label Label5{*this, "Label5"};
    platform::Label Label6{*this, "Label6"};
    platform::Label Label7{*this, "Label7"};
    platform::Label Label8{*this, "Label8"};
    platform::Label Label9{*this, "Label9"};
    platform::Label Label10{*this, "Label10"};
    platform::Label Label11{*this, "Label11"};
    platform::Label Label12{*this, "Label12"};
    platform::Label Label13{*this, "Label13"};
    platform::Label Label14{*this, "Label14"};
    platform::Label Label15{*this, "Label15"};
    platform::Label Label16{*this, "Label16"};
    platform::Label Label17{*this, "Label17"};
    platform::Label Label18{*this, "Label18"};
    platform::Label Label19{*this, "Label19"};
    platform::Label Label20{*this, "Label20"};
    platform::Label Label21{*this, "Label21"};

    platform::TextBox DagensNavn1{*this, "DagensNavn1"};
    platform::TextBox DagensNavn2{*this, "DagensNavn2"};
    platform::TextBox DagensNavn3{*this, "DagensNavn3"};
    platform::TextBox DagensNavn4{*this, "DagensNavn4"};
    platform::TextBox DagensNavn5{*this, "DagensNavn5"};
    platform::TextBox DagensNavn6{*this, "DagensNavn6"};
    platform::TextBox DagensNavn7{*this, "DagensNavn7"};
    platform::TextBox DagensNavn8{*this, "DagensNavn8"};
    platform::TextBox DagensNavn9{*this, "DagensNavn9"};
    platform::TextBox DagensNavn10{*this, "DagensNavn10"};
    platform::TextBox DagensSum1{*this, "DagensSum1"};
    platform::TextBox DagensSum2{*this, "DagensSum2"};
    platform::TextBox DagensSum3{*this, "DagensSum3"};
    platform::TextBox DagensSum4{*this, "DagensSum4"};
    platform::TextBox DagensSum5{*this, "DagensSum5"};
    platform::TextBox DagensSum6{*this, "DagensSum6"};
    platform::TextBox DagensSum7{*this, "DagensSum7"};
    platform::TextBox DagensSum8{*this, "DagensSum8"};
    platform::TextBox DagensSum9{*this, "DagensSum9"};
    platform::TextBox DagensSum10{*this, "DagensSum10"};
    platform::TextBox Navn1{*this, "Navn1"};
    platform::TextBox Navn2{*this, "Navn2"};
    platform::TextBox Navn3{*this, "Navn3"};
    platform::TextBox Navn4{*this, "Navn4"};
    platform::TextBox Navn5{*this, "Navn5"};
    platform::TextBox Navn6{*this, "Navn6"};
    platform::TextBox Navn7{*this, "Navn7"};
    platform::TextBox Navn8{*this, "Navn8"};
    platform::TextBox Navn9{*this, "Navn9"};
    platform::TextBox Navn10{*this, "Navn10"};
    platform::TextBox Tid1{*this, "Tid1"};
    platform::TextBox Tid2{*this, "Tid2"};
    platform::TextBox Tid3{*this, "Tid3"};
    platform::TextBox Tid4{*this, "Tid4"};
    platform::TextBox Tid5{*this, "Tid5"};
    platform::TextBox Tid6{*this, "Tid6"};
    platform::TextBox Tid7{*this, "Tid7"};
    platform::TextBox Tid8{*this, "Tid8"};
    platform::TextBox Tid9{*this, "Tid9"};
    platform::TextBox Tid10{*this, "Tid10"};
    platform::TextBox Sum1{*this, "Sum1"};
    platform::TextBox Sum2{*this, "Sum2"};
    platform::TextBox Sum3{*this, "Sum3"};
    platform::TextBox Sum4{*this, "Sum4"};
    platform::TextBox Sum5{*this, "Sum5"};
    platform::TextBox Sum6{*this, "Sum6"};
    platform::TextBox Sum7{*this, "Sum7"};
    platform::TextBox Sum8{*this, "Sum8"};
    platform::TextBox Sum9{*this, "Sum9"};
    platform::TextBox Sum10{*this, "Sum10"};
    platform::TextBox Datoen{*this, "Datoen"};              // the day today's list belongs to
    platform::TextBox Klokke{*this, "Klokke"};              // the clock
    platform::CommandButton Command1{*this, "Command1"};    // close: writes the file
    platform::CommandButton Command2{*this, "Command2"};    // reset both lists
    platform::TextBox Lyd{*this, "Lyd"};                    // stored sound setting: "Lyd" or "IkkeLyd"
    platform::SoundPlayer MMControl1{*this, "MMControl1"};  // applause
    platform::SoundPlayer MMControl2{*this, "MMControl2"};  // dice
    platform::SoundPlayer MMControl3{*this, "MMControl3"};  // pop
    platform::Timer Timer1{*this, "Timer1"};                // drives the clock

    // A list column's boxes, row 1 first (the columns are below the class).
    using BoxColumn = std::array<platform::TextBox HitListeForm::*, 10>;
    std::array<platform::TextBox*, 10> column(const BoxColumn& boxes);
    std::array<platform::TextBox*, 10> navn();
    std::array<platform::TextBox*, 10> tid();
    std::array<platform::TextBox*, 10> sum();
    std::array<platform::TextBox*, 10> dagensNavn();
    std::array<platform::TextBox*, 10> dagensSum();
    // Row markers by row, row 1 first: all-time row k is Label<k+1>, today's row k Label<22-k>.
    std::array<platform::Label*, 10> allTimeMarkers();
    std::array<platform::Label*, 10> todayMarkers();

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
