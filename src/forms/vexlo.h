#pragma once
// The main window: the game's central object. Its controls are the game's state, so
// they keep their given names; its member functions are the handlers and public methods
// of the game, defined in the folder of the subsystem each belongs to.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "texts/edition.h"

namespace program {
class Program;
}
namespace texts {
struct VexloTexts;
}

namespace forms {

class VexloForm;

// Where a box of the score sheet stands: the upper rows add up to the upper sum and its
// bonus, and everything to the grand total.
enum class SheetSection { UpperRow, UpperSum, UpperBonus, LowerRow, GrandTotal };

// One box of the score sheet, top to bottom: the box, the button that scores it and the
// label beneath that button (rows only), and its section.
struct SheetBox {
    platform::TextBox VexloForm::*box;
    platform::CommandButton VexloForm::*button;
    platform::Label VexloForm::*label;
    SheetSection section;
    bool isRow() const { return button != nullptr; }
};

// The sheet of a player who is not on turn. Handed over in this order: the sheet's boxes,
// the running total, the rolls in hand, the standing against four of each face.
struct ParkedSheet {
    std::array<std::string, 23> sheet;  // the score sheet's boxes, top to bottom
    std::string runningTotal;
    std::string rollsInHand;
    std::string bonusPace;

    const std::string& grandTotal() const { return sheet.back(); }
    // The sheet a player starts a game with: empty, with three rolls in hand.
    static ParkedSheet fresh() { return {.sheet = {}, .runningTotal = {}, .rollsInHand = "3", .bonusPace = {}}; }
};

class VexloForm : public platform::Form {
public:
    VexloForm(platform::Application& app, texts::Edition edition);
    ~VexloForm() override;

    // The running game, for the handlers; defined with the program, which owns the windows.
    program::Program& program() const;
    texts::Edition edition() const { return edition_; }

    // Labels first: they lie beneath the buttons and boxes of the same rectangles.
    // The rows' labels show through once a row's button is hidden.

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
    platform::Label Label22{*this, "Label22"};
    platform::Label Label23{*this, "Label23"};
    platform::Label Label24{*this, "Label24"};
    platform::Label Label25{*this, "Label25"};
    platform::Label Label2{*this, "Label2"};                          // "Sum"
    platform::Label Label3{*this, "Label3"};                          // "Bonus"
    platform::Label Label4{*this, "Label4"};                          // "Totalsum"
    platform::Image Image1{*this, "Image1"};                          // logo
    platform::Label IstedenforSSPanel2{*this, "IstedenforSSPanel2"};  // greeting of the turn

    // The dice: which picture a die shows is its face and whether it is held.
    platform::Image Ramme1{*this, "Ramme1"};
    platform::Image Ramme2{*this, "Ramme2"};
    platform::Image Ramme3{*this, "Ramme3"};
    platform::Image Ramme4{*this, "Ramme4"};
    platform::Image Ramme5{*this, "Ramme5"};
    platform::Image Ramme6{*this, "Ramme6"};

    // Hidden images that only hold the pictures the dice show, compared by identity.
    platform::Image Pos1{*this, "Pos1"};
    platform::Image Pos2{*this, "Pos2"};
    platform::Image Pos3{*this, "Pos3"};
    platform::Image Pos4{*this, "Pos4"};
    platform::Image Pos5{*this, "Pos5"};
    platform::Image Pos6{*this, "Pos6"};
    platform::Image Neg1{*this, "Neg1"};
    platform::Image Neg2{*this, "Neg2"};
    platform::Image Neg3{*this, "Neg3"};
    platform::Image Neg4{*this, "Neg4"};
    platform::Image Neg5{*this, "Neg5"};
    platform::Image Neg6{*this, "Neg6"};
    platform::Image r1_3{*this, "r1_3"};
    platform::Image r1_4{*this, "r1_4"};
    platform::Image r1_5{*this, "r1_5"};
    platform::Image r2_1{*this, "r2_1"};
    platform::Image r2_1x{*this, "r2_1x"};
    platform::Image r2_3x{*this, "r2_3x"};
    platform::Image r2_4{*this, "r2_4"};
    platform::Image r2x{*this, "r2x"};
    platform::Image r3_1{*this, "r3_1"};
    platform::Image r3_2{*this, "r3_2"};
    platform::Image r3_5x{*this, "r3_5x"};
    platform::Image r3x{*this, "r3x"};
    platform::Image r4_1{*this, "r4_1"};
    platform::Image r4_2{*this, "r4_2"};
    platform::Image r4_2x{*this, "r4_2x"};
    platform::Image r4_5{*this, "r4_5"};
    platform::Image r4_5x{*this, "r4_5x"};
    platform::Image r5_3{*this, "r5_3"};
    platform::Image r5_3x{*this, "r5_3x"};
    platform::Image r5_4x{*this, "r5_4x"};
    platform::Image r5_6{*this, "r5_6"};
    platform::Image r6_2{*this, "r6_2"};
    platform::Image r6x{*this, "r6x"};
    platform::Image r6x_2{*this, "r6x_2"};
    platform::Image r6x_3{*this, "r6x_3"};
    platform::Image r6x_4{*this, "r6x_4"};
    platform::Image r6x_4x{*this, "r6x_4x"};
    platform::Image r6x_5{*this, "r6x_5"};
    // Two frames the window keeps although no roll ever shows them.
    platform::Image r2_3{*this, "r2_3"};
    platform::Image r3_2x{*this, "r3_2x"};

