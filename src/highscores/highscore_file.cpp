#include <filesystem>
#include <optional>

#include "forms/hitliste.h"
#include "highscores/lists.h"
#include "highscores/record.h"
#include "platform/backups.h"
#include "platform/errors.h"
#include "platform/field_file.h"
#include "platform/file_names.h"
#include "platform/runtime.h"
#include "platform/safe_write.h"
#include "program/dates.h"
#include "program/program.h"
#include "texts/file_reason_texts.h"
#include "texts/hitliste_texts.h"

namespace highscores {

namespace {

// One file, whatever the case of its name on disk: read under one spelling, written under
// the other.
constexpr const char* ReadName = "HitListe.dat";
constexpr const char* WriteName = "HITLISTE.DAT";
// Fields read beyond the record's 52, so that a field added in the middle can be found
// and the fields after it put back in their places.
constexpr std::size_t FieldsRead = 2 * FieldCount;

// The file's record, its fields in the places of their kinds.
struct ReadFile : FileRecord {
    platform::FieldFile::Status status = platform::FieldFile::Status::Read;
    std::string bytes;  // the damaged file as read, for its backup
};

DateReader datesOf(program::Program& program) {
    return [&program](std::string_view text) { return program::dateIn(program, text); };
}

ReadFile readRecord(program::Program& program, const std::filesystem::path& path) {
    auto read = platform::readFields(path, FieldsRead, MaxFileBytes);
    if (read.status != platform::FieldFile::Status::Read) return ReadFile{{}, read.status, {}};
    const auto today = platform::toDate(program.services().now());
    ReadFile record{
        recordFromFile(read, datesOf(program), program.services().shortDatePattern(), today), read.status, {}};
    if (record.damaged) record.bytes = std::move(read.bytes);
    return record;
}

// A damaged file is kept beside itself before the game goes on with what could be placed,
// as the next save replaces it; the player is told, with both names, at once or, where
// `later` is given, once the save is done. A save that meets the damage this game has
// already told of (and kept) says nothing more. Throws when no copy could be kept.
enum class Tell { Always, WhenNew };
void keepDamaged(program::Program& program, const std::filesystem::path& path, const ReadFile& record, Tell tell,
                 std::vector<std::string>* later = nullptr) {
    const auto& t = texts::hitListeTexts(program.edition());
    std::filesystem::path backup;
    bool alreadyKept = false;
    try {
        backup = platform::keepBackup(path, record.bytes, &alreadyKept);
    } catch (const platform::RuntimeError& e) {
        throw platform::RuntimeError(
            platform::err::PathFileAccess,
            t.damagedNoBackup + path.string() + "\n" + texts::reasonOf(program.edition(), e) + t.damagedNoBackupTail);
    }
    if (alreadyKept && tell == Tell::WhenNew) return;
    std::string message = t.damagedLead + path.string() + t.damagedBackup + backup.string() + t.damagedTail;
    if (later)
        later->push_back(std::move(message));
    else
        program.msgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
}

KnownFile& knownFile(program::Program& program) {
    if (!program.highScoreFile) program.highScoreFile = std::make_shared<KnownFile>();
    return *program.highScoreFile;
}

// The file as this game last read or saved it, while it knows it whole.
const Record* knownRecord(forms::HitListeForm& h) {
    const auto& known = knownFile(h.program()).record;
    return known ? &*known : nullptr;
}
void rememberRecord(forms::HitListeForm& h, Record record) {
    knownFile(h.program()) = KnownFile{std::move(record), false};
}

// What one save writes: this game's own changes made in the file as it stands, as often as
// another game saves in between. Messages wait in `toTell` until the folder is free again:
// another game must be able to save while the player reads them.
class Save {
public:
    Save(forms::HitListeForm& h, std::filesystem::path path) : h_(h), program_(h.program()), path_(std::move(path)) {
        for (auto* b : recordBoxes(h)) ours_.push_back(b->text());
    }

