// The high-score file: its form on disk, reading it into the boxes and writing it back,
// by either edition, and what happens to a file that is missing, short or unwritable.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "highscores/lists.h"
#include "support/child_process.h"
#include "support/highscore_support.h"
#include "support/run_self.h"

using namespace testing_support;

namespace {

class HighScoreFile : public StartedGame {
protected:
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        forms::HitListeForm& h = hitListe();
        for (auto* b : h.tid()) texts.push_back(b->text());
        for (auto* b : h.navn()) texts.push_back(b->text());
        for (auto* b : h.sum()) texts.push_back(b->text());
        texts.push_back(h.Lyd.text());
        for (auto* b : h.dagensNavn()) texts.push_back(b->text());
        for (auto* b : h.dagensSum()) texts.push_back(b->text());
        texts.push_back(h.Datoen.text());
        return texts;
    }
    void lukk() {
        program.toolbarClick(toolbarButton("Liste"));
        program.click(hitListe().Command1);
    }
};

// A record as a player's file may hold it: commas and quotes in names, letters beyond
// ASCII, empty rows, a score as the sheet showed it.
// clang-format off
const std::map<int, std::string> Stored{
    {field::tid(1), "03.05.2026"},   {field::navn(1), "Ola, den store"},  {field::sum(1), "412"},
    {field::tid(2), "11.12.2026"},   {field::navn(2), "Kåre \"K\" Ås"},   {field::sum(2), "398"},
    {field::Lyd, "IkkeLyd"},         {field::dagensNavn(1), "Kåre \"K\" Ås"}, {field::dagensSum(1), "398"},
    {field::Datoen, "12.12.2026"},
};
// clang-format on

TEST_F(HighScoreFile, IsReadIntoTheBoxesAndWrittenBackByteForByte) {
    services.dir.write("HITLISTE.DAT", recordLine(Stored));
    startAs("Per");
    std::vector<std::string> expected(52);
    for (const auto& [n, text] : Stored) expected[std::size_t(n - 1)] = text;
    EXPECT_EQ(boxTexts(), expected);

    lukk();
    EXPECT_EQ(file(), recordLine(Stored));
    EXPECT_FALSE(hitListe().visible());
}

TEST_F(HighScoreFile, AnEmptyRecordIs157BytesAndGetsTodaysDate) {
    EXPECT_EQ(recordLine({}).size(), 157u);
    services.dir.write("HITLISTE.DAT", recordLine({}));
    startAs("Per");
    lukk();
    EXPECT_EQ(file(), recordLine({{field::Datoen, "12.12.2026"}}));
}

TEST(HighScoreFileEditions, AFileWrittenByOneEditionIsReadTheSameByTheOther) {
    FakeServices s;
    s.dir.write("HITLISTE.DAT", recordLine(Stored));
    std::vector<std::string> seen[2];
    int i = 0;
    for (auto edition : {texts::Edition::English, texts::Edition::Norwegian}) {
        program::Program p(s, edition);
        startGame(p, "Per");
        for (auto* b : p.HitListe().navn()) seen[i].push_back(b->text());
        seen[i].push_back(p.HitListe().Lyd.text());
        p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
        EXPECT_TRUE(p.ended());
        ++i;
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(s.dir.read("HITLISTE.DAT"), recordLine(Stored));
}

std::string withoutLineEnd(const std::string& line) { return line.substr(0, line.size() - 2); }

// A new player has no file, and a file may be cut short: what is there is read, the rest
// is empty, and the next save writes the whole record.
TEST(HighScoreFileDamaged, MissingEmptyOrShortFilesReadAsEmptyFieldsAndTheGamePlays) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes;
        std::string firstName, lyd;
    };
    for (const Case& c : {
             Case{"missing", std::nullopt, "", ""},
             Case{"empty", std::string(), "", ""},
             Case{"a blank line", std::string("\r\n"), "", ""},
             Case{"short", std::string("\"01.01.2026\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Eva\""), "Eva",
                  ""},
             Case{"a second line and more fields",
                  withoutLineEnd(recordLine({{field::navn(1), "Eva"}, {field::Lyd, "Lyd"}})) +
                      ",\"extra\"\r\n\"second line\"\r\n",
                  "Eva", "Lyd"},
         }) {
        FakeServices s;
        if (c.bytes) s.dir.write("HITLISTE.DAT", *c.bytes);
        program::Program p(s, texts::Edition::Norwegian);
        startGame(p, "Per");
        EXPECT_TRUE(p.VEXLO().visible()) << c.what;
        EXPECT_TRUE(s.messages.empty()) << c.what;
        EXPECT_EQ(p.HitListe().Navn1.text(), c.firstName) << c.what;
        EXPECT_EQ(p.HitListe().Lyd.text(), c.lyd) << c.what;
        // The OK of the setup dialog writes today's date in any case.
        EXPECT_EQ(p.HitListe().Datoen.text(), "12.12.2026") << c.what;
        p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
        auto written = s.dir.read("HITLISTE.DAT");
        EXPECT_EQ(fieldsOf(written).size(), 52u) << c.what;
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << c.what;
    }
}

TEST(HighScoreFileDate, TheLoadFillsInTodaysDateOnlyWhenTheFileHasNone) {
    for (auto [stored, loaded] : {std::pair{"01.02.2025", "01.02.2025"}, std::pair{"", "12.12.2026"}}) {
        FakeServices s;
        s.dir.write("HITLISTE.DAT", recordLine({{field::Datoen, stored}}));
        program::Program p(s, texts::Edition::Norwegian);
        p.run();
        // "Avbryt" loads the main window and ends: the load alone, without the OK that
        // writes today's date in any case.
        p.click(p.Start().Command2);
        EXPECT_EQ(p.HitListe().Datoen.text(), loaded) << stored;
    }
}

// Names are what the player typed. A quote or a line break in one must not shift the
// fields after it: the next start reads the same 52 fields and no date message comes.
TEST(HighScoreFileNames, NamesWithQuotesOrLineBreaksKeepTheRecordIntact) {
    FakeServices s;
    const std::vector<std::string> names{"Say \"cheese\"", "\"", "two\r\nlines", "a,b", "\"\",\"\""};
    {
        program::Program p(s, texts::Edition::Norwegian);
        startGame(p, "Per");
        auto& h = p.HitListe();
        for (std::size_t i = 0; i < names.size(); ++i) {
            h.navn()[i]->setText(names[i]);
            h.dagensNavn()[i]->setText(names[i]);
        }
        p.toolbarClick(p.VEXLO().Toolbar1.button("Lydpå"));
        p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
    }
    EXPECT_EQ(fieldsOf(s.dir.read("HITLISTE.DAT")).size(), 52u);
    program::Program p(s, texts::Edition::English);
    startGame(p, "Per");
    auto& h = p.HitListe();
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(h.navn()[i]->text(), names[i]);
        EXPECT_EQ(h.dagensNavn()[i]->text(), names[i]);
    }
    EXPECT_EQ(h.Lyd.text(), "Lyd");
    EXPECT_EQ(h.Datoen.text(), "12.12.2026");
    EXPECT_TRUE(s.messages.empty());
}

