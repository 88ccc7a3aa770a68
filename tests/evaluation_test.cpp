// The dice evaluation: the groups the lower rows score from and the rows it hints at.
#include "scoring/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using scoring::DiceEvaluation;
using scoring::evaluateDice;
using scoring::EvaluationResult;
using scoring::EvaluationResults;

namespace {

// Stands for a group that the dice do not form, in the expected tables below.
constexpr EvaluationResult none = std::nullopt;

// Formats a throw for trace messages, for example {2, 5, 2, 3, 5, 6} becomes "2 5 2 3 5 6 ", with
// a trailing blank.
std::string dice(const std::array<int, 6>& d) {
    std::ostringstream out;
    for (int f : d) out << f << ' ';
    return out.str();
}

// marked is indexed by row number 1 to 20; index 0 is never looked at.
std::set<int> markedRows(const DiceEvaluation& e) {
    std::set<int> rows;
    for (int row = 1; row <= 20; ++row)
        if (e.marked[row]) rows.insert(row);
    return rows;
}

// results holds, in the order checked below, the first, second and third pair, the first and
// second triple, four alike and five alike; sum is the expected diceSum.
struct Case {
    std::array<int, 6> dice;
    EvaluationResults results;
    int sum;
    std::set<int> marked;
};

}  // namespace

TEST(Evaluation, ResultsSumAndHintsByDice) {
    // Pairs are ordered by each face's second-to-last die, not by size. In {1, 6, 1, 6, 2, 3},
    // face 1 sits at 0 and 2 and face 6 at 1 and 3, so the pairs are 2 then 12. Five 4s give only
    // one pair, 8. Chance needs a sum of 26, so 25 leaves row 19 unmarked.
    const Case cases[] = {
        {{2, 5, 2, 3, 5, 6}, {4, 10, none, none, none, none, none}, 23, {7, 8}},  // two pairs
        {{1, 6, 1, 6, 2, 3}, {2, 12, none, none, none, none, none}, 19, {7, 8}},  // pairs not by size
        {{4, 4, 1, 1, 6, 6}, {8, 2, 12, none, none, none, none}, 22, {7, 8, 9}},  // three pairs
        {{6, 6, 5, 5, 4, 4}, {12, 10, 8, none, none, none, none}, 30, {7, 8, 9, 19}},
        {{3, 5, 3, 1, 5, 3}, {10, 6, none, 9, none, none, none}, 20, {7, 8, 10, 16}},                // 3+2+1
        {{6, 6, 6, 6, 2, 2}, {12, 4, none, 18, none, 24, none}, 28, {6, 7, 8, 10, 11, 16, 18, 19}},  // 4+2
        {{5, 5, 6, 6, 5, 5}, {12, 10, none, 15, none, 20, none}, 32, {5, 7, 8, 10, 11, 16, 18, 19}},
        {{2, 5, 5, 2, 5, 2}, {10, 4, none, 6, 15, none, none}, 21, {7, 8, 10, 16, 17}},      // 3+3
        {{4, 4, 4, 4, 4, 1}, {8, none, none, 12, none, 16, 20}, 21, {4, 7, 10, 11, 12}},     // 5+1
        {{3, 3, 3, 3, 3, 3}, {6, none, none, 9, none, 12, 15}, 18, {3, 7, 10, 11, 12, 20}},  // six alike
        {{1, 1, 2, 3, 4, 5}, {2, none, none, none, none, none, none}, 16, {7, 13}},          // small straight
        {{2, 3, 4, 5, 6, 6}, {12, none, none, none, none, none, none}, 26, {7, 14, 19}},     // large straight
        {{1, 2, 3, 4, 5, 6}, {none, none, none, none, none, none, none}, 21, {13, 14, 15}},  // full straight
        {{6, 1, 4, 2, 5, 3}, {none, none, none, none, none, none, none}, 21, {13, 14, 15}},
        {{6, 6, 5, 5, 2, 1}, {12, 10, none, none, none, none, none}, 25, {7, 8}},  // chance needs 26
        {{6, 6, 5, 5, 3, 1}, {12, 10, none, none, none, none, none}, 26, {7, 8, 19}},
        {{1, 1, 1, 1, 2, 2}, {2, 4, none, 3, none, 4, none}, 8, {1, 7, 8, 10, 11, 16, 18}},
        // A die caught mid-roll shows no face: it adds nothing and spoils six alike.
        {{6, 6, 6, 6, 6, 0}, {12, none, none, 18, none, 24, 30}, 30, {6, 7, 10, 11, 12, 19}},
        {{0, 3, 3, 6, 2, 1}, {6, none, none, none, none, none, none}, 15, {7}},
    };
    // The trace names the dice of any failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(dice(c.dice));
        const DiceEvaluation e = evaluateDice(c.dice);
        EXPECT_EQ(e.results.FirstPair, c.results.FirstPair);
        EXPECT_EQ(e.results.SecondPair, c.results.SecondPair);
        EXPECT_EQ(e.results.ThirdPair, c.results.ThirdPair);
        EXPECT_EQ(e.results.FirstTriple, c.results.FirstTriple);
        EXPECT_EQ(e.results.SecondTriple, c.results.SecondTriple);
        EXPECT_EQ(e.results.FourAlike, c.results.FourAlike);
        EXPECT_EQ(e.results.FiveAlike, c.results.FiveAlike);
        EXPECT_EQ(e.diceSum, c.sum);
        EXPECT_EQ(markedRows(e), c.marked);
    }
}

