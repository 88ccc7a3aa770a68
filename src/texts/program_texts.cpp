/*
 * Holds the program's own messages in both editions, plus a small table of descriptions for known
 * run-time error numbers. programTexts picks the edition's struct. runtimeErrorDescription
 * searches the table by number and returns the edition's column, or null, so a caller can fall
 * back when the number is unknown. Every entry has static storage, so the returned pointers and
 * references stay valid for the whole run.
 */
#include "texts/program_texts.h"

#include <array>

#include "platform/errors.h"

namespace texts {

namespace {

// The double blanks inside the English texts are part of them.
constexpr ProgramTexts Norwegian{
    .dateTitle = "SPILLET KAN IKKE KJØRES!",
    .noSeparatorHead = "DU HAR IKKE SKILLETEGN I DATOEN!",
    .noSeparatorWhy =
        "På grunn av en begrensning i programmeringsverktøyet som spillet er laget med, må maskinen "
        "være satt opp med et datoformat som har skilletegn for at spillet skal kunne kjøres.",
    .noSeparatorTail =
        "Spillet bruker PC-ens dato for å se hvem som er den beste Vexlospilleren for hver dag, og det "
        "kjenner ikke igjen dagen idag uten dette skilletegnet. Datoformatet stilles inn i maskinens "
        "kontrollpanel - under Regionale innstillinger. Jeg beklager dersom dette fører til at du må "
        "bruke et datoformat du ikke ønsker.",
    .formatChanged =
        "DU HAR FORANDRET DATOFORMATET PÅ PC-EN SIDEN DU INSTALLERTE SPILLET! Spilet bruker PC-ens dato "
        "for å se hvem som er den beste Vexlospilleren for hver dag, og setter opp en dato for når de "
        "aller beste resultatene ble oppnådd. Nå kjenner ikke programmet igjen tidligere registrerte "
        "datoer på grunn av forandringen som er gjort. Du har to muligheter. Den ene er å forandre "
        "datoformatet til slik du hadde det før. Datoformatet stilles inn i maskinens kontrollpanel - "
        "under Regionale innstillinger. Den andre muligheten er å avinstallere PlentaVexlo, for så å "
        "innstallere spillet pånytt. Spillet vil da begynne å bruke ditt nye datoformat fra starten av.",
    .errorLead = "Spillet har møtt en feil det ikke kan komme forbi:\n\n",
    .errorNumber = " (feil ",
    .errorTail = "\n\nSpillet avsluttes.",
};

// The long messages are built from adjacent string literals, which the compiler joins with nothing
// between them, so each piece must end or begin with the blank between its words.
constexpr ProgramTexts English{
    .dateTitle = "THE GAME CAN NOT RUN!",
    .noSeparatorHead = "YOU DO NOT HAVE A DATE SEPARATOR IN YOUR DATE.",
    .noSeparatorWhy =
        "Because of a limitation of the programming system the game is written in, the machine must be "
        "set up with a date format that has separators for the game to run.",
    .noSeparatorTail =
        "The game uses the PC's system date to see who is the best Vexlo-player each day, and does not "
        "recognise  today without this date separator. The date format can be changed in the Control "
        "Panel - Regional Settings. I am sorry if this means that you have to use a date format that "
        "you do not wish to use.",
    .formatChanged =
        "YOU MUST HAVE CHANGED THE SYSTEM DATE FORMAT ON YOUR PC SINCE YOU INSTALLED THE GAME. The game "
        "uses the PC's system date to see who is the best Vexlo-player each day, and stores the date "
        "when the very best results are achieved. Now the program  does not recognise earlier stored "
        "dates due to the change in the settings. There are two ways to solve the problem. The obvious "
        "is to change the date format back to the way it was. The date format can be changed in the "
        "Control Panel - Regional Settings.  The other option is to deinstall PlentaVexlo, and then "
        "install it again. The game wil then start to use your new date format.",
    .errorLead = "The game has met an error it cannot get past:\n\n",
    .errorNumber = " (error ",
    .errorTail = "\n\nThe game will now close.",
};

// One known error number with its description in each edition. Both pointers are string literals
// that live for the whole run.
struct ErrorWords {
    int number;
    const char* norwegian;
    const char* english;
};

// Lookups compare numbers in order, so if a number appeared twice the first entry would win.
// Listing more than 6 entries fails to compile. Listing fewer leaves trailing entries with number
// 0 and null texts.
constexpr std::array<ErrorWords, 6> errorWords{{
    {platform::err::TypeMismatch, "En tekst skulle vært et tall eller en dato, men var det ikke.",
     "A text should have been a number or a date, but was not."},
    {platform::err::FileNotFound, "En fil spillet trenger, finnes ikke.", "A file the game needs does not exist."},
    {platform::err::InputPastEnd, "En fil sluttet før spillet hadde lest alt det trengte.",
     "A file ended before the game had read all it needed."},
    {platform::err::PathFileAccess, "Spillet fikk ikke tilgang til en fil.", "The game could not get at a file."},
    {platform::err::InvalidPicture, "Et bilde kunne ikke leses.", "A picture could not be read."},
    {35601, "En knapp spillet trenger, mangler.", "A button the game needs is missing."},
}};

}  // namespace

const ProgramTexts& programTexts(Edition e) { return pick(e, Norwegian, English); }

// A linear scan of the table: Edition::English picks the English column and any other value the
// Norwegian one. Example: the number of platform::err::FileNotFound with English returns "A file
// the game needs does not exist."
const char* runtimeErrorDescription(Edition e, int number) {
    for (const auto& w : errorWords)
        if (w.number == number) return e == Edition::English ? w.english : w.norwegian;
    // Null tells the caller that this number has no words of its own here.
    return nullptr;
}

}  // namespace texts
