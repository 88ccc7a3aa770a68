// The high-score file: its form on disk, reading it into the boxes and writing it back,
// by either edition, and what happens to a file that is missing, short or unwritable.
#include <gtest/gtest.h>

#include "support/highscore_support.h"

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
const std::map<int, std::string> Stored{
    {field::tid(1), "03.05.2026"},   {field::navn(1), "Ola, den store"},  {field::sum(1), "412"},
    {field::tid(2), "11.12.2026"},   {field::navn(2), "Kåre \"K\" Ås"},   {field::sum(2), "398"},
    {field::Lyd, "IkkeLyd"},         {field::dagensNavn(1), "Kåre \"K\" Ås"}, {field::dagensSum(1), "398"},
    {field::Datoen, "12.12.2026"},
};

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
        game::Program p(s, edition);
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
             Case{"short", std::string("\"01.01.2026\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Eva\""), "Eva", ""},
             Case{"a second line and more fields",
                  withoutLineEnd(recordLine({{field::navn(1), "Eva"}, {field::Lyd, "Lyd"}})) +
                      ",\"extra\"\r\n\"second line\"\r\n",
                  "Eva", "Lyd"},
         }) {
        FakeServices s;
        if (c.bytes) s.dir.write("HITLISTE.DAT", *c.bytes);
        game::Program p(s, texts::Edition::Norwegian);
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
        game::Program p(s, texts::Edition::Norwegian);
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
        game::Program p(s, texts::Edition::Norwegian);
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
    game::Program p(s, texts::Edition::English);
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
    EXPECT_EQ(m.icon, plat::MsgIcon::Exclamation);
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
    game::Program p(s, texts::Edition::English);
    startGame(p, "Per");
    std::filesystem::create_directory(s.dir.path() / "HITLISTE.DAT");
    p.toolbarClick(p.VEXLO().Toolbar1.button("Avslutt"));
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].text.rfind("The lists could not be saved in the file ", 0), 0u);
    EXPECT_NE(s.messages[0].text.find("Reason: "), std::string::npos);
    EXPECT_TRUE(p.ended());
}

}  // namespace