// Every throw of six dice against the patterns the rows stand for, worked out from how
// many dice show each face rather than by the evaluation's own walk over the dice.
TEST(Evaluation, EveryThrowMatchesItsPattern) {
    std::array<int, 6> d{};
    // 46656 is 6^6, so every ordered throw of six dice is checked once.
    for (int n = 0; n < 46656; ++n) {
        // The base-6 digits of n give the dice, lowest digit first: n = 7 gives {2, 2, 1, 1, 1,
        // 1}.
        for (int k = 0, rest = n; k < 6; ++k, rest /= 6) d[k] = rest % 6 + 1;
        std::array<int, 7> count{};
        for (int f : d) ++count[f];
        const int sum = d[0] + d[1] + d[2] + d[3] + d[4] + d[5];

        // Pairs in the order of each face's second-to-last die; triples by each face's first.
        std::vector<std::pair<int, int>> pairFaces, tripleFaces;  // (position, face)
        // A face yields at most one pair, placed at its second-to-last die, and at most one
        // triple, placed at its first. Six 3s put the pair at position 4 and the triple at 0.
        for (int f = 1; f <= 6; ++f) {
            std::vector<int> at;
            for (int k = 0; k < 6; ++k)
                if (d[k] == f) at.push_back(k);
            if (at.size() >= 2) pairFaces.push_back({at[at.size() - 2], f});
            if (at.size() >= 3) tripleFaces.push_back({at[0], f});
        }
        std::sort(pairFaces.begin(), pairFaces.end());
        std::sort(tripleFaces.begin(), tripleFaces.end());
        // Gives m times the face of the i-th entry, or none if there are fewer entries. For pairs
        // {(0,2),(1,5)}, i = 1 and m = 2 give 10.
        auto times = [](const std::vector<std::pair<int, int>>& v, std::size_t i, int m) {
            return i < v.size() ? EvaluationResult{m * v[i].second} : std::nullopt;
        };
        EvaluationResults want{times(pairFaces, 0, 2),
                               times(pairFaces, 1, 2),
                               times(pairFaces, 2, 2),
                               times(tripleFaces, 0, 3),
                               times(tripleFaces, 1, 3),
                               none,
                               none};
        // most and second become the largest and second-largest face counts. A tie such as 3 and 3
        // sets second to 3 through the else branch.
        int most = 0, second = 0;
        for (int f = 1; f <= 6; ++f) {
            // Only one face can reach four of six dice, so neither assignment is ever overwritten.
            if (count[f] >= 4) want.FourAlike = 4 * f;
            if (count[f] >= 5) want.FiveAlike = 5 * f;
            if (count[f] > most) {
                second = most;
                most = count[f];
            } else {
                second = std::max(second, count[f]);
            }
        }
        // With six dice, a largest count of 1 means the throw holds every face from 1 to 6.
        const bool allDifferent = most == 1;
        const bool small = count[1] && count[2] && count[3] && count[4] && count[5] && !count[6];
        const bool large = count[2] && count[3] && count[4] && count[5] && count[6] && !count[1];

        std::set<int> marked;
        for (int f = 1; f <= 6; ++f)
            if (count[f] >= 4) marked.insert(f);
        for (std::size_t i = 0; i < 3; ++i)
            if (pairFaces.size() > i) marked.insert(7 + int(i));
        if (most >= 3) marked.insert(10);
        if (most >= 4) marked.insert(11);
        if (most >= 5) marked.insert(12);
        // A full straight also hints both the small and the large straight.
        if (small || allDifferent) marked.insert(13);
        if (large || allDifferent) marked.insert(14);
        if (allDifferent) marked.insert(15);
        // Row 16 is marked for 3+2+1, 3+3 and 4+2 alike, so a 3+3 throw marks both 16 and 17, and
        // a 4+2 throw marks both 16 and 18.
        if (most >= 3 && second >= 2) marked.insert(16);  // 3+2+1, 3+3, 4+2
        if (most == 3 && second == 3) marked.insert(17);
        if (most == 4 && second == 2) marked.insert(18);
        if (sum > 25) marked.insert(19);
        if (most == 6) marked.insert(20);

        const DiceEvaluation e = evaluateDice(d);
        // ASSERT ends the test at the first wrong throw rather than reporting thousands of
        // failures.
        ASSERT_EQ(e.results, want) << dice(d);
        ASSERT_EQ(e.diceSum, sum) << dice(d);
        ASSERT_EQ(markedRows(e), marked) << dice(d);
    }
}