TEST_F(HighScoreFile, AFileNamedInAnotherCaseIsTheOneReadAndWritten) {
    services.dir.write("hitliste.dat", recordLine({{field::navn(1), "Eva"}, {field::Datoen, "12.12.2026"}}));
    startAs("Per");
    EXPECT_EQ(hitListe().Navn1.text(), "Eva");
    hitListe().Navn2.setText("Per");
    lukk();
    EXPECT_FALSE(services.dir.exists("HITLISTE.DAT"));
    EXPECT_EQ(services.dir.read("hitliste.dat"),
              recordLine({{field::navn(1), "Eva"}, {field::navn(2), "Per"}, {field::Datoen, "12.12.2026"}}));
}

// A file that cannot be written is told of, naming the file and why; the game goes on with
// what it was doing, and the lists stay in the window for the next try.
TEST_F(HighScoreFile, AFailedSaveIsToldAndTheGameGoesOn) {
    startAs("Per");
    hitListe().Navn1.setText("Eva");
    std::filesystem::create_directory(services.dir.path() / "HITLISTE.DAT");
    lukk();
    ASSERT_EQ(services.messages.size(), 1u);
    const auto& m = services.messages[0];
    EXPECT_NE(m.text.find("Listene kunne ikke lagres i filen " + (services.dir.path() / "HITLISTE.DAT").string()),
              std::string::npos)
        << m.text;
    EXPECT_NE(m.text.find("Årsak: "), std::string::npos);
    EXPECT_EQ(m.icon, platform::MsgIcon::Exclamation);
    EXPECT_FALSE(program.ended());
    EXPECT_FALSE(hitListe().visible());
    EXPECT_EQ(hitListe().Navn1.text(), "Eva");

    // Once the way is clear the next save keeps everything.
    std::filesystem::remove(services.dir.path() / "HITLISTE.DAT");
    lukk();
    EXPECT_EQ(fieldsOf(file())[std::size_t(field::navn(1) - 1)], "Eva");

    // Leaving with a file that cannot be written still leaves: after the message.
    std::filesystem::remove(services.dir.path() / "HITLISTE.DAT");
    std::filesystem::create_directory(services.dir.path() / "HITLISTE.DAT");
    clickToolbar("Avslutt");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(program.ended());
}

TEST(HighScoreFileMessages, TheFailedSaveSpeaksEnglishInTheEnglishEdition) {
    FakeServices s;
    program::Program p(s, texts::Edition::English);
    startGame(p, "Per");
    std::filesystem::create_directory(s.dir.path() / "HITLISTE.DAT");
    p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].text.rfind("The lists could not be saved in the file ", 0), 0u);
    EXPECT_NE(s.messages[0].text.find("Reason: "), std::string::npos);
    EXPECT_TRUE(p.ended());
}

}  // namespace

// ---- Damaged, huge and odd files ----

