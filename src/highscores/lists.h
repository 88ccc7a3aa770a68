#pragma once
// The high-score window's boxes and markers in the orders the game works through them.
#include <array>

#include "platform/controls.h"

namespace forms {
class HitListeForm;
}

namespace highscores {

// The 52 boxes in the order of the high-score file's fields: the all-time dates, names
// and scores, the sound setting, today's names and scores, the list date.
std::array<plat::TextBox*, 52> recordBoxes(forms::HitListeForm& h);

// Row markers by row, row 1 first: all-time row k is Label<k+1>, today's row k Label<22-k>.
std::array<plat::Label*, 10> allTimeMarkers(forms::HitListeForm& h);
std::array<plat::Label*, 10> todayMarkers(forms::HitListeForm& h);

// The file's read step (inside the window's load) and write step (inside "Lukk").
void readHighScoreFile(forms::HitListeForm& h);
// Returns false when the file could not be written; the player has been told why, and
// the file on disk is as it was.
bool writeHighScoreFile(forms::HitListeForm& h);

}  // namespace highscores
