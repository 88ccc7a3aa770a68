#pragma once
// The program's own messages: the two that stop the game over an unreadable list date,
// and the words of the message shown for an error that nothing else answers.
#include "texts/edition.h"

namespace texts {

struct ProgramTexts {
    Text dateTitle;
    // Today's own date text could not be read back: the machine's date format has no
    // separators. Three pieces, joined by single blanks.
    Text noSeparatorHead;
    Text noSeparatorWhy;
    Text noSeparatorTail;
    // A stored date could not be read: the date format changed since it was written.
    Text formatChanged;
    // The run-time error message around the error's description and number.
    Text errorLead;
    Text errorNumber;  // followed by the number and ")"
    Text errorTail;
};

const ProgramTexts& programTexts(Edition e);

// What went wrong, in the edition's words, for the run-time errors the game can meet;
// null for any other number.
const char* runtimeErrorDescription(Edition e, int number);

}  // namespace texts
