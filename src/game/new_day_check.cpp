#include "game/new_day.h"

#include "forms/hitliste.h"
#include "forms/vexlo.h"
#include "program/dates.h"
#include "program/program.h"

namespace game {

bool clearTodayListOnNewDay(program::Program& program) {
    forms::HitListeForm& h = program.HitListe();
    const platform::Date today = readDate(program, todayText(program));
    const platform::Date listDay = readDate(program, h.Datoen.text());
    if (!(today > listDay)) return false;

    // Names first, then scores, each from the bottom row up.
    auto names = h.dagensNavn();
    for (auto it = names.rbegin(); it != names.rend(); ++it) (*it)->setText("");
    auto sums = h.dagensSum();
    for (auto it = sums.rbegin(); it != sums.rend(); ++it) (*it)->setText("");
    return true;
}

}  // namespace game

namespace forms {

// At start-up the setup dialog's OK gives the list today's date right after this check.
void VexloForm::NewDayCheck() { game::clearTodayListOnNewDay(program()); }

}  // namespace forms