    // The score sheet of the player on turn; an empty box is an open row.
    platform::CommandButton Command1{*this, "Command1"};    // row 1
    platform::CommandButton Command2{*this, "Command2"};    // row 2
    platform::CommandButton Command3{*this, "Command3"};    // row 3
    platform::CommandButton Command4{*this, "Command4"};    // row 4
    platform::CommandButton Command5{*this, "Command5"};    // row 5
    platform::CommandButton Command6{*this, "Command6"};    // row 6
    platform::CommandButton Command7{*this, "Command7"};    // row 7
    platform::CommandButton Command8{*this, "Command8"};    // row 8
    platform::CommandButton Command9{*this, "Command9"};    // row 9
    platform::CommandButton Command10{*this, "Command10"};  // row 10
    platform::CommandButton Command11{*this, "Command11"};  // row 11
    platform::CommandButton Command12{*this, "Command12"};  // row 12
    platform::CommandButton Command13{*this, "Command13"};  // row 13
    platform::CommandButton Command14{*this, "Command14"};  // row 14
    platform::CommandButton Command15{*this, "Command15"};  // row 15
    platform::CommandButton Command16{*this, "Command16"};  // row 16
    platform::CommandButton Command17{*this, "Command17"};  // row 17
    platform::CommandButton Command18{*this, "Command18"};  // row 18
    platform::CommandButton Command19{*this, "Command19"};  // row 19
    platform::CommandButton Command20{*this, "Command20"};  // row 20
    platform::TextBox Text1{*this, "Text1"};
    platform::TextBox Text2{*this, "Text2"};
    platform::TextBox Text3{*this, "Text3"};
    platform::TextBox Text4{*this, "Text4"};
    platform::TextBox Text5{*this, "Text5"};
    platform::TextBox Text6{*this, "Text6"};
    platform::TextBox Text7{*this, "Text7"};      // upper sum, behind SumOver
    platform::TextBox Text30{*this, "Text30"};    // standing against four of each face
    platform::TextBox SumOver{*this, "SumOver"};  // running upper sum
    platform::TextBox Text8{*this, "Text8"};      // upper bonus
    platform::TextBox Text9{*this, "Text9"};
    platform::TextBox Text10{*this, "Text10"};
    platform::TextBox Text11{*this, "Text11"};
    platform::TextBox Text12{*this, "Text12"};
    platform::TextBox Text13{*this, "Text13"};
    platform::TextBox Text14{*this, "Text14"};
    platform::TextBox Text15{*this, "Text15"};
    platform::TextBox Text16{*this, "Text16"};
    platform::TextBox Text17{*this, "Text17"};
    platform::TextBox Text18{*this, "Text18"};
    platform::TextBox Text19{*this, "Text19"};
    platform::TextBox Text20{*this, "Text20"};
    platform::TextBox Text21{*this, "Text21"};
    platform::TextBox Text22{*this, "Text22"};
    platform::TextBox Text23{*this, "Text23"};  // grand total, behind Text29
    platform::TextBox Text29{*this, "Text29"};  // running total

