/*
 * Builds the main window and gives views of its controls by role and by number. The constructor
 * first gathers the hidden die pictures in the window's control order, then lays out the window
 * and wires its events. Sheet, a table of member pointers for the 23 score boxes, is the source of
 * the row buttons, labels and boxes, whether by number, by section or all together. The numbered
 * accessors count from 1 and throw std::out_of_range outside their range.
 */
#include "forms/vexlo.h"

namespace forms {

namespace {

// The window's own naming: roll frames are the images named r<...>, the resting faces
// Pos<face> and the held faces Neg<face>.
bool isRollFrameName(std::string_view name) { return !name.empty() && name[0] == 'r'; }
// Any name starting with 'r' counts as a roll frame, so the constructor's image filter, not this
// test alone, keeps out other controls.
bool isDiePictureName(std::string_view name) {
    return isRollFrameName(name) || name.starts_with("Pos") || name.starts_with("Neg");
}

}  // namespace

VexloForm::VexloForm(platform::Application& app, texts::Edition edition)
    : platform::Form(app, "VEXLO"), edition_(edition) {
    // Only images are kept, in the order controls() gives them, which diePictures() and
    // rollFrames() then pass on.
    for (platform::Control* c : controls())
        if (c->kind() == platform::ControlKind::Image && isDiePictureName(c->name()))
            diePictures_.push_back(static_cast<platform::Image*>(c));
    layout();
    wire();
}

VexloForm::~VexloForm() = default;

// Binds each event to its handler: Timer1's Tick goes to Timer1_Timer, and the toolbar passes the
// clicked button. Only the text boxes listed here react to changes.
void VexloForm::wire() {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Command14.Click = [this] { Command14_Click(); };
    Command15.Click = [this] { Command15_Click(); };
    Command16.Click = [this] { Command16_Click(); };
    Command17.Click = [this] { Command17_Click(); };
    Command18.Click = [this] { Command18_Click(); };
    Command19.Click = [this] { Command19_Click(); };
    Command20.Click = [this] { Command20_Click(); };
    Command21.Click = [this] { Command21_Click(); };
    Command22.Click = [this] { Command22_Click(); };
    Command25.Click = [this] { Command25_Click(); };
    Ramme1.Click = [this] { Ramme1_Click(); };
    Ramme2.Click = [this] { Ramme2_Click(); };
    Ramme3.Click = [this] { Ramme3_Click(); };
    Ramme4.Click = [this] { Ramme4_Click(); };
    Ramme5.Click = [this] { Ramme5_Click(); };
    Ramme6.Click = [this] { Ramme6_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    Text2.Change = [this] { Text2_Change(); };
    Text3.Change = [this] { Text3_Change(); };
    Text4.Change = [this] { Text4_Change(); };
    Text5.Change = [this] { Text5_Change(); };
    Text6.Change = [this] { Text6_Change(); };
    Text8.Change = [this] { Text8_Change(); };
    Text22.Change = [this] { Text22_Change(); };
    SumOver.Change = [this] { SumOver_Change(); };
    Text29.Change = [this] { Text29_Change(); };
    Text30.Change = [this] { Text30_Change(); };
    Text23.Change = [this] { Text23_Change(); };
    Text97.Change = [this] { Text97_Change(); };
    en.Change = [this] { en_Change(); };
    Gauge1.Scroll = [this] { Gauge1_Scroll(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Toolbar1.ButtonClick = [this](platform::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
}

// Six upper rows come first, then their sum and bonus, fourteen lower rows and the grand total.
// Entries without a button are sums, which isRow() skips, leaving 20 rows: row n is Command<n>
// with Label<n+5>.
const std::array<SheetBox, 23> VexloForm::Sheet{{
    {&VexloForm::Text1, &VexloForm::Command1, &VexloForm::Label6, SheetSection::UpperRow},
    {&VexloForm::Text2, &VexloForm::Command2, &VexloForm::Label7, SheetSection::UpperRow},
    {&VexloForm::Text3, &VexloForm::Command3, &VexloForm::Label8, SheetSection::UpperRow},
    {&VexloForm::Text4, &VexloForm::Command4, &VexloForm::Label9, SheetSection::UpperRow},
    {&VexloForm::Text5, &VexloForm::Command5, &VexloForm::Label10, SheetSection::UpperRow},
    {&VexloForm::Text6, &VexloForm::Command6, &VexloForm::Label11, SheetSection::UpperRow},
    {&VexloForm::Text7, nullptr, nullptr, SheetSection::UpperSum},
    {&VexloForm::Text8, nullptr, nullptr, SheetSection::UpperBonus},
    {&VexloForm::Text9, &VexloForm::Command7, &VexloForm::Label12, SheetSection::LowerRow},
    {&VexloForm::Text10, &VexloForm::Command8, &VexloForm::Label13, SheetSection::LowerRow},
    {&VexloForm::Text11, &VexloForm::Command9, &VexloForm::Label14, SheetSection::LowerRow},
    {&VexloForm::Text12, &VexloForm::Command10, &VexloForm::Label15, SheetSection::LowerRow},
    {&VexloForm::Text13, &VexloForm::Command11, &VexloForm::Label16, SheetSection::LowerRow},
    {&VexloForm::Text14, &VexloForm::Command12, &VexloForm::Label17, SheetSection::LowerRow},
    {&VexloForm::Text15, &VexloForm::Command13, &VexloForm::Label18, SheetSection::LowerRow},
    {&VexloForm::Text16, &VexloForm::Command14, &VexloForm::Label19, SheetSection::LowerRow},
    {&VexloForm::Text17, &VexloForm::Command15, &VexloForm::Label20, SheetSection::LowerRow},
    {&VexloForm::Text18, &VexloForm::Command16, &VexloForm::Label21, SheetSection::LowerRow},
    {&VexloForm::Text19, &VexloForm::Command17, &VexloForm::Label22, SheetSection::LowerRow},
    {&VexloForm::Text20, &VexloForm::Command18, &VexloForm::Label23, SheetSection::LowerRow},
    {&VexloForm::Text21, &VexloForm::Command19, &VexloForm::Label24, SheetSection::LowerRow},
    {&VexloForm::Text22, &VexloForm::Command20, &VexloForm::Label25, SheetSection::LowerRow},
    {&VexloForm::Text23, nullptr, nullptr, SheetSection::GrandTotal},
}};

namespace {

// The members of the sheet's rows, in row order.
template <class Control>
std::array<Control*, 20> rowMembers(VexloForm& v, Control VexloForm::*SheetBox::*member) {
    // Fills the array in Sheet order: the ninth entry, Text9, is the seventh row, so it lands at
    // index 6.
    std::array<Control*, 20> out{};
    std::size_t r = 0;
    for (const SheetBox& b : VexloForm::Sheet)
        if (b.isRow()) out.at(r++) = &(v.*(b.*member));
    return out;
}

}  // namespace

std::array<platform::CommandButton*, 20> VexloForm::rowButtons() { return rowMembers(*this, &SheetBox::button); }

std::array<platform::Label*, 20> VexloForm::rowLabels() { return rowMembers(*this, &SheetBox::label); }

std::array<platform::TextBox*, 20> VexloForm::rowScoreBoxes() { return rowMembers(*this, &SheetBox::box); }

// Row n is index n - 1, so row 7 is Command7; n of 0 or 21 makes at() throw std::out_of_range.
// Each call rebuilds the whole array.
platform::CommandButton& VexloForm::rowButton(int n) { return *rowButtons().at(std::size_t(n - 1)); }

platform::Label& VexloForm::rowLabel(int n) { return *rowLabels().at(std::size_t(n - 1)); }

// Row 7 gives Text9, because the sum and bonus boxes Text7 and Text8 are not rows.
platform::TextBox& VexloForm::scoreBox(int n) { return *rowScoreBoxes().at(std::size_t(n - 1)); }

// Keeps Sheet order: UpperRow gives six boxes, LowerRow fourteen, and each sum section one.
std::vector<platform::TextBox*> VexloForm::rowScoreBoxes(SheetSection section) {
    std::vector<platform::TextBox*> out;
    for (const SheetBox& b : Sheet)
        if (b.section == section) out.push_back(&(this->*b.box));
    return out;
}

// All 23 boxes, sums included, with index i matching Sheet[i], the same top-to-bottom order as
// ParkedSheet::sheet.
std::array<platform::TextBox*, 23> VexloForm::sheetBoxes() {
    std::array<platform::TextBox*, 23> out{};
    for (std::size_t i = 0; i < Sheet.size(); ++i) out[i] = &(this->*Sheet[i].box);
    return out;
}

std::array<platform::TextBox*, 4> VexloForm::participantNames() { return {&SpillerA, &SpillerB, &SpillerC, &SpillerD}; }

std::array<platform::TextBox*, 4> VexloForm::participantTotals() { return {&Text24, &Text25, &Text26, &Text28}; }

std::array<platform::Image*, 6> VexloForm::dice() { return {&Ramme1, &Ramme2, &Ramme3, &Ramme4, &Ramme5, &Ramme6}; }

// k runs from 1 to 6; any other k throws std::out_of_range.
platform::Image& VexloForm::die(int k) { return *dice().at(std::size_t(k - 1)); }

platform::Image& VexloForm::facePicture(int f) {
    std::array<platform::Image*, 6> p{&Pos1, &Pos2, &Pos3, &Pos4, &Pos5, &Pos6};
    return *p.at(std::size_t(f - 1));
}

platform::Image& VexloForm::heldFacePicture(int f) {
    std::array<platform::Image*, 6> p{&Neg1, &Neg2, &Neg3, &Neg4, &Neg5, &Neg6};
    return *p.at(std::size_t(f - 1));
}

// Accepts only an image whose name starts with 'r'. An unknown name, another kind of control or an
// image such as Pos1 gives null rather than an exception.
platform::Image* VexloForm::rollFrame(std::string_view name) {
    platform::Control* c = find(std::string(name));
    if (!c || c->kind() != platform::ControlKind::Image || !isRollFrameName(name)) return nullptr;
    return static_cast<platform::Image*>(c);
}

// Filters the cached list instead of searching the controls again, so frames keep the window's
// order.
std::vector<platform::Image*> VexloForm::rollFrames() {
    std::vector<platform::Image*> out;
    for (platform::Image* image : diePictures_)
        if (isRollFrameName(image->name())) out.push_back(image);
    return out;
}

}  // namespace forms
