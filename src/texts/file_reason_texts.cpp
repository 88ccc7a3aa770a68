/*
 * Turns a run-time error into a sentence for the player. Each edition's words for the kinds of
 * file fault sit in a constant struct. The words function maps a fault to its text. The reasonOf
 * function uses those words plus the file's path whenever the error carries a file problem, and
 * otherwise falls back to the error's own description.
 */
#include "texts/file_reason_texts.h"

namespace texts {

namespace {

// otherError ends in a blank because the system's number is appended straight after it.
constexpr FileReasonTexts Norwegian{
    .notFound = "Filen, eller mappen den ligger i, finnes ikke",
    .noPermission = "Du har ikke tillatelse til å bruke filen eller mappen den ligger i",
    .readOnlyFile = "Filen er skrivebeskyttet",
    .readOnlyDisk = "Disken filen ligger på, kan bare leses",
    .isFolder = "Navnet er en mappe, ikke en fil",
    .notAFile = "Navnet er ikke en vanlig fil, men for eksempel en enhet eller et rør",
    .diskFull = "Det er ikke mer plass på disken",
    .keptChanging = "Et annet program lagret filen om og om igjen, så spillet ga opp etter et halvt sekund",
    .linkCircle = "Lenkene til filen går i ring",
    .nameTooLong = "Navnet på filen er for langt",
    .nameTaken = "Det finnes allerede en fil med det navnet",
    .diskError = "Disken kunne ikke lese eller skrive filen",
    .otherError = "Systemet meldte feil nummer ",
};

// Same fields in the same order as the Norwegian set, as designated initializers require.
constexpr FileReasonTexts English{
    .notFound = "The file, or the folder it is in, does not exist",
    .noPermission = "You do not have permission to use the file or the folder it is in",
    .readOnlyFile = "The file is read-only",
    .readOnlyDisk = "The disk the file is on is read-only",
    .isFolder = "The name is a folder, not a file",
    .notAFile = "The name is not an ordinary file, but a device or a pipe, for example",
    .diskFull = "There is no more room on the disk",
    .keptChanging = "Another program saved the file over and over, so the game gave up after half a second",
    .linkCircle = "The links to the file go round in a circle",
    .nameTooLong = "The name of the file is too long",
    .nameTaken = "A file of that name is there already",
    .diskError = "The disk could not read or write the file",
    .otherError = "The system reported error number ",
};

// Each kind has its words: a kind left out of the switch stops the build as a text left out
// of an edition does.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
std::string words(const FileReasonTexts& t, const platform::FileProblem& p) {
    using platform::FileFault;
    // Each case returns a Text, turned into a std::string by its conversion operator.
    switch (p.fault) {
    case FileFault::NotFound: return t.notFound;
    case FileFault::NoPermission: return t.noPermission;
    case FileFault::ReadOnlyFile: return t.readOnlyFile;
    case FileFault::ReadOnlyDisk: return t.readOnlyDisk;
    case FileFault::IsFolder: return t.isFolder;
    case FileFault::NotAFile: return t.notAFile;
    case FileFault::DiskFull: return t.diskFull;
    case FileFault::KeptChanging: return t.keptChanging;
    case FileFault::LinkCircle: return t.linkCircle;
    case FileFault::NameTooLong: return t.nameTooLong;
    case FileFault::NameTaken: return t.nameTaken;
    case FileFault::DiskError: return t.diskError;
    // Other falls through to the numbered text below. So would any value outside the named
    // enumerators, since the switch has no default.
    case FileFault::Other: break;
    }
    // Example: with systemError 5 in English this gives "The system reported error number 5".
    return t.otherError + std::to_string(p.systemError);
}
#pragma GCC diagnostic pop

}  // namespace

const FileReasonTexts& fileReasonTexts(Edition e) { return pick(e, Norwegian, English); }

std::string reasonOf(Edition e, const platform::RuntimeError& error) {
    const auto& problem = error.fileProblem();
    if (!problem) return error.what();
    // Example: NotFound for a file named saves.dat reads "The file, or the folder it is in, does
    // not exist (saves.dat)".
    return words(fileReasonTexts(e), *problem) + " (" + problem->file.string() + ")";
}

}  // namespace texts
