#include "scoring/evaluation.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace scoring {

namespace {

// A group of dice by position, with its sum when the group counts, else nothing.
struct Candidate {
    int firstDie;  // 1 to 6
    EvaluationResult value;
};

// At most 20 groups (three of six dice); kept off the heap, as every roll's end builds four lists.
struct Candidates {
    std::array<Candidate, 20> items;
    std::size_t size = 0;
    std::span<const Candidate> all() const { return {items.data(), size}; }
};

// Every choice of `size` dice in the order (1,2,..) (1,2,..+1) ..., the order in which
// the first group found wins.
template <typename Test>
Candidates candidates(const std::array<int, 6>& d, int size, Test counts) {
    Candidates out;
    std::array<int, 5> pick{};
    auto choose = [&](auto& self, int depth, int from) -> void {
        if (depth == size) {
            int sum = 0;
            for (int n = 0; n < size; ++n) sum += d[pick[n]];
            out.items[out.size++] = {pick[0] + 1, counts(pick, size) ? EvaluationResult{sum} : std::nullopt};
            return;
        }
        for (int i = from; i < 6; ++i) {
            pick[depth] = i;
            self(self, depth + 1, i + 1);
        }
    };
    choose(choose, 0, 0);
    return out;
}

// The first counting candidate from die `fromDie` on whose sum differs from every taken one.
EvaluationResult firstOther(const Candidates& list, int fromDie, std::initializer_list<EvaluationResult> taken) {
    for (const Candidate& c : list.all()) {
        if (c.firstDie < fromDie || !c.value) continue;
        if (std::find(taken.begin(), taken.end(), c.value) == taken.end()) return c.value;
    }
    return std::nullopt;
}

}  // namespace

DiceEvaluation evaluateDice(const std::array<int, 6>& d) {
    DiceEvaluation e;
    EvaluationResults& r = e.results;
    for (int face : d) e.diceSum += face;
    const int S = e.diceSum;

    // A face on several dice is paired once, by its last two dice, so that three or more
    // of a face give one pair and not several.
    const auto pairs = candidates(d, 2, [&](const std::array<int, 5>& p, int) {
        if (d[p[0]] != d[p[1]]) return false;
        for (int k = p[0] + 1; k < 6; ++k)
            if (k != p[1] && d[k] == d[p[0]]) return false;
        return true;
    });
    auto alike = [&](const std::array<int, 5>& p, int size) {
        for (int n = 1; n < size; ++n)
            if (d[p[n]] != d[p[0]]) return false;
        return true;
    };
    const auto triples = candidates(d, 3, alike);

    r.FirstPair = firstOther(pairs, 1, {});
    r.SecondPair = firstOther(pairs, 2, {r.FirstPair});
    r.ThirdPair = firstOther(pairs, 3, {r.FirstPair, r.SecondPair});
    r.FirstTriple = firstOther(triples, 1, {});
    r.SecondTriple = firstOther(triples, 2, {r.FirstTriple});
    r.FourAlike = firstOther(candidates(d, 4, alike), 1, {});
    r.FiveAlike = firstOther(candidates(d, 5, alike), 1, {});

    // The hints are written in row order, and later rows read back what earlier rows wrote.
    auto& mark = e.marked;
    for (int face = 1; face <= 6; ++face) mark[face] = std::count(d.begin(), d.end(), face) >= 4;
    mark[7] = r.FirstPair.has_value();
    mark[8] = r.SecondPair.has_value();
    mark[9] = r.ThirdPair.has_value();
    mark[10] = r.FirstTriple.has_value();
    mark[11] = r.FourAlike.has_value();
    mark[12] = r.FiveAlike.has_value();
    const bool onePairOnly = r.FirstPair && !r.SecondPair && !r.FirstTriple;
    const auto shows = [&](int face) { return std::find(d.begin(), d.end(), face) != d.end(); };
    mark[13] = onePairOnly && S >= 16 && S <= 20 && !shows(6);
    mark[14] = onePairOnly && S >= 22 && S <= 26 && !shows(1);
    // A full straight is a small and a large straight too; failing, it leaves their own hints.
    std::array<int, 6> sorted = d;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
        mark[13] = mark[14] = mark[15] = true;
    else
        mark[15] = false;
    mark[16] = (mark[10] || mark[11]) && mark[8];
    mark[17] = r.FirstTriple && r.SecondTriple;
    mark[18] = mark[11] && mark[8];
    mark[19] = S > 25;
    mark[20] = d[0] != 0 && std::all_of(d.begin(), d.end(), [&](int f) { return f == d[0]; });
    return e;
}

}  // namespace scoring
