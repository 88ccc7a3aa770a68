#pragma once
// The high-score file: its fields in order, and its read and write steps.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace forms {
class HitListeForm;
}

namespace highscores {

// The 52 boxes in the order of the high-score file's fields: the all-time dates, names
// and scores, the sound setting, today's names and scores, the list date.
std::array<platform::TextBox*, 52> recordBoxes(forms::HitListeForm& h);

// The 52 texts of the file as this game last knew it: as read at the load, then as each
// save found its own lists. Another game may save in between; a save carries only what
// changed since into the file as it is then. None before the load.
struct KnownFile {
    std::optional<std::vector<std::string>> record;
    // "Nullstill" since: every row the lists hold is an entry made since, though it may
    // equal a row this game knew, and every row it knew is to go.
    bool listsReset = false;
};

// The most a high-score file may hold to be read at all: far above the largest the game can
// write (52 fields of a full text box each, every character taking three bytes, come to
// about 5 MB), so that a file this large is not one of ours and is left alone instead of
// being read into memory.
constexpr std::size_t MaxFileBytes = std::size_t(64) << 20;

// "Nullstill" emptied both lists: the next save takes out of the file what this game knew.
void listsReset(forms::HitListeForm& h);

// The file's read step (inside the window's load) and write step (inside "Lukk").
void readHighScoreFile(forms::HitListeForm& h);
// Returns false when the file could not be written; the player has been told why, and
// the file on disk is as it was.
bool writeHighScoreFile(forms::HitListeForm& h);

}  // namespace highscores