namespace {

namespace fs = std::filesystem;

// A record the game wrote, with names beyond ASCII where a cut or a lost quote shows.
std::string sampleRecord() {
    return recordLine({{field::navn(1), "Kåre Ås"},
                       {field::sum(1), "412"},
                       {field::navn(2), "Åse"},
                       {field::sum(2), "398"},
                       {field::Lyd, "IkkeLyd"},
                       {field::Datoen, "12.12.2026"}});
}

// The record with the first occurrence of `from` replaced by `to`.
std::string sampleWith(const std::string& from, const std::string& to) {
    std::string bytes = sampleRecord();
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

enum class Kept {
    Nothing,    // the game starts and the next save writes a whole record
    Untouched,  // the game stops, and the file is exactly as it was
    Backup,     // the game starts, and the original lies beside it as HITLISTE.DAT.bak
};

struct MalformedFile {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    bool starts;
    // What the player is told, in each edition (start and the save at the end together);
    // empty: nothing.
    std::string toldNb, toldEn;
    // Fields as the game reads them, and so as the next save writes them.
    std::map<int, std::string> read;
    Kept kept;
};
void PrintTo(const MalformedFile& c, std::ostream* os) { *os << c.name; }

void write(const fs::path& dir, const std::string& bytes) {
    std::ofstream(dir / "HITLISTE.DAT", std::ios::binary) << bytes;
}
auto bytes(std::string b) {
    return [b](const fs::path& dir) { write(dir, b); };
}
// The file's bytes, at most the first megabyte of them.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string b(1 << 20, '\0');
    in.read(b.data(), std::streamsize(b.size()));
    b.resize(std::size_t(in.gcount()));
    return b;
}

std::map<int, std::string> fullWithFields(const std::map<int, std::string>& changed) {
    auto fields = FullRecord;
    for (const auto& [n, text] : changed) fields[n] = text;
    return fields;
}
// The full record with the first occurrence of `from` replaced by `to`.
std::string fullWith(const std::string& from, const std::string& to) {
    std::string bytes = recordLine(FullRecord);
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

// clang-format off
const std::map<int, std::string> SampleFields{{field::navn(1), "Kåre Ås"}, {field::sum(1), "412"},
                                              {field::navn(2), "Åse"},     {field::sum(2), "398"},
                                              {field::Lyd, "IkkeLyd"},
                                              {field::Datoen, "12.12.2026"}};
// clang-format on
// Ten rows in today's list, the last one 398.
std::map<int, std::string> fullToday() {
    const char* names[] = {"Eva", "Per", "Mia", "Kari", "Nils", "Siv", "Tor", "Åse", "Liv", "Ola"};
    std::map<int, std::string> fields;
    for (int row = 1; row <= 10; ++row) {
        fields[field::dagensNavn(row)] = names[row - 1];
        fields[field::dagensSum(row)] = std::to_string(398 + 10 * (10 - row));
    }
    return fields;
}
const std::string Damaged[2] = {"Filen med listene er skadet: ", "The file of the lists is damaged: "};
const std::string Unreadable[2] = {"Spillet fikk ikke tilgang til en fil. (feil 75)",
                                   "The game could not get at a file. (error 75)"};

// clang-format off
const MalformedFile MalformedCases[] = {
    {"WrittenByTheGame", bytes(sampleRecord()), true, "", "", SampleFields, Kept::Nothing},
    {"WithByteOrderMark", bytes("\xEF\xBB\xBF" + sampleRecord()), true, "", "", SampleFields, Kept::Nothing},
    {"CutShortAfterAField", bytes(sampleRecord().substr(0, sampleRecord().find("Åse"))), true, "", "",
     {{field::navn(1), "Kåre Ås"}}, Kept::Nothing},
    // The cut leaves the first byte of "Å": the letter goes, the other names stay as they are.
    {"CutInsideALetter", bytes(sampleRecord().substr(0, sampleRecord().find("Åse") + 1)), true, "", "",
     {{field::navn(1), "Kåre Ås"}, {field::navn(2), ""}}, Kept::Nothing},
    {"OneNameInTheOldCodePage", bytes(sampleWith("Åse", "\xC5se")), true, "", "", SampleFields, Kept::Nothing},
    {"OnlyCommas", bytes(std::string(100000, ',')), true, "", "", {}, Kept::Nothing},
    {"MoreFieldsAndLinesThanARecord", bytes(sampleRecord() + sampleRecord()), true, "", "", SampleFields,
     Kept::Nothing},
    // One closing quote lost: the name ran on over its comma into the next field.
    {"ClosingQuoteMissing", bytes(sampleWith("Kåre Ås\"", "Kåre Ås")), true, Damaged[0], Damaged[1],
     SampleFields, Kept::Backup},
    {"OpeningQuoteMissing", bytes(sampleWith("\"Åse", "Åse")), true, Damaged[0], Damaged[1], SampleFields,
     Kept::Backup},
    // Damage that leaves every quote in place: each field goes back to a place of its kind,
    // so that no box shows a field of another kind, and the sound setting and the list date
    // stay. What cannot be placed stays empty.
    {"AFieldRemovedWhole", bytes(fullWith("\"Eva\",", "")), true, Damaged[0], Damaged[1],
     fullWithFields({{field::navn(2), "Ola, den store"}, {field::navn(3), ""}}), Kept::Backup},
    {"AScoreRemovedWhole", bytes(fullWith("\"398\",", "")), true, Damaged[0], Damaged[1],
     fullWithFields({{field::sum(2), "250"}, {field::sum(3), ""}}), Kept::Backup},
    {"AFieldAdded", bytes(fullWith("\"Eva\",", "\"Eva\",\"Mia\",")), true, Damaged[0], Damaged[1],
     fullWithFields({{field::navn(3), "Mia"}, {field::navn(4), "Ola, den store"}}), Kept::Backup},
    // A record with a field added and its list date lost, followed by a line with a date:
    // the next line is no part of the record, and the list takes today's date.
    {"AFieldAddedAndADateOnTheNextLine",
     bytes([] {
         std::string b = fullWith("\"Eva\",", "\"Eva\",\"Mia\",");
         b.erase(b.rfind(",\"11.12.2026\""));
         return b + "\r\n\"12.12.2026\"\r\n";
     }()),
     true, Damaged[0], Damaged[1],
     [] {
         auto fields = fullWithFields({{field::navn(3), "Mia"}, {field::navn(4), "Ola, den store"}});
         fields.erase(field::Datoen);
         return fields;
     }(),
     Kept::Backup},
    {"AScoreAddedAtTheEnd", bytes(fullWith("\"11.12.2026\"\r", "\"11.12.2026\",\"300\"\r")), true, "", "",
     FullRecord, Kept::Nothing},
    // Whatever follows a good record on its line is no part of it.
    {"AnEmptyFieldAfterTheRecord", bytes(fullWith("\"11.12.2026\"\r", "\"11.12.2026\",\"\"\r")), true, "", "",
     FullRecord, Kept::Nothing},
    {"ADateAfterTheRecord", bytes(fullWith("\"11.12.2026\"\r", "\"11.12.2026\",\"12.12.2026\"\r")), true, "", "",
     FullRecord, Kept::Nothing},
    {"ATrailingComma", bytes(fullWith("\"11.12.2026\"\r", "\"11.12.2026\",\r")), true, "", "", FullRecord,
     Kept::Nothing},
    {"ALostQuoteAfterTheRecord", bytes(fullWith("\"11.12.2026\"\r", "\"11.12.2026\",x\"y\r")), true, "", "",
     FullRecord, Kept::Nothing},
    // A score that is no number stays out of the lists at its own place: every other box
    // keeps its own field, and no player gets another's score.
    {"AScoreThatIsNoNumber", bytes(fullWith("\"412\"", "\"1e400\"")), true, Damaged[0], Damaged[1],
     fullWithFields({{field::sum(1), ""}}), Kept::Backup},
    {"AQuoteLostBeforeTheSoundSetting", bytes(fullWith("\"\",\"IkkeLyd\"", "\"\",IkkeLyd\"")), true, Damaged[0],
     Damaged[1], FullRecord, Kept::Backup},
    {"AQuoteLostAndAFieldWithIt", bytes(fullWith("\"\",\"IkkeLyd\"", "\",\"IkkeLyd\"")), true, Damaged[0],
     Damaged[1], FullRecord, Kept::Backup},
    {"AFieldLongerThanANameBoxHolds",
     bytes(fullWith("\"Per\"", "\"" + std::string(platform::MaxTextChars + 100, 'P') + "\"")), true, Damaged[0],
     Damaged[1], fullWithFields({{field::dagensNavn(2), std::string(platform::MaxTextChars, 'P')}}), Kept::Backup},
    {"TextAfterAClosingQuote", bytes(sampleWith("\"412\"", "\"412\"0")), true, Damaged[0], Damaged[1],
     SampleFields, Kept::Backup},
    // A lost opening quote before a name with a comma adds a field; the last score of a full
    // today's list, pushed onto the list date's place, goes back to its own, and the list
    // keeps its date.
    {"AddedFieldBeforeAScoreOnTheLastRow",
     bytes([] {
         auto fields = fullToday();
         fields[field::navn(1)] = "Ola, den store";
         fields[field::Datoen] = "11.12.2026";
         std::string b = recordLine(fields);
         return b.erase(b.find("\"Ola"), 1);
     }()),
     true, Damaged[0], Damaged[1],
     [] {
         auto fields = fullToday();
         fields[field::navn(1)] = "Ola";
         fields[field::navn(2)] = "den store";
         fields[field::Datoen] = "11.12.2026";
         return fields;
     }(),
     Kept::Backup},
    // With the list date gone as well, the score still goes back to its place, and the list
    // takes today's date.
    {"ShiftedOntoTheListDate",
     bytes([] {
         auto fields = fullToday();
         fields[field::navn(1)] = "Ola, den store";
         std::string b = recordLine(fields);
         b.erase(b.find("\"Ola"), 1);
         return b.erase(b.rfind(",\"\""));
     }()),
     true, Damaged[0], Damaged[1],
     [] {
         auto fields = fullToday();
         fields[field::navn(1)] = "Ola";
         fields[field::navn(2)] = "den store";
         return fields;
     }(),
     Kept::Backup},
    {"FarLargerThanOurs",
     [](const fs::path& dir) {
         write(dir, sampleRecord());
         fs::resize_file(dir / "HITLISTE.DAT", highscores::MaxFileBytes + 1);
     },
     false, "altfor stor til å være skrevet av spillet", "far too large to have been written by the game", {},
     Kept::Untouched},
    {"AFolder", [](const fs::path& dir) { fs::create_directory(dir / "HITLISTE.DAT"); }, false, Unreadable[0],
     Unreadable[1], {}, Kept::Untouched},
    {"APipe", [](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / "HITLISTE.DAT").c_str(), 0644), 0); }, false,
     Unreadable[0], Unreadable[1], {}, Kept::Untouched},
    {"ALinkToAnEndlessDevice", [](const fs::path& dir) { fs::create_symlink("/dev/zero", dir / "HITLISTE.DAT"); },
     false, Unreadable[0], Unreadable[1], {}, Kept::Untouched},
    {"ALinkToAFileNotThereYet",
     [](const fs::path& dir) {
         fs::create_directory(dir / "lists");
         fs::create_symlink("lists/mine.dat", dir / "HITLISTE.DAT");
     },
     true, "", "", {}, Kept::Nothing},
    // A loop cannot be read or written: the save says so and the link stays.
    {"ALinkLoop", [](const fs::path& dir) { fs::create_symlink("HITLISTE.DAT", dir / "HITLISTE.DAT"); }, true,
     "Listene kunne ikke lagres", "The lists could not be saved", {}, Kept::Untouched},
};
// clang-format on

