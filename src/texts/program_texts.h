#pragma once
// The program's own messages: the two that stop the game over an unreadable list date,
// and the words of the message shown for an error that nothing else answers.
#include "texts/edition.h"

namespace texts {

struct ProgramTexts {
    const char* dateTitle;
    // Today's own date text could not be read back: the machine's date format has no
    // separators. Three pieces, joined by single blanks.
    const char* noSeparatorHead;
    const char* noSeparatorWhy;
    const char* noSeparatorTail;
    // A stored date could not be read: the date format changed since it was written.
    const char* formatChanged;
    // The run-time error message around the error's description and number.
    const char* errorLead;
    const char* errorNumber;  // followed by the number and ")"
    const char* errorTail;
};

const ProgramTexts& programTexts(Edition e);

// What went wrong, in the edition's words, for the run-time errors the game can meet;
// null for any other number.
const char* runtimeErrorDescription(Edition e, int number);

}  // namespace texts
