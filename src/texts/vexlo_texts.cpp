#include "texts/vexlo_texts.h"

namespace texts {

namespace {

constexpr const char* UpperRowTipNb = "Får du fire av hvert, så rekker det akkurat til bonus";
constexpr const char* UpperRowTipEn = "If you get four of each, it is just enough to get bonus.";

// The texts stand exactly as the game has always shown them, slips included.
// clang-format off
constexpr VexloTexts Norwegian{
    {"Enere", "Toere", "Treere", "Firere", "Femmere", "Seksere", "1 par", "2 par", "3 par", "3 like", "4 like",
     "5 like", "Liten straight", "Stor straight", "Full straight", "Hytte 2+3", "Hus 3+3", "Tårn 2+4", "Sjanse",
     "Plentavexlo"},
    {UpperRowTipNb, UpperRowTipNb, UpperRowTipNb, UpperRowTipNb, UpperRowTipNb, UpperRowTipNb, "To like",
     "To ulike par", "Tre ulike par", "Tre like", "Fire like", "Fem like", "1+2+3+4+5", "2+3+4+5+6", "1+2+3+4+5+6",
     "Ett par + tre like", "2 X tre like", "Ett par + fire like", "Summer alle terningene",
     "Alle terningene må være like"},
    "Hvis du får over 84 får du 100 poeng i bonus!",
    "Hvis du er flink, og får sum minst 84 poeng, får du 100 poeng her!",
    "Totalsum",
    "Totalsum!",
    "Kast",
    "Kast terningene",
    "Angre",
    "Det var kanskje ikke så lurt?",
    "Ferdig",
    "Jeg har bestemt meg. Nå får neste prøve seg.",
    "Deltakerne, og deres poeng",
    "Dette gjelder deg!",
    "Tvi, tvi og lykke til",
    "Nå er det din tur",
    2730,
};
// clang-format on

// clang-format off
constexpr VexloTexts English{
    {"One", "Two", "Three", "Four", "Five", "Six", "1 pair", "2 pairs", "3 pairs", "3 of a kind", "4 of a kind",
     "5 of a kind", "Small straight", "Large straight", "Full straight", "Hut 2+3", "House 3+3", "Tower 2+4",
     "Chance", "Plentavexlo"},
    {UpperRowTipEn, UpperRowTipEn, UpperRowTipEn, UpperRowTipEn, UpperRowTipEn, UpperRowTipEn, "Two of a kind",
     "Two different pairs", "Three different pairs", "3 of a kind", "4 of a kind", "5 of a kind", "1+2+3+4+5",
     "2+3+4+5+6", "1+2+3+4+5+6", "One pair + three of a kind", "2 X three of a kind", "One pair + four of a kind",
     "Sum of all dices", "All dices must be equal"},
    "If you get more than 84, you will get an extra 100 points as a bonus!",
    "If you are clever, and get more than 84 points, you will get an extra 100 poits as a bonus.",
    "Total sum",
    "Total sum!",
    "Roll",
    "Roll dices",
    "Undo",
    "Maybe that was not so smart?",
    "Done",
    "I have decided what to do. Now to the next player.",
    "The players, and their points",
    "I'm talking about you!",
    "Good luck to you",
    "Now it's your turn",
    2760,
};
// clang-format on

}  // namespace

const VexloTexts& vexloTexts(Edition e) { return pick(e, Norwegian, English); }

}  // namespace texts
