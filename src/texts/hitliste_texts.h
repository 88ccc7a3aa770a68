#pragma once
// The texts of the high-score window and of its two questions before the lists are reset.
#include "texts/edition.h"

namespace texts {

struct HitListeTexts {
    Text caption;
    Text todayHeading;    // Label22
    Text allTimeHeading;  // Label1
    Text clockDesign;     // Klokke until the first tick
    Text marker;          // the row markers' caption
    Text close;           // Command1
    Text reset;           // Command2
    Text resetQuestion;
    Text resetWarning;
    Text resetTitle;
    // The lists could not be saved: the file's path and the reason follow.
    Text saveFailedLead;
    Text saveFailedReason;
    Text saveFailedTail;
    // The file held a damaged record: the file's path, then the backup's path follow.
    Text damagedLead;
    Text damagedBackup;
    Text damagedTail;
    // A damaged file of which no backup could be made: the file's path and the reason follow.
    Text damagedNoBackup;
    Text damagedNoBackupTail;
    // A file far larger than any the game writes: the file's path follows.
    Text tooLargeLead;
    Text tooLargeTail;
};

const HitListeTexts& hitListeTexts(Edition e);

}  // namespace texts
