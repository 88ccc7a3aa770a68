#pragma once
// The texts of the high-score window and of its two questions before the lists are reset.
#include "texts/edition.h"

namespace texts {

struct HitListeTexts {
    const char* caption;
    const char* todayHeading;    // Label22
    const char* allTimeHeading;  // Label1
    const char* clockDesign;     // Klokke until the first tick
    const char* marker;          // the row markers' caption
    const char* close;           // Command1
    const char* reset;           // Command2
    const char* resetQuestion;
    const char* resetWarning;
    const char* resetTitle;
    // The lists could not be saved: the file's path and the reason follow.
    const char* saveFailedLead;
    const char* saveFailedReason;
    const char* saveFailedTail;
    // The file held a damaged record: the file's path, then the backup's path follow.
    const char* damagedLead;
    const char* damagedBackup;
    const char* damagedTail;
    // A damaged file of which no backup could be made: the file's path and the reason follow.
    const char* damagedNoBackup;
    const char* damagedNoBackupTail;
    // A file far larger than any the game writes: the file's path follows.
    const char* tooLargeLead;
    const char* tooLargeTail;
};

const HitListeTexts& hitListeTexts(Edition e);

}  // namespace texts