// Whatever the file held, a date box shows a date or nothing, a score box a number or
// nothing, and the sound setting is one of its values or nothing.
void expectEveryBoxOfItsKind(forms::HitListeForm& h) {
    const auto isDate = [](const std::string& t) { return platform::parseDate(t, "%d.%m.%Y").has_value(); };
    for (auto* b : h.tid()) EXPECT_TRUE(b->text().empty() || isDate(b->text())) << b->name() << ": " << b->text();
    for (auto* b : h.sum()) EXPECT_TRUE(b->text().empty() || platform::IsNumeric(b->text())) << b->name();
    for (auto* b : h.dagensSum()) EXPECT_TRUE(b->text().empty() || platform::IsNumeric(b->text())) << b->name();
    EXPECT_TRUE(h.Lyd.text().empty() || h.Lyd.text() == "Lyd" || h.Lyd.text() == "IkkeLyd") << h.Lyd.text();
    EXPECT_TRUE(isDate(h.Datoen.text())) << h.Datoen.text();
}

class MalformedFiles : public ::testing::TestWithParam<MalformedFile> {};

TEST_P(MalformedFiles, IsHandled) {
    const MalformedFile& c = GetParam();
    for (auto edition : {texts::Edition::Norwegian, texts::Edition::English}) {
        const bool english = edition == texts::Edition::English;
        SCOPED_TRACE(english ? "English" : "Norwegian");
        FakeServices s;
        const fs::path file = s.dir.path() / "HITLISTE.DAT";
        c.make(s.dir.path());
        const auto before = fs::symlink_status(file).type();
        const std::string original = before == fs::file_type::regular ? readAll(file) : "";
        const auto size = before == fs::file_type::regular ? fs::file_size(file) : 0;

        if (c.starts) {
            // The read step, seen in a folder of its own: "Avbryt" loads the main window and
            // ends, before OK changes the list date. The clock stands a day before every list
            // date, so that the start clears nothing and a date filled in differs from one kept.
            FakeServices early;
            early.clock.day = 10;
            c.make(early.dir.path());
            program::Program p(early, edition);
            p.run();
            p.click(p.Start().Command2);
            const auto boxes = highscores::recordBoxes(p.HitListe());
            std::vector<std::string> expected(52);
            for (const auto& [n, text] : c.read) expected[std::size_t(n - 1)] = text;
            if (!c.read.contains(field::Datoen)) expected[51] = "10.12.2026";
            for (std::size_t i = 0; i < 52; ++i) EXPECT_EQ(boxes[i]->text(), expected[i]) << "field " << i + 1;
            expectEveryBoxOfItsKind(p.HitListe());
        }

        program::Program p(s, edition);
        startGame(p, "Per");
        EXPECT_EQ(p.VEXLO().visible(), c.starts);
        if (c.starts) p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
        EXPECT_TRUE(p.ended());

        const std::string& told = english ? c.toldEn : c.toldNb;
        if (told.empty()) {
            EXPECT_TRUE(s.messages.empty()) << s.messages[0].text;
        } else {
            ASSERT_EQ(s.messages.size(), 1u);
            EXPECT_NE(s.messages[0].text.find(told), std::string::npos) << s.messages[0].text;
        }

        EXPECT_EQ(fs::symlink_status(file).type(), before) << "a link stays a link, a pipe a pipe";
        const fs::path backup = s.dir.path() / "HITLISTE.DAT.bak";
        EXPECT_EQ(fs::exists(backup), c.kept == Kept::Backup);
        switch (c.kept) {
        case Kept::Untouched:
            if (before == fs::file_type::regular) {
                EXPECT_EQ(fs::file_size(file), size);
                EXPECT_EQ(readAll(file), original);
            }
            break;
        case Kept::Backup:
            EXPECT_EQ(readAll(backup), original);
            EXPECT_NE(s.messages[0].text.find(backup.string()), std::string::npos) << "says where";
            EXPECT_NE(s.messages[0].text.find(file.string()), std::string::npos) << "names the file";
            [[fallthrough]];
        case Kept::Nothing: {
            // The OK wrote today's date, and a list of an earlier day was emptied at the start.
            auto expected = c.read;
            if (c.read.contains(field::Datoen) && c.read.at(field::Datoen) != "12.12.2026")
                for (int row = 1; row <= 10; ++row)
                    expected[field::dagensNavn(row)] = expected[field::dagensSum(row)] = "";
            expected[field::Datoen] = "12.12.2026";
            const auto written = fieldsOf(readAll(file));
            ASSERT_EQ(written.size(), 52u);
            for (const auto& [n, text] : expected) EXPECT_EQ(written[std::size_t(n - 1)], text) << n;
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HighScoreFile, MalformedFiles, ::testing::ValuesIn(MalformedCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace

namespace {

// A backup is never written over: a second damaged file is kept under the next free name.
TEST(HighScoreFileDamaged, AnEarlierBackupIsNeverWrittenOver) {
    FakeServices s;
    s.dir.write("HITLISTE.DAT.bak", "an earlier backup");
    const std::string damaged = sampleWith("\"412\"", "\"412\"0");
    s.dir.write("HITLISTE.DAT", damaged);
    program::Program p(s, texts::Edition::English);
    startGame(p, "Per");
    EXPECT_TRUE(p.VEXLO().visible());
    EXPECT_EQ(s.dir.read("HITLISTE.DAT.bak"), "an earlier backup");
    EXPECT_EQ(s.dir.read("HITLISTE.DAT.bak2"), damaged);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_NE(s.messages[0].text.find((s.dir.path() / "HITLISTE.DAT.bak2").string()), std::string::npos);
}

// What the game saved after a repair is its own file: the next start reads it silently,
// keeps no copy, and every box holds what it held when it was saved.
TEST(HighScoreFileDamaged, ARepairedRecordReadsBackSilentlyAsSaved) {
    const std::string damaged[] = {
        std::string("2\n["),
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        FakeServices s;
        s.dir.write("HITLISTE.DAT", bytes);
        std::vector<std::string> saved;
        {
            program::Program p(s, texts::Edition::English);
            startGame(p, "Per");
            ASSERT_EQ(s.messages.size(), 1u);
            p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
            for (auto* box : highscores::recordBoxes(p.HitListe())) saved.push_back(box->text());
        }
        program::Program p(s, texts::Edition::English);
        startGame(p, "Per");
        EXPECT_EQ(s.messages.size(), 1u);
        EXPECT_FALSE(s.dir.exists("HITLISTE.DAT.bak2"));
        std::vector<std::string> read;
        for (auto* box : highscores::recordBoxes(p.HitListe())) read.push_back(box->text());
        EXPECT_EQ(read, saved);
    }
}

// A damaged file that was never saved over (the game died first) is met again at the
// next start: the player is told again, and its copy is kept once.
TEST(HighScoreFileDamaged, AFileMetAgainKeepsOneCopy) {
    FakeServices s;
    const std::string damaged = sampleWith("\"412\"", "\"412\"0");
    s.dir.write("HITLISTE.DAT", damaged);
    for (int start = 0; start < 2; ++start) {
        program::Program p(s, texts::Edition::English);
        startGame(p, "Per");
        EXPECT_TRUE(p.VEXLO().visible());
    }
    ASSERT_EQ(s.messages.size(), 2u);
    EXPECT_EQ(s.dir.read("HITLISTE.DAT"), damaged);
    EXPECT_EQ(s.dir.read("HITLISTE.DAT.bak"), damaged);
    EXPECT_FALSE(s.dir.exists("HITLISTE.DAT.bak2"));
}

// A save that died before its rename leaves its temporary file: the next start removes it,
// unless the game that made it is still running.
TEST(HighScoreFileTemp, StaleTempFilesOfDeadGamesAreRemovedAtStart) {
    FakeServices s;
    s.dir.write("HITLISTE.DAT", sampleRecord());
    const std::string dead = ".HITLISTE.DAT.99999999-0.tmp";  // above any process id Linux gives
    const std::string deadOtherCase = ".hitliste.dat.99999998-3.tmp";
    const std::string live = ".HITLISTE.DAT." + std::to_string(::getppid()) + "-0.tmp";
    const std::string notOurs = ".HITLISTE.DAT.notes.tmp";
    for (const auto& name : {dead, deadOtherCase, live, notOurs}) s.dir.write(name, "partial");
    program::Program p(s, texts::Edition::Norwegian);
    startGame(p, "Per");
    EXPECT_FALSE(s.dir.exists(dead));
    EXPECT_FALSE(s.dir.exists(deadOtherCase));
    EXPECT_TRUE(s.dir.exists(live));
    EXPECT_TRUE(s.dir.exists(notOurs));
    EXPECT_EQ(p.HitListe().Navn1.text(), "Kåre Ås");
}

}  // namespace

namespace {

// When not even a copy can be kept, the damaged file is not used either: the game stops
// and leaves it as it was, rather than save over it later.
TEST(HighScoreFileDamaged, NoRoomForABackupStopsTheGameAndKeepsTheFile) {
    FakeServices s;
    const std::string damaged = sampleWith("\"412\"", "\"412\"0");
    s.dir.write("HITLISTE.DAT", damaged);
    s.dir.write("HITLISTE.DAT.bak", "");
    for (int k = 2; k <= 999; ++k) s.dir.write("HITLISTE.DAT.bak" + std::to_string(k), "");
    program::Program p(s, texts::Edition::Norwegian);
    startGame(p, "Per");
    EXPECT_TRUE(p.ended());
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_NE(s.messages[0].text.find("Filen med listene er skadet, og det gikk ikke å ta vare på en kopi av den: " +
                                      (s.dir.path() / "HITLISTE.DAT").string() +
                                      "\nDet finnes allerede en fil med det navnet (" +
                                      (s.dir.path() / "HITLISTE.DAT.bak").string() + ")"),
              std::string::npos)
        << s.messages[0].text;
    EXPECT_EQ(s.dir.read("HITLISTE.DAT"), damaged);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A damaged file beside a HITLISTE.DAT.bak the player cannot use: the game starts, keeps
// its copy as HITLISTE.DAT.bak2 and names it. Run as the user the test is about; returns
// what went wrong, or nothing.
std::string startBesideAnUnusableBackup(const fs::path& folder, const std::string& damaged) {
    InFolder s(folder);
    program::Program p(s, texts::Edition::Norwegian);
    startGame(p, "Per");
    if (!p.VEXLO().visible()) return "the game did not start";
    if (s.messages.size() != 1) return std::to_string(s.messages.size()) + " messages";
    const std::string bak2 = (folder / "HITLISTE.DAT.bak2").string();
    if (s.messages[0].text.find(bak2) == std::string::npos) return "not told of the copy: " + s.messages[0].text;
    std::ifstream in(bak2, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kept != damaged) return "the copy differs from the damaged file";
    return "";
}

// As a normal user. The suite may run as root, who can read every file: then the case runs
// in a child that has become another user, in a folder of that user's.
TEST(HighScoreFileDamaged, ABackupThePlayerCannotReadOrADanglingOneIsPassedOver) {
    const std::string damaged = sampleWith("\"412\"", "\"412\"0");
    for (bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a dangling link" : "another user's backup");
        const auto user = ::geteuid() == 0 ? otherUser() : std::nullopt;
        if (::geteuid() == 0) {
            ASSERT_TRUE(user) << "root, and no other user to become";
        }
        std::string why;
        const auto folder = user ? folderOf(*user, why) : std::make_unique<TempDir>();
        if (!folder) GTEST_SKIP() << why;
        const TempDir& dir = *folder;
        dir.write("HITLISTE.DAT", damaged);
        const fs::path bak = dir.path() / "HITLISTE.DAT.bak";
        if (dangling) {
            fs::create_symlink("gone/HITLISTE.DAT", bak);
        } else {
            dir.write("HITLISTE.DAT.bak", "an earlier backup");
            // Root's own, or one this user has shut itself out of: either way unreadable.
            ASSERT_EQ(::chmod(bak.c_str(), ::geteuid() == 0 ? 0600 : 0000), 0);
        }
        if (!user) {
            EXPECT_EQ(startBesideAnUnusableBackup(dir.path(), damaged), "");
        } else {
            ASSERT_EQ(::chown((dir.path() / "HITLISTE.DAT").c_str(), user->uid, user->gid), 0);
            EXPECT_EQ(runInChild([&] { return startBesideAnUnusableBackup(dir.path(), damaged); }, user), "");
        }
        EXPECT_EQ(fs::symlink_status(bak).type(), dangling ? fs::file_type::symlink : fs::file_type::regular);
    }
}

// A save by root in a player's folder leaves the file the player's, with its mode, so that
// the player's own next save goes through.
TEST(HighScoreFileOwner, ASaveByRootLeavesThePlayersFileThePlayers) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can save in another user's folder and give the file back";
    const auto user = otherUser();
    if (!user) GTEST_SKIP() << "no other user to own the folder";
    std::string why;
    const auto folder = folderOf(*user, why);
    if (!folder) GTEST_SKIP() << why;
    const TempDir& dir = *folder;
    const fs::path file = dir.path() / "HITLISTE.DAT";
    dir.write("HITLISTE.DAT",
              recordLine({{field::navn(1), "Eva"}, {field::sum(1), "300"}, {field::Datoen, "12.12.2026"}}));
    ASSERT_EQ(::chown(file.c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    // Each saves a name into the all-time list, below the rows it found.
    const auto saveAs = [&](const std::string& name, const std::string& score) -> std::string {
        InFolder s(dir.path());
        program::Program p(s, texts::Edition::Norwegian);
        startGame(p, "Per");
        auto& h = p.HitListe();
        std::size_t row = 0;
        while (row < 10 && !h.navn()[row]->text().empty()) ++row;
        h.navn()[row]->setText(name);
        h.sum()[row]->setText(score);
        p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
        return s.messages.empty() ? "" : s.messages[0].text;
    };
    EXPECT_EQ(saveAs("Kari", "250"), "");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user->uid);
    EXPECT_EQ(st.st_gid, user->gid);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    EXPECT_EQ(runInChild([&] { return saveAs("Nils", "200"); }, user), "");
    const auto fields = fieldsOf(dir.read("HITLISTE.DAT"));
    ASSERT_EQ(fields.size(), 52u);
    EXPECT_EQ(fields[std::size_t(field::navn(1) - 1)], "Eva");
    EXPECT_EQ(fields[std::size_t(field::navn(2) - 1)], "Kari");
    EXPECT_EQ(fields[std::size_t(field::navn(3) - 1)], "Nils");
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user->uid);
}

// Root's temporary folder may lie where no other user reaches it (a TMPDIR in root's own
// home): the tests that become that user find it a folder elsewhere, and only then. Under each pair
// of modes, the folder above TMPDIR first, the folder is looked for here, and the tests are
// run again in this program with that TMPDIR.
TEST(HighScoreFileOwner, TheTestsAsAnotherUserPassWhereverRootsTemporaryFolderLies) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root becomes another user";
    const auto user = otherUser();
    if (!user) GTEST_SKIP() << "no other user to become";
    const std::string tests =
        "HighScoreFileDamaged.ABackupThePlayerCannotReadOrADanglingOneIsPassedOver:"
        "HighScoreFileOwner.ASaveByRootLeavesThePlayersFileThePlayers:"
        "SharedReplace.TellsWhyTheFileCouldNotBeSaved";
    const struct {
        const char* modes;
        fs::perms above, tmp;
        bool reached;
    } cases[] = {{"0755 above 0755", fs::perms(0755), fs::perms(0755), true},
                 {"0701 above 0755", fs::perms(0701), fs::perms(0755), true},
                 {"0700 above 0755", fs::perms(0700), fs::perms(0755), false},
                 {"0755 above 0700", fs::perms(0755), fs::perms(0700), false}};
    const char* const tmpdir = std::getenv("TMPDIR");
    const std::string ownTmpdir = tmpdir ? tmpdir : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes);
        // In a folder the user reaches, whatever this run's own TMPDIR is.
        std::string why;
        const auto base = folderOf(*user, why);
        ASSERT_TRUE(base) << why;
        const fs::path folder = base->path() / "above" / "tmp";
        fs::create_directories(folder);
        fs::permissions(folder.parent_path(), c.above);
        fs::permissions(folder, c.tmp);

        ASSERT_EQ(::setenv("TMPDIR", folder.c_str(), 1), 0);
        const auto found = folderOf(*user, why);
        if (tmpdir)
            ::setenv("TMPDIR", ownTmpdir.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        ASSERT_TRUE(found) << why;
        EXPECT_EQ(found->path().parent_path() == folder, c.reached) << found->path();

        const ChildRun run = runSelf("TMPDIR=" + folder.string(), tests);
        EXPECT_TRUE(run.status == 0 && run.output.find("[  PASSED  ] 3 tests.") != std::string::npos) << run.output;
    }
}

// A file the game would not read, put in the list file's place while a game ran, is never
// saved over unseen: the save leaves it as it is and says so, as the start would.
TEST(HighScoreFileDamaged, AFileTheSaveWouldNotReadIsLeftAsItIsAndTold) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string told;
    };
    const Case cases[] = {
        {"grown past the limit", [](const fs::path& f) { fs::resize_file(f, highscores::MaxFileBytes + 1); },
         "Filen med listene er altfor stor til å være skrevet av spillet: "},
        {"a pipe",
         [](const fs::path& f) {
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
         },
         ""},
        {"a folder",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServices s;
        const fs::path file = s.dir.path() / "HITLISTE.DAT";
        s.dir.write("HITLISTE.DAT", sampleRecord());
        program::Program p(s, texts::Edition::Norwegian);
        startGame(p, "Per");
        p.HitListe().Navn3.setText("Kari");
        p.HitListe().Sum3.setText("250");
        c.make(file);
        const auto type = fs::symlink_status(file).type();
        const auto size = type == fs::file_type::regular ? fs::file_size(file) : 0;
        p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
        EXPECT_TRUE(p.ended());
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(s.messages[0].text.rfind("Listene kunne ikke lagres i filen " + file.string(), 0), 0u)
            << s.messages[0].text;
        EXPECT_NE(s.messages[0].text.find(c.told), std::string::npos) << s.messages[0].text;
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(file), size);
            EXPECT_EQ(readAll(file).substr(0, sampleRecord().size()), sampleRecord());
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(s.dir.path()), fs::directory_iterator()), 1)
            << "no backup, no temporary file";
    }
}

}  // namespace

