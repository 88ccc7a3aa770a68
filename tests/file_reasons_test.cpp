// Why a file could not be read or saved is told in the edition's own words, naming the
// file, whatever language the machine speaks.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <set>

#include "platform/errors.h"
#include "support/highscore_support.h"
#include "texts/file_reason_texts.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

constexpr platform::FileFault AllFaults[] = {
    platform::FileFault::NotFound,     platform::FileFault::NoPermission, platform::FileFault::ReadOnlyFile,
    platform::FileFault::ReadOnlyDisk, platform::FileFault::IsFolder,     platform::FileFault::NotAFile,
    platform::FileFault::DiskFull,     platform::FileFault::KeptChanging, platform::FileFault::LinkCircle,
    platform::FileFault::NameTooLong,  platform::FileFault::NameTaken,    platform::FileFault::DiskError,
    platform::FileFault::Other,
};

// The process's locale for one scope, as the machine's language may be.
class InLocale {
public:
    explicit InLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~InLocale() { std::setlocale(LC_ALL, before_.c_str()); }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;
    bool active() const { return active_; }

private:
    std::string before_;
    bool active_ = false;
};

}  // namespace

// Each kind has words of its own in each edition, and the file named after them.
TEST(FileReasons, EachKindHasItsOwnWordsInEachEdition) {
    const fs::path file = "/home/kari/.local/share/PlentaVexlo/HITLISTE.DAT";
    for (auto edition : {texts::Edition::Norwegian, texts::Edition::English}) {
        std::set<std::string> said;
        for (auto fault : AllFaults) {
            const std::string reason = texts::reasonOf(edition, platform::RuntimeError(fault, 1234, file));
            SCOPED_TRACE(reason);
            EXPECT_TRUE(reason.ends_with(" (" + file.string() + ")"));
            EXPECT_GT(reason.size(), file.string().size() + 10);
            EXPECT_TRUE(said.insert(reason).second) << "the same words for two kinds";
            EXPECT_EQ(reason.find("1234") != std::string::npos, fault == platform::FileFault::Other);
        }
    }
    EXPECT_NE(
        texts::reasonOf(texts::Edition::Norwegian, platform::RuntimeError(platform::FileFault::IsFolder, EISDIR, file)),
        texts::reasonOf(texts::Edition::English, platform::RuntimeError(platform::FileFault::IsFolder, EISDIR, file)));
    // An error that is no file's keeps its own description.
    EXPECT_EQ(
        texts::reasonOf(texts::Edition::English, platform::RuntimeError(platform::err::TypeMismatch, "Type mismatch")),
        "Type mismatch");
}

// A save refused by what stands at the name, and a file the game cannot read at its start,
// are told in the edition's words in every locale the machine may run in: never in the
// system's own words, which follow the machine's language.
TEST(FileReasons, AFailedSaveAndAnUnreadableFileAreToldInTheEditionsWords) {
    struct Case {
        const char* what;
        bool atStart;
        std::function<void(const fs::path&)> make;
        int systemError;
        const char* norwegian;
        const char* english;
    };
    const Case cases[] = {
        {"a folder met by the save", false, [](const fs::path& f) { fs::create_directory(f); }, EISDIR,
         "Årsak: Navnet er en mappe, ikke en fil (", "Reason: The name is a folder, not a file ("},
        {"a pipe met by the save", false, [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, EINVAL,
         "Årsak: Navnet er ikke en vanlig fil, men for eksempel en enhet eller et rør (",
         "Reason: The name is not an ordinary file, but a device or a pipe, for example ("},
        {"a folder met at the start", true, [](const fs::path& f) { fs::create_directory(f); }, EISDIR,
         "Spillet fikk ikke tilgang til en fil. (feil 75)\nNavnet er en mappe, ikke en fil (",
         "The game could not get at a file. (error 75)\nThe name is a folder, not a file ("},
    };
    for (const char* locale : {"C", "nb_NO.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"})
        for (const Case& c : cases)
            for (auto edition : {texts::Edition::Norwegian, texts::Edition::English}) {
                InLocale in(locale);
                if (!in.active()) continue;
                SCOPED_TRACE(testing::Message() << c.what << ", " << locale << ", edition " << int(edition));
                FakeServices s;
                const fs::path file = s.dir.path() / "HITLISTE.DAT";
                if (c.atStart) c.make(file);
                program::Program p(s, edition);
                startGame(p, "Per");
                if (!c.atStart) {
                    c.make(file);
                    p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
                }
                EXPECT_TRUE(p.ended());
                ASSERT_EQ(s.messages.size(), 1u);
                const std::string& told = s.messages[0].text;
                const std::string words = edition == texts::Edition::English ? c.english : c.norwegian;
                EXPECT_NE(told.find(words + file.string() + ")"), std::string::npos) << told;
                EXPECT_EQ(told.find(std::strerror(c.systemError)), std::string::npos) << told;
                EXPECT_EQ(told.find("Cannot"), std::string::npos) << told;
            }
}