    platform::CommandButton Command21{*this, "Command21"};             // roll
    platform::CommandButton Command22{*this, "Command22"};             // undo
    platform::PictureBox Picture1{*this, "Picture1"};                  // turn panel over the dice
    platform::CommandButton Command25{*this, "Command25", &Picture1};  // hand-over
    platform::Slider Gauge1{*this, "Gauge1"};                          // rolls meter
    platform::TextBox Text97{*this, "Text97"};                         // rolls in hand
    platform::TextBox en{*this, "en"};                                 // roll step counter
    platform::Timer Timer1{*this, "Timer1"};                           // roll clock

    platform::TextBox SpillerA{*this, "SpillerA"};
    platform::TextBox SpillerB{*this, "SpillerB"};
    platform::TextBox SpillerC{*this, "SpillerC"};
    platform::TextBox SpillerD{*this, "SpillerD"};
    platform::TextBox Text24{*this, "Text24"};
    platform::TextBox Text25{*this, "Text25"};
    platform::TextBox Text26{*this, "Text26"};
    platform::TextBox Text28{*this, "Text28"};
    platform::TextBox Spiller{*this, "Spiller"};  // name of the player on turn

    platform::ImageList ImageList1{*this, "ImageList1"};
    platform::Toolbar Toolbar1{*this, "Toolbar1"};

    // The score sheet, top to bottom: the one list every other view of the sheet comes from.
    static const std::array<SheetBox, 23> Sheet;

    // The main controls by their roles. The controls keep the design's names, as do their
    // handlers (the roll button is Command21, its click Command21_Click); code that speaks
    // of a role says it by these. Functions rather than references to the members, so the
    // window stays as small as it was and the roles cannot be set to other controls.
    platform::CommandButton& rollButton() { return Command21; }
    platform::CommandButton& undoButton() { return Command22; }
    platform::CommandButton& handOverButton() { return Command25; }  // on the turn panel
    platform::PictureBox& turnPanel() { return Picture1; }           // over the dice between turns
    platform::TextBox& rollsInHand() { return Text97; }              // hidden: the meter shows it
    platform::Slider& rollsMeter() { return Gauge1; }
    platform::Timer& rollClock() { return Timer1; }
    platform::TextBox& rollStep() { return en; }  // counts the roll clock's steps
    platform::CommandButton& rowButton(int n);    // rows 1..20: Command<n>
    platform::Label& rowLabel(int n);             // beneath the row's button: Label<n + 5>
    platform::TextBox& scoreBox(int n);           // the row's score: Text1..Text6, Text9..Text22
    platform::TextBox& upperSum() { return Text7; }
    platform::TextBox& runningUpperSum() { return SumOver; }
    platform::TextBox& upperBonus() { return Text8; }
    platform::TextBox& grandTotal() { return Text23; }
    platform::TextBox& runningTotal() { return Text29; }
    platform::TextBox& bonusPace() { return Text30; }  // the standing against four of each face
    platform::Image& die(int k);                       // 1..6: Ramme<k>
    platform::Label& greeting() { return IstedenforSSPanel2; }
    platform::TextBox& playerOnTurn() { return Spiller; }
    platform::Image& logo() { return Image1; }
    platform::Toolbar& toolbar() { return Toolbar1; }

    // Rows, dice and pictures by number, for the code that works through them in order.
    std::array<platform::CommandButton*, 20> rowButtons();
    std::array<platform::Label*, 20> rowLabels();
    std::array<platform::TextBox*, 20> rowScoreBoxes();
    std::vector<platform::TextBox*> rowScoreBoxes(SheetSection section);  // one section's rows
    std::array<platform::TextBox*, 23> sheetBoxes();                      // every box of the sheet
    // The participants' names and their totals, players A to D.
    std::array<platform::TextBox*, 4> participantNames();
    std::array<platform::TextBox*, 4> participantTotals();
    std::array<platform::Image*, 6> dice();
    platform::Image& facePicture(int f);                // Pos1..Pos6
    platform::Image& heldFacePicture(int f);            // Neg1..Neg6
    platform::Image* rollFrame(std::string_view name);  // null for an unknown name
    // Every hidden image whose picture a die can show: the faces, the held faces and the
    // roll frames, in the window's order.
    const std::vector<platform::Image*>& diePictures() const { return diePictures_; }
    std::vector<platform::Image*> rollFrames();  // the roll frames alone

