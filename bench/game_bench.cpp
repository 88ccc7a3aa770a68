// A whole one-player game as a player plays it, headless: the setup dialog's OK, then
// for each of the twenty rows one roll to landing and the row's click, which closes the
// turn and at the last row ends the game and enters the total into both lists. It tells
// what a game costs beyond its rolls: the sheet's chains of change handlers.
#include <benchmark/benchmark.h>

#include "forms/start.h"
#include "forms/vexlo.h"
#include "program/program.h"
#include "support/fake_services.h"

namespace {

void BM_WholeOnePlayerGame(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::FakeServices services;
        program::Program program{services, texts::Edition::Norwegian};
        program.run();
        forms::StartForm& start = program.Start();
        program.typeText(start.Spiller_A, "Kari");
        program.click(start.Command1);
        forms::VexloForm& v = program.VEXLO();
        for (platform::CommandButton* row : v.rowButtons()) {
            program.click(v.rollButton());
            while (v.rollClock().enabled()) program.tick(v.rollClock());
            program.click(*row);
        }
        if (v.grandTotal().text().empty()) state.SkipWithError("the game did not end");
    }
}
BENCHMARK(BM_WholeOnePlayerGame)->Unit(benchmark::kMicrosecond);

}  // namespace
