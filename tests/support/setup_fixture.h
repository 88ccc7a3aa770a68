#pragma once
// The program from its start: the setup dialog alone, an empty high-score file in the
// current directory, and the player's ways of filling in the dialog.
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/highscore_support.h"

namespace testing_support {

// A high-score file with every field empty: empty lists, no sound setting, no date.
inline std::string emptyHighScoreRecord() { return recordLine({}); }

class SetupFixture : public GameFixture {
protected:
    explicit SetupFixture(texts::Edition edition = texts::Edition::Norwegian) : GameFixture(edition) {
        services.dir.write("HITLISTE.DAT", emptyHighScoreRecord());
        launch();
    }

    platform::OptionButton& option(int players) {
        platform::OptionButton* o[] = {&start().Option1, &start().Option2, &start().Option3, &start().Option4};
        return *o[players - 1];
    }
    platform::TextBox& nameBox(int player) {
        platform::TextBox* b[] = {&start().Spiller_A, &start().Spiller_B, &start().Spiller_C, &start().Spiller_D};
        return *b[player - 1];
    }

    // Chooses the player count and types the names, as a player fills in the dialog.
    void fillIn(const std::vector<std::string>& names) {
        program.click(option(int(names.size())));
        for (std::size_t i = 0; i < names.size(); ++i) program.typeText(nameBox(int(i) + 1), names[i]);
    }
    void pressOk() { program.click(start().Command1); }
    void newGame(const std::vector<std::string>& names) {
        fillIn(names);
        pressOk();
    }
};

}  // namespace testing_support
