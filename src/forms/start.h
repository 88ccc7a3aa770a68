#pragma once
// The setup dialog: the number of players and their names. Its controls are the live
// store of both while the program runs.
#include "platform/form.h"
#include "texts/edition.h"

namespace program {
class Program;
}

namespace forms {

class StartForm : public platform::Form {
public:
    StartForm(platform::Application& app, texts::Edition edition);
    ~StartForm() override;

    // The running game, for the handlers; defined with the program, which owns the windows.
    program::Program& program() const;
    texts::Edition edition() const { return edition_; }

    platform::Label Label1{*this, "Label1"};
    platform::Label Label2{*this, "Label2"};  // name label of box 1
    platform::Label Label5{*this, "Label5"};  // name label of box 2
    platform::Label Label3{*this, "Label3"};  // name label of box 3
    platform::Label Label4{*this, "Label4"};  // name label of box 4
    platform::TextBox Spiller_A{*this, "Spiller_A"};
    platform::TextBox Spiller_B{*this, "Spiller_B"};
    platform::TextBox Spiller_C{*this, "Spiller_C"};
    platform::TextBox Spiller_D{*this, "Spiller_D"};
    platform::OptionButton Option1{*this, "Option1"};
    platform::OptionButton Option2{*this, "Option2"};
    platform::OptionButton Option3{*this, "Option3"};
    platform::OptionButton Option4{*this, "Option4"};
    platform::CommandButton Command1{*this, "Command1"};  // OK
    platform::CommandButton Command2{*this, "Command2"};  // cancel

    // The number of players the options select (1 to 4).
    int playerCount() const;

    void Command1_Click();  // OK: a new game with these names
    void Command2_Click();  // "Avbryt": back to the game, or the end before any game
    // The player count: as many name boxes as players are shown.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    // Enter in a name box moves on to the next one shown, and from the last one starts the game.
    void Spiller_A_KeyPress(int& keyAscii);
    void Spiller_B_KeyPress(int& keyAscii);
    void Spiller_C_KeyPress(int& keyAscii);
    void Spiller_D_KeyPress(int& keyAscii);
    void Form_Unload(int& cancel) override;
    // Whether a game has been shown in this run: before that the lists hold nothing of the
    // run, and leaving writes nothing.
    bool gameShown() const { return gameShown_; }

private:
    void layout();
    void wire();
    // The option handlers' common work: the dialog's height, the name boxes and labels
    // for this many players, and where the cursor goes.
    void showPlayers(int count);
    // Enter in a name box: on to the next shown box, or OK after the last.
    void enterPressed(int keyAscii, platform::TextBox* next);

    texts::Edition edition_;
    bool gameShown_ = false;
};

}  // namespace forms
