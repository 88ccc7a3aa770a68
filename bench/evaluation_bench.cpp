// What the end of every roll costs: the dice evaluation, and the steps of a whole roll.
#include <benchmark/benchmark.h>

#include <array>

#include "animation/roll_paths.h"
#include "scoring/evaluation.h"
#include "support/frames.h"

namespace {

// A few throws of every kind, so that no single pattern decides the figure.
constexpr std::array<std::array<int, 6>, 8> kThrows{{
    {2, 5, 2, 3, 5, 6},
    {4, 4, 1, 1, 6, 6},
    {3, 5, 3, 1, 5, 3},
    {6, 6, 6, 6, 2, 2},
    {2, 5, 5, 2, 5, 2},
    {4, 4, 4, 4, 4, 1},
    {1, 2, 3, 4, 5, 6},
    {3, 3, 3, 3, 3, 3},
}};

void BM_EvaluateDice(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scoring::evaluateDice(kThrows[i]));
        i = (i + 1) % kThrows.size();
    }
}
BENCHMARK(BM_EvaluateDice);

// Six dice from their start faces to their new ones, stepped together until the last one
// lands; three of them make a full turn, the longest a roll can take.
void BM_RollSixDice(benchmark::State& state) {
    constexpr std::array<int, 6> start{1, 2, 3, 4, 5, 6};
    constexpr std::array<int, 6> target{1, 5, 3, 2, 6, 6};
    for (auto _ : state) {
        std::array<animation::Frame, 6> die{};
        for (int k = 0; k < 6; ++k) die[k] = testing_support::pos(start[k]);
        bool landed = false;
        while (!landed) {
            landed = true;
            for (int k = 0; k < 6; ++k) {
                die[k] = animation::step(target[k], start[k], die[k]);
                landed = landed && die[k] == testing_support::pos(target[k]);
            }
        }
        benchmark::DoNotOptimize(die);
    }
}
BENCHMARK(BM_RollSixDice);

}  // namespace