namespace {

// A year in two digits is read in the century that brings it nearest today: on 1 January
// 2069 yesterday's list, dated "31.12.68", is yesterday's and goes, and today's stays.
TEST(HighScoreFileDates, ATwoDigitYearIsReadInTheCenturyNearestToday) {
    struct Case {
        const char* pattern;
        platform::Date today;
        const char* listDate;
        bool kept;
    };
    const Case cases[] = {
        {"%d.%m.%y", {2069, 1, 1}, "31.12.68", false},   {"%d.%m.%y", {2069, 1, 1}, "01.01.69", true},
        {"%d.%m.%y", {2068, 12, 31}, "31.12.68", true},  {"%d.%m.%y", {2068, 12, 31}, "30.12.68", false},
        {"%-m/%-d/%y", {2069, 1, 1}, "12/31/68", false}, {"%-m/%-d/%y", {2069, 1, 1}, "1/1/69", true},
        {"%d.%m.%y", {2026, 12, 12}, "11.12.26", false}, {"%d.%m.%y", {2026, 12, 12}, "12.12.26", true},
        {"%d.%m.%y", {2100, 1, 1}, "31.12.99", false},   {"%d.%m.%y", {2100, 1, 1}, "01.01.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + platform::formatDate(c.today, "%Y-%m-%d") + ", list of " +
                     c.listDate);
        FakeServices s;
        s.datePattern = c.pattern;
        s.clock = {c.today.year, c.today.month, c.today.day, 14, 30, 0};
        s.dir.write(
            "HITLISTE.DAT",
            recordLine({{field::dagensNavn(1), "Eva"}, {field::dagensSum(1), "300"}, {field::Datoen, c.listDate}}));
        program::Program p(s, texts::Edition::Norwegian);
        p.run();
        p.click(p.Start().Command2);  // "Avbryt": the load and its new-day check only
        EXPECT_TRUE(s.messages.empty());
        EXPECT_EQ(p.HitListe().DagensNavn1.text(), c.kept ? "Eva" : "");
        EXPECT_EQ(p.HitListe().Datoen.text(), c.listDate);
    }
}

// Lists saved before the game took the desktop's short date hold the C library's own
// ("31. mars 2026" in Norwegian): each date that reads is shown, and saved, in the form in
// use, so that a column shows one form; the list date is today's, so today's list stays.
TEST(HighScoreFileDates, OldDatesAreShownAndSavedInTheFormInUse) {
    const char* all = std::getenv("LC_ALL");
    const char* time = std::getenv("LC_TIME");
    const std::string savedAll = all ? all : "", savedTime = time ? time : "";
    unsetenv("LC_ALL");
    setenv("LC_TIME", "nb_NO.UTF-8", 1);
    const std::string library = platform::localeShortDatePattern();
    ASSERT_EQ(library, "%d. %b %Y");
    FakeServices s;
    s.dir.write("HITLISTE.DAT", recordLine({{field::tid(1), platform::formatDate({2026, 3, 31}, library)},
                                            {field::navn(1), "Eva"},
                                            {field::sum(1), "300"},
                                            {field::tid(2), "11.12.2026"},
                                            {field::navn(2), "Ola"},
                                            {field::sum(2), "250"},
                                            {field::dagensNavn(1), "Eva"},
                                            {field::dagensSum(1), "300"},
                                            {field::Datoen, platform::formatDate({2026, 12, 12}, library)}}));
    {
        program::Program p(s, texts::Edition::Norwegian);
        startGame(p, "Per");
        EXPECT_TRUE(s.messages.empty());
        auto& h = p.HitListe();
        EXPECT_EQ(h.Tid1.text(), "31.03.2026");
        EXPECT_EQ(h.DagensNavn1.text(), "Eva");
        p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
    }
    const auto written = fieldsOf(s.dir.read("HITLISTE.DAT"));
    ASSERT_EQ(written.size(), 52u);
    EXPECT_EQ(written[std::size_t(field::tid(1) - 1)], "31.03.2026");
    EXPECT_EQ(written[std::size_t(field::tid(2) - 1)], "11.12.2026");
    EXPECT_EQ(written[std::size_t(field::dagensNavn(1) - 1)], "Eva");
    EXPECT_EQ(written[std::size_t(field::Datoen - 1)], "12.12.2026");
    all ? setenv("LC_ALL", savedAll.c_str(), 1) : unsetenv("LC_ALL");
    time ? setenv("LC_TIME", savedTime.c_str(), 1) : unsetenv("LC_TIME");
}

// The all-time dates are only shown: dates written under another short-date format (the
// machine's locale changed, or the other player's) are no damage, whichever the formats.
// One that reads as a day is shown in the form in use; one that does not, as it stands.
TEST(HighScoreFileDates, AllTimeDatesOfAnotherFormatAreNoDamage) {
    const std::string patterns[] = {"%d.%m.%Y", "%m/%d/%Y", "%d/%m/%Y", "%Y-%m-%d", "%d/%m/%y", "%Y. %m. %d."};
    for (const auto& written : patterns)
        for (const auto& reading : patterns) {
            SCOPED_TRACE(written + " read as " + reading);
            FakeServices s;
            s.datePattern = reading;
            const std::string entered = platform::formatDate({2026, 3, 4}, written);
            const std::string today = platform::formatDate({2026, 12, 12}, reading);
            s.dir.write("HITLISTE.DAT", recordLine({{field::tid(1), entered},
                                                    {field::navn(1), "Eva"},
                                                    {field::sum(1), "300"},
                                                    {field::tid(2), entered},
                                                    {field::navn(2), "Ola"},
                                                    {field::sum(2), "250"},
                                                    {field::Lyd, "Lyd"},
                                                    {field::Datoen, today}}));
            program::Program p(s, texts::Edition::English);
            startGame(p, "Per");
            EXPECT_TRUE(s.messages.empty()) << s.messages[0].text;
            auto& h = p.HitListe();
            const auto day = platform::parseDate(entered, reading);
            EXPECT_EQ(h.Tid2.text(), day ? platform::formatDate(*day, reading) : entered);
            EXPECT_EQ(h.Navn2.text(), "Ola");
            EXPECT_EQ(h.Sum2.text(), "250");
            EXPECT_EQ(h.Lyd.text(), "Lyd");
        }
}

}  // namespace

