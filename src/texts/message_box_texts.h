#pragma once
// The captions of the message boxes' buttons, in the edition's words whatever the
// desktop's language.
#include "texts/edition.h"

namespace texts {

struct MessageBoxTexts {
    Text ok;
    Text yes;
    Text no;
};

const MessageBoxTexts& messageBoxTexts(Edition e);

}  // namespace texts
