/*
 * Button captions for the message boxes in each edition; OK is the same word in both.
 */
#include "texts/message_box_texts.h"

namespace texts {

namespace {

constexpr MessageBoxTexts Norwegian{
    .ok = "OK",
    .yes = "Ja",
    .no = "Nei",
};

constexpr MessageBoxTexts English{
    .ok = "OK",
    .yes = "Yes",
    .no = "No",
};

}  // namespace

const MessageBoxTexts& messageBoxTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