namespace {

// A line end outside quotes inside the record, as an editor that wraps lines leaves it.
// After or in place of a comma of a good record (once, or at every comma) it parts no
// field: the record loads as its one line does, silently, and nothing is kept beside it.
// Inside a field written without quotes it adds a field, whose place is a guess; with a
// field of the wrong kind, or a field lost, the fields may have moved: each of those is
// told once and kept as it was, and the sound setting and the list date stay.
TEST(HighScoreFileDamaged, ALineBrokenBetweenFieldsLoadsAsOneLineAndOtherBreaksAreTold) {
    struct Case {
        std::string name, bytes;
        bool told;
    };
    std::vector<Case> cases;
    const std::string good = recordLine(FullRecord);
    for (const char* lineEnd : {"\r\n", "\n"}) {
        std::size_t comma = 0;
        std::string everyComma = good;
        for (int k = 1; k <= 51; ++k) {
            comma = good.find("\",\"", comma) + 1;
            const std::string how = std::to_string(k) + (lineEnd[0] == '\n' ? " (LF)" : "");
            std::string after = good;
            after.insert(comma + 1, lineEnd);
            cases.push_back({"after comma " + how, after, false});
            std::string instead = good;
            instead.replace(comma, 1, lineEnd);
            cases.push_back({"in place of comma " + how, instead, false});
        }
        for (std::size_t at = everyComma.find("\",\""); at != std::string::npos; at = everyComma.find("\",\"", at))
            everyComma.replace(++at, 1, lineEnd);
        cases.push_back({std::string("at every comma") + (lineEnd[0] == '\n' ? " (LF)" : ""), everyComma, false});
    }
    // A field without quotes, broken in two: one field too many, whose place is a guess.
    std::string unquoted = good;
    unquoted.replace(unquoted.find("\"412\""), 5, "41\r\n2");
    cases.push_back({"inside an unquoted score", unquoted, true});
    std::string unquotedName = good;
    unquotedName.replace(unquotedName.find("\"Per\""), 5, "P\r\ner");
    cases.push_back({"inside an unquoted name", unquotedName, true});
    // The same with the empty field after it lost: 52 fields, each of its place's kind, but
    // one of them half a name.
    std::string halfAName = good;
    halfAName.replace(halfAName.find("\"Per\",\"\""), 8, "P\r\ner");
    cases.push_back({"inside an unquoted name, an empty field lost", halfAName, true});
    // Between fields, but a field lost below the line end: the rest moved.
    std::string lost = good;
    lost.insert(lost.find("\"IkkeLyd\"") + 10, "\r\n");
    lost.erase(lost.find("\"Per\""), 6);
    cases.push_back({"between fields, with a name lost", lost, true});
    // Between fields, and a score that is no number.
    std::string wrongKind = good;
    wrongKind.insert(wrongKind.find("\"IkkeLyd\"") + 10, "\r\n");
    wrongKind.replace(wrongKind.find("\"177\""), 5, "\"1e400\"");
    cases.push_back({"between fields, with a score of the wrong kind", wrongKind, true});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices s;
        s.clock.day = 11;  // the list's own day: nothing is cleared
        s.dir.write("HITLISTE.DAT", c.bytes);
        program::Program p(s, texts::Edition::English);
        p.run();
        p.click(p.Start().Command2);  // "Avbryt": the load, and the end
        auto& h = p.HitListe();
        EXPECT_EQ(h.Lyd.text(), "IkkeLyd");
        EXPECT_EQ(h.Datoen.text(), "11.12.2026");
        if (c.told) {
            ASSERT_EQ(s.messages.size(), 1u);
            EXPECT_NE(s.messages[0].text.find("The file of the lists is damaged"), std::string::npos);
            EXPECT_EQ(s.dir.read("HITLISTE.DAT.bak"), c.bytes);
            continue;
        }
        EXPECT_TRUE(s.messages.empty());
        EXPECT_FALSE(s.dir.exists("HITLISTE.DAT.bak"));
        const auto boxes = highscores::recordBoxes(h);
        for (int n = 1; n <= 52; ++n) {
            const auto it = FullRecord.find(n);
            EXPECT_EQ(boxes[std::size_t(n - 1)]->text(), it == FullRecord.end() ? "" : it->second) << n;
        }
    }
}

// What the save merges against is what this game knew of the file: a second read of the
// file replaces it, so that another game's entry saved meanwhile is still merged in.
TEST(HighScoreFileSharing, ASecondReadStillMerges) {
    FakeServices s;
    s.dir.write("HITLISTE.DAT", recordLine(FullRecord));
    program::Program p(s, texts::Edition::Norwegian);
    startGame(p, "Per");
    highscores::readHighScoreFile(p.HitListe());
    auto other = fullWithFields({{field::tid(4), "12.12.2026"}, {field::navn(4), "Mia"}, {field::sum(4), "120"}});
    s.dir.write("HITLISTE.DAT", recordLine(other));
    p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
    const auto written = fieldsOf(s.dir.read("HITLISTE.DAT"));
    ASSERT_EQ(written.size(), 52u);
    EXPECT_EQ(written[std::size_t(field::navn(4) - 1)], "Mia");
    EXPECT_EQ(written[std::size_t(field::sum(4) - 1)], "120");
}

}  // namespace