    // A file the game would not read is never replaced unseen: the save is refused, and
    // the file left as it is, as the start leaves it.
    std::string merge(const std::filesystem::path* found) {
        Record fields = ours_;
        if (found) {
            const auto& t = texts::hitListeTexts(program_.edition());
            auto now = readRecord(program_, *found);
            using Status = platform::FieldFile::Status;
            if (now.status == Status::TooLarge)
                throw platform::RuntimeError(platform::err::PathFileAccess, t.tooLargeLead + path_.string());
            if (now.status != Status::Read) throw platform::unreadableFile(path_);
            if (now.damaged) keepDamaged(program_, path_, now, Tell::WhenNew, &toTell);
            if (const Record* known = knownRecord(h_))
                fields = mergeRecords(*known, ours_, now.fields, datesOf(program_), knownFile(program_).listsReset);
        }
        return platform::fieldsLine(fields);
    }

    const Record& ours() const { return ours_; }
    std::vector<std::string> toTell;

private:
    forms::HitListeForm& h_;
    program::Program& program_;
    std::filesystem::path path_;
    Record ours_;
};

}  // namespace

void listsReset(forms::HitListeForm& h) { knownFile(h.program()).listsReset = true; }

std::array<platform::TextBox*, 52> recordBoxes(forms::HitListeForm& h) {
    std::array<platform::TextBox*, 52> boxes{};
    for (std::size_t i = 0; i < FieldCount; ++i) boxes[i] = &(h.*Places[i].box);
    return boxes;
}

// A player who never finished a game has no file yet, and a file cut short keeps what it
// has: both read as empty fields, and the next save writes the whole record. A file that
// is there but cannot be opened, or is far too large to be ours, is left alone and
// reported, since saving over it later would lose its lists.
void readHighScoreFile(forms::HitListeForm& h) {
    auto& program = h.program();
    const auto& t = texts::hitListeTexts(program.edition());
    const auto path = platform::resolveFile(program.services().currentDirectory(), ReadName);
    platform::removeStaleTempFiles(path);
    Record fields(FieldCount);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        auto record = readRecord(program, path);
        using Status = platform::FieldFile::Status;
        if (record.status == Status::NotReadable) throw platform::unreadableFile(path);
        if (record.status == Status::TooLarge)
            throw platform::RuntimeError(platform::err::PathFileAccess,
                                         t.tooLargeLead + path.string() + t.tooLargeTail);
        if (record.damaged) keepDamaged(program, path, record, Tell::Always);
        fields = std::move(record.fields);
    }

    auto boxes = recordBoxes(h);
    for (std::size_t i = 0; i < FieldCount; ++i) boxes[i]->setText(fields[i]);
    if (h.Datoen.text().empty()) h.Datoen.setText(program::todayText(program));
    Record known;
    for (auto* b : boxes) known.push_back(b->text());
    rememberRecord(h, std::move(known));
}

// Another game in the same folder (either edition) may have saved since this one read the
// file. Under the folder's lock that every save takes, the file is read again and this
// game's own changes are made in it, so that whichever game ends last, every entry of both
// is kept; a save another game makes while this one runs is merged in as well, lock or no
// lock. The player is told of anything only once the file is in place and the folder free.
bool writeHighScoreFile(forms::HitListeForm& h) {
    auto& program = h.program();
    // The file the next read will find, so that two names differing only in case can
    // never split the lists between them; a new file takes the written spelling.
    const auto dir = program.services().currentDirectory();
    auto path = platform::resolveFile(dir, ReadName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) path = platform::resolveFile(dir, WriteName);
    Save save(h, path);
    std::optional<std::string> failure;
    try {
        platform::replaceShared(path, [&](const std::filesystem::path* found) { return save.merge(found); });
        rememberRecord(h, save.ours());
    } catch (const platform::RuntimeError& e) {
        failure = texts::reasonOf(program.edition(), e);
    }
    for (const auto& message : save.toTell)
        program.msgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
    if (!failure) return true;
    const auto& t = texts::hitListeTexts(program.edition());
    program.msgBox(std::string(t.saveFailedLead) + path.string() + ".\n\n" + t.saveFailedReason + *failure + "\n\n" +
                       t.saveFailedTail,
                   platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
    return false;
}

}  // namespace highscores
