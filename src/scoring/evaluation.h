#pragma once
// What the six dice hold, worked out once at the end of every roll and after an undo: the
// groups the lower rows score from, and which rows the dice would fit (the row hints).
#include <array>
#include <optional>

namespace scoring {

// A dice sum, or nothing when the dice hold no such group.
using EvaluationResult = std::optional<int>;

struct EvaluationResults {
    EvaluationResult FirstPair, SecondPair, ThirdPair;  // 2 x a face on two or more dice
    EvaluationResult FirstTriple, SecondTriple;         // 3 x a face on three or more dice
    EvaluationResult FourAlike;                         // 4 x the face on four or more dice
    EvaluationResult FiveAlike;                         // 5 x the face on five or more dice
    bool operator==(const EvaluationResults&) const = default;
};

struct DiceEvaluation {
    EvaluationResults results;
    std::array<bool, 21> marked{};  // the hint of rows 1 to 20; index 0 is unused
    int diceSum = 0;
};

// `faces` are the faces of dice 1 to 6 as shown, 0 for a die that shows no face. Such a
// die takes part as the number 0: it adds nothing and equals only another 0.
DiceEvaluation evaluateDice(const std::array<int, 6>& faces);

}  // namespace scoring