    // Public methods.
    // The close of a turn, the last step of every row click: totals, the lists, the next roll.
    void IstedenforCommand23();
    // The evaluation of the dice at rest: hints on the rows they would score, then the
    // rows, "Kast" and the dice enabled again.
    void IstedenforCommand24();
    // A new game from the names in the setup dialog.
    void IstedenforCommand26();
    // The end of a roll once every die has landed: the dice are evaluated.
    void RestenAvKast();
    // Empties today's list once its date lies before today; the load runs it, and every
    // turn close the same check. A list date that cannot be read raises program::UnreadableDate.
    void NewDayCheck();
    // Enters the finished sheet's total into the all-time and today's lists where it beats
    // a listed score; a sheet still open leaves both lists alone. Run by every turn close.
    void HighScoreEntry();
    // One roll step of one die toward a face: X<a> for die 1, X<a>_<b> for die b.
    void X1();
    void X1_2();
    void X1_3();
    void X1_4();
    void X1_5();
    void X1_6();
    void X2();
    void X2_2();
    void X2_3();
    void X2_4();
    void X2_5();
    void X2_6();
    void X3();
    void X3_2();
    void X3_3();
    void X3_4();
    void X3_5();
    void X3_6();
    void X4();
    void X4_2();
    void X4_3();
    void X4_4();
    void X4_5();
    void X4_6();
    void X5();
    void X5_2();
    void X5_3();
    void X5_4();
    void X5_5();
    void X5_6();
    void X6();
    void X6_2();
    void X6_3();
    void X6_4();
    void X6_5();
    void X6_6();
    // Drops a roll that is still running, before a new game puts the dice on new faces:
    // the roll clock stops and nothing is evaluated or enabled.
    void stopRoll();
    // The standing against four of each face explains itself while it shows a value.
    void explainBonusPace();

    // Handlers.
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Click() override;
    // The row buttons 1 to 20: the row scores the dice on the table.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void Command21_Click();  // "Kast": the roll
    void Command22_Click();  // "Angre": takes back the last row scored
    void Command25_Click();  // "Ferdig": the hand-over to the next player
    // A click on a die holds it or lets it go.
    void Ramme1_Click();
    void Ramme2_Click();
    void Ramme3_Click();
    void Ramme4_Click();
    void Ramme5_Click();
    void Ramme6_Click();
    // The sheet's own reactions to its boxes: the running upper sum, the applause for a
    // hundred, a dash for zero, the game's end once the grand total is written.
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Text5_Change();
    void Text6_Change();
    void Text8_Change();
    void Text22_Change();
    void SumOver_Change();
    void Text29_Change();
    void Text30_Change();
    void Text23_Change();
    void Text97_Change();  // the rolls in hand move the meter
    void Gauge1_Scroll();  // a drag on the meter: it tells the player off, and counts nothing
    void en_Change();      // one step of every die, on each count of the roll clock
    void Timer1_Timer();   // the roll clock's tick
    void Toolbar1_ButtonClick(platform::ToolbarButton& button);

    // Variables. Numbers start at 0, which equals none of the faces 1 to 6.
    // Evaluation results: a dice sum, or nothing.
    std::optional<int> FirstPair, SecondPair, ThirdPair, FirstTriple, SecondTriple, FourAlike, FiveAlike;
    std::string LastScoredButton;
    std::string BonusPaceBackup;
    std::array<ParkedSheet, 4> ParkedSheets{};  // players A to D
    std::array<double, 7> DieValue{};           // index 1..6
    int PhaseBreakStep = 0;
    std::array<int, 7> DieLanded{};  // index 1..6
    int StartFace1 = 0, StartFace2 = 0, StartFace3 = 0, StartFace4 = 0, StartFace5 = 0, StartFace6 = 0;
    // The roll clock's own flag, kept from tick to tick.
    bool StepPhase = false;
    // The player count of the running game, kept when its names were accepted, so that a
    // dialog opened over the game and cancelled cannot change the game under way.
    int GamePlayerCount = 0;

private:
    void layout();  // the window as designed; calls the parts below
    void layoutSheet(const texts::VexloTexts& t);
    void layoutTurn(const texts::VexloTexts& t);
    void layoutParticipants(const texts::VexloTexts& t);
    void layoutDice();
    void layoutToolbar();   // the toolbar's buttons and images
    void loadRollFrames();  // the pictures of the rolling dice
    void wire();            // controls' events to the handlers

    texts::Edition edition_;
    std::vector<platform::Image*> diePictures_;
};

}  // namespace forms
