#pragma once
// The room the list window's boxes give dates and the clock: the game writes both in
// forms of the user's locale that fit them whole (the date box under the list is the
// narrower of the two that show dates).
#include <algorithm>

#include "forms/hitliste.h"
#include "platform/qt/qt_services.h"

namespace app {

inline platform::qt::TextRooms listWindowTextRooms() {
    using forms::HitListeForm;
    return {HitListeForm::textFont(),
            std::min(platform::qt::textRoom(HitListeForm::ListDateWidth, false),
                     platform::qt::textRoom(HitListeForm::AllTimeDateWidth, true)),
            platform::qt::textRoom(HitListeForm::ClockWidth, false)};
}

}  // namespace app
