#include <filesystem>

#include "forms/hitliste.h"
#include "highscores/lists.h"
#include "platform/runtime.h"
#include "program/dates.h"
#include "program/program.h"
#include "texts/hitliste_texts.h"

namespace highscores {

namespace {

constexpr std::size_t FieldCount = 52;
// One file, whatever the case of its name on disk: read under one spelling, written under
// the other.
constexpr const char* ReadName = "HitListe.dat";
constexpr const char* WriteName = "HITLISTE.DAT";

bool isDate(game::Program& program, std::string_view text) {
    try {
        game::readDate(program, text);
        return true;
    } catch (const game::UnreadableDate&) {
        return false;
    }
}

}  // namespace

std::array<plat::TextBox*, 52> recordBoxes(forms::HitListeForm& h) {
    std::array<plat::TextBox*, 52> boxes{};
    std::size_t i = 0;
    for (auto* b : h.tid()) boxes[i++] = b;
    for (auto* b : h.navn()) boxes[i++] = b;
    for (auto* b : h.sum()) boxes[i++] = b;
    boxes[i++] = &h.Lyd;
    for (auto* b : h.dagensNavn()) boxes[i++] = b;
    for (auto* b : h.dagensSum()) boxes[i++] = b;
    boxes[i++] = &h.Datoen;
    return boxes;
}

// A player who never finished a game has no file yet, and a file cut short keeps what it
// has: both read as empty fields, and the next save writes the whole record. A file that
// is there but cannot be opened, or is far too large to be ours, is left alone and
// reported, since saving over it later would lose its lists. A damaged record is kept
// beside the file before the game goes on with it, as the next save replaces the file.
void readHighScoreFile(forms::HitListeForm& h) {
    auto& program = h.program();
    const auto& t = texts::hitListeTexts(program.edition());
    const auto path = plat::resolveFile(program.services().currentDirectory(), ReadName);
    plat::removeStaleTempFiles(path);
    std::vector<std::string> fields;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        auto read = plat::readFields(path, FieldCount);
        using Status = plat::FieldFile::Status;
        if (read.status == Status::NotReadable)
            throw plat::RuntimeError(plat::err::PathFileAccess, "Cannot read " + path.string());
        if (read.status == Status::TooLarge)
            throw plat::RuntimeError(plat::err::PathFileAccess, t.tooLargeLead + path.string() + t.tooLargeTail);
        if (read.damaged) {
            std::filesystem::path backup;
            try {
                backup = plat::keepBackup(path, read.damagedBytes);
            } catch (const plat::RuntimeError& e) {
                throw plat::RuntimeError(plat::err::PathFileAccess,
                                         t.damagedNoBackup + path.string() + "\n" + e.what() + t.damagedNoBackupTail);
            }
            program.msgBox(t.damagedLead + path.string() + t.damagedBackup + backup.string() + t.damagedTail,
                           plat::MsgButtons::OK, plat::MsgIcon::Exclamation);
        }
        fields = std::move(read.fields);
        fields.resize(FieldCount);
        // A lost quote can shift a score or a name into the list date's place. That is the
        // damage just told of, not a changed date format: the list takes today's date
        // rather than stopping the game at every start over a file it could mend.
        if (read.damaged && !isDate(program, fields[FieldCount - 1])) fields[FieldCount - 1].clear();
    }
    fields.resize(FieldCount);

    auto boxes = recordBoxes(h);
    for (std::size_t i = 0; i < FieldCount; ++i) boxes[i]->setText(fields[i]);
    if (h.Datoen.text().empty()) h.Datoen.setText(game::todayText(program));
}

bool writeHighScoreFile(forms::HitListeForm& h) {
    auto& program = h.program();
    std::vector<std::string> fields;
    for (auto* b : recordBoxes(h)) fields.push_back(b->text());
    // The file the next read will find, so that two names differing only in case can
    // never split the lists between them; a new file takes the written spelling.
    const auto dir = program.services().currentDirectory();
    auto path = plat::resolveFile(dir, ReadName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) path = plat::resolveFile(dir, WriteName);
    try {
        plat::writeFieldsLine(path, fields);
        return true;
    } catch (const plat::RuntimeError& e) {
        const auto& t = texts::hitListeTexts(program.edition());
        program.msgBox(std::string(t.saveFailedLead) + path.string() + ".\n\n" + t.saveFailedReason + e.what() +
                           "\n\n" + t.saveFailedTail,
                       plat::MsgButtons::OK, plat::MsgIcon::Exclamation);
        return false;
    }
}

}  // namespace highscores
