// A roll as the player makes it, headless: the click on "Kast", every tick of the roll
// clock until the last die lands, and the evaluation at its end. The whole of it must
// stay far below one 75 ms tick of the clock.
#include <benchmark/benchmark.h>

#include "dice/dice_model.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "program/program.h"
#include "support/fake_services.h"

namespace {

struct Table {
    testing_support::FakeServices services;
    program::Program program{services, texts::Edition::Norwegian};
    forms::VexloForm* v = nullptr;

    Table() {
        std::string record;
        for (int i = 0; i < 52; ++i) record += i ? ",\"\"" : "\"\"";
        services.dir.write("HITLISTE.DAT", record + "\r\n");
        v = &program.VEXLO();
        v->show();
        program.Start().Option1.setValue(true);
    }

    void newTurn() {
        const int faces[] = {1, 2, 3, 4, 3, 5};
        for (int k = 1; k <= 6; ++k) dice::show(v->die(k), v->facePicture(faces[k - 1]));
        v->rollsInHand().setText("3");
        v->rollButton().setEnabled(true);
        v->StepPhase = false;
    }
};

// Die 1 makes a full turn, so the roll takes the longest a roll can: 14 ticks.
void BM_CompleteRoll(benchmark::State& state) {
    Table t;
    int ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.newTurn();
        t.services.queueDice({1, 6, 5, 5, 6, 3});
        state.ResumeTiming();
        t.program.click(t.v->rollButton());
        while (t.v->rollClock().enabled()) {
            t.program.tick(t.v->rollClock());
            ++ticks;
        }
    }
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CompleteRoll)->Unit(benchmark::kMicrosecond);

void BM_EvaluationOfTheDice(benchmark::State& state) {
    Table t;
    const int faces[] = {6, 6, 6, 6, 2, 2};
    for (int k = 1; k <= 6; ++k) dice::show(t.v->die(k), t.v->facePicture(faces[k - 1]));
    for (auto _ : state) t.v->IstedenforCommand24();
}
BENCHMARK(BM_EvaluationOfTheDice)->Unit(benchmark::kMicrosecond);

}  // namespace
