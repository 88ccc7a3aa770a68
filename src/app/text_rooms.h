#pragma once
// The room the list window's boxes give dates and the clock: the game writes both in
// forms of the user's locale that fit them whole (the date box under the list is the
// narrower of the two that show dates).
#include <algorithm>

#include "forms/hitliste.h"
#include "platform/qt/qt_services.h"

namespace app {

inline platqt::TextRooms listWindowTextRooms() {
    using forms::HitListeForm;
    return {HitListeForm::textFont(),
            std::min(platqt::textRoom(HitListeForm::ListDateWidth, false),
                     platqt::textRoom(HitListeForm::AllTimeDateWidth, true)),
            platqt::textRoom(HitListeForm::ClockWidth, false)};
}

}  // namespace app
