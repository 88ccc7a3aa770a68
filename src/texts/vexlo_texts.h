#pragma once
// The main window's texts as designed, and the English edition's own position of the
// rolls meter (its captions are wider, so the meter sits a little further right).
#include <array>

#include "texts/edition.h"

namespace texts {

// Texts that are the same in both editions: the caption of the main window and of the
// setup dialog, and the labels of the upper sum and the bonus.
inline constexpr const char* WindowCaption = "Plenta Vexlo 4.0";
inline constexpr const char* SumCaption = "Sum";
inline constexpr const char* BonusCaption = "Bonus";

struct VexloTexts {
    // The twenty rows, top to bottom: the caption and tooltip that each row's button and
    // label share. The six upper rows share one tooltip, which their boxes carry too.
    TextList<20> rowCaptions;
    TextList<20> rowTips;
    Text upperSumTip;   // the running upper sum and its label "Sum"
    Text bonusTip;      // the bonus box and its label "Bonus"
    Text totalCaption;  // the label of the grand total
    Text totalTip;      // the running total and its label
    Text rollCaption;
    Text rollTip;
    Text undoCaption;
    Text undoTip;
    Text doneCaption;
    Text doneTip;
    Text participantsTip;
    Text currentPlayerTip;
    // The turn greeting: as designed and in a one-player game, and with several players.
    Text greeting;
    Text turnGreeting;
    int rollsMeterLeft;
};

const VexloTexts& vexloTexts(Edition e);

}  // namespace texts
