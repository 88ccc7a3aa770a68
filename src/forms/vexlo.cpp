#include "forms/vexlo.h"

namespace forms {

VexloForm::VexloForm(plat::Application& app, texts::Edition edition) : plat::Form(app, "VEXLO"), edition_(edition) {
    layout();
    wire();
}

VexloForm::~VexloForm() = default;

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
    Toolbar1.ButtonClick = [this](plat::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
}

std::array<plat::CommandButton*, 20> VexloForm::rowButtons() {
    return {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7,
            &Command8, &Command9, &Command10, &Command11, &Command12, &Command13, &Command14,
            &Command15, &Command16, &Command17, &Command18, &Command19, &Command20};
}

std::array<plat::Label*, 20> VexloForm::rowLabels() {
    return {&Label6, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12,
            &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19,
            &Label20, &Label21, &Label22, &Label23, &Label24, &Label25};
}

std::array<plat::TextBox*, 20> VexloForm::rowScoreBoxes() {
    return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text9,
            &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16,
            &Text17, &Text18, &Text19, &Text20, &Text21, &Text22};
}

std::array<plat::Image*, 6> VexloForm::dice() { return {&Ramme1, &Ramme2, &Ramme3, &Ramme4, &Ramme5, &Ramme6}; }

plat::Image& VexloForm::die(int k) { return *dice().at(std::size_t(k - 1)); }

plat::Image& VexloForm::facePicture(int f) {
    std::array<plat::Image*, 6> p{&Pos1, &Pos2, &Pos3, &Pos4, &Pos5, &Pos6};
    return *p.at(std::size_t(f - 1));
}

plat::Image& VexloForm::heldFacePicture(int f) {
    std::array<plat::Image*, 6> p{&Neg1, &Neg2, &Neg3, &Neg4, &Neg5, &Neg6};
    return *p.at(std::size_t(f - 1));
}

plat::Image* VexloForm::rollFrame(std::string_view name) {
    plat::Control* c = find(std::string(name));
    if (!c || c->kind() != plat::ControlKind::Image || name.empty() || name[0] != 'r') return nullptr;
    return static_cast<plat::Image*>(c);
}

}  // namespace forms
