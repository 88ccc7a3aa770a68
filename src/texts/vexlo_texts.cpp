/*
 * Holds the main window's per-edition texts as two constant sets and returns the set that belongs
 * to the edition asked for. Each set gives the twenty rows' captions and tooltips in board order,
 * then the labels and tooltips of the sums, the buttons and the greetings. Each set also gives the
 * horizontal position of the rolls meter. Both sets use the same field order, so the same index
 * names the same row in either edition.
 */
#include "texts/vexlo_texts.h"

namespace texts {

namespace {

// All six upper rows share one tooltip, so it is written once and repeated six times at the start
// of rowTips.
constexpr const char* UpperRowTipNb = "Får du fire av hvert, så rekker det akkurat til bonus";
// The English counterpart, repeated in the same six places of the English rowTips.
constexpr const char* UpperRowTipEn = "If you get four of each, it is just enough to get bonus.";

// The texts stand exactly as the game has always shown them, slips included.
constexpr VexloTexts Norwegian{
    // The rows in groups: the six upper rows; pairs and alike; straights; the rest.
    // clang-format off
    .rowCaptions = {"Enere", "Toere", "Treere", "Firere", "Femmere", "Seksere",
                    "1 par", "2 par", "3 par", "3 like", "4 like", "5 like",
                    "Liten straight", "Stor straight", "Full straight",
                    "Hytte 2+3", "Hus 3+3", "Tårn 2+4", "Sjanse", "Plentavexlo"},
    .rowTips = {UpperRowTipNb, UpperRowTipNb, UpperRowTipNb, UpperRowTipNb, UpperRowTipNb, UpperRowTipNb,
                "To like", "To ulike par", "Tre ulike par", "Tre like", "Fire like", "Fem like",
                "1+2+3+4+5", "2+3+4+5+6", "1+2+3+4+5+6",
                "Ett par + tre like", "2 X tre like", "Ett par + fire like", "Summer alle terningene",
                "Alle terningene må være like"},
    // clang-format on
    .upperSumTip = "Hvis du får over 84 får du 100 poeng i bonus!",
    .bonusTip = "Hvis du er flink, og får sum minst 84 poeng, får du 100 poeng her!",
    .totalCaption = "Totalsum",
    .totalTip = "Totalsum!",
    .rollCaption = "Kast",
    .rollTip = "Kast terningene",
    .undoCaption = "Angre",
    .undoTip = "Det var kanskje ikke så lurt?",
    .doneCaption = "Ferdig",
    .doneTip = "Jeg har bestemt meg. Nå får neste prøve seg.",
    .participantsTip = "Deltakerne, og deres poeng",
    .currentPlayerTip = "Dette gjelder deg!",
    .greeting = "Tvi, tvi og lykke til",
    .turnGreeting = "Nå er det din tur",
    .rollsMeterLeft = 2730,
};

// The English list keeps the same twenty positions as the Norwegian one, so index 18 is Chance and
// index 19 is Plentavexlo in both. Its rollsMeterLeft is 2760 against 2730, which puts the meter
// 30 twips further right for the wider captions.
constexpr VexloTexts English{
    // clang-format off
    .rowCaptions = {"One", "Two", "Three", "Four", "Five", "Six",
                    "1 pair", "2 pairs", "3 pairs", "3 of a kind", "4 of a kind", "5 of a kind",
                    "Small straight", "Large straight", "Full straight",
                    "Hut 2+3", "House 3+3", "Tower 2+4", "Chance", "Plentavexlo"},
    .rowTips = {UpperRowTipEn, UpperRowTipEn, UpperRowTipEn, UpperRowTipEn, UpperRowTipEn, UpperRowTipEn,
                "Two of a kind", "Two different pairs", "Three different pairs", "3 of a kind", "4 of a kind",
                "5 of a kind",
                "1+2+3+4+5", "2+3+4+5+6", "1+2+3+4+5+6",
                "One pair + three of a kind", "2 X three of a kind", "One pair + four of a kind",
                "Sum of all dices", "All dices must be equal"},
    // clang-format on
    .upperSumTip = "If you get more than 84, you will get an extra 100 points as a bonus!",
    .bonusTip = "If you are clever, and get more than 84 points, you will get an extra 100 poits as a bonus.",
    .totalCaption = "Total sum",
    .totalTip = "Total sum!",
    .rollCaption = "Roll",
    .rollTip = "Roll dices",
    .undoCaption = "Undo",
    .undoTip = "Maybe that was not so smart?",
    .doneCaption = "Done",
    .doneTip = "I have decided what to do. Now to the next player.",
    .participantsTip = "The players, and their points",
    .currentPlayerTip = "I'm talking about you!",
    .greeting = "Good luck to you",
    .turnGreeting = "Now it's your turn",
    .rollsMeterLeft = 2760,
};

}  // namespace

// The returned set covers every row and button of the main window in the chosen edition.
const VexloTexts& vexloTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
