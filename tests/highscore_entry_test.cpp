// Today's list and the new day; a finished total entered into the all-time and today's
// lists, with its marker, its applause and the list window.
#include <gtest/gtest.h>

#include "highscores/lists.h"
#include "program/dates.h"
#include "support/turn_fixture.h"
#include "texts/program_texts.h"

using namespace testing_support;

namespace {

// Records which boxes of the high-score window were emptied, in order.
class EmptiedBoxes : public platform::FormView {
public:
    explicit EmptiedBoxes(std::vector<std::string>& log) : log_(log) {}
    void formChanged() override {}
    void controlChanged(platform::Control& c) override {
        if (auto* box = dynamic_cast<platform::TextBox*>(&c); box && box->text().empty()) log_.push_back(c.name());
    }
    void refresh() override {}

private:
    std::vector<std::string>& log_;
};

// Today's list with three rows and an all-time row, kept on the given day.
std::string listsOf(const std::string& listDate, const std::string& sound = "Lyd") {
    return recordLine({{field::navn(1), "Åse"},
                       {field::sum(1), "400"},
                       {field::tid(1), "01.01.2026"},
                       {field::Lyd, sound},
                       {field::dagensNavn(1), "Ola"},
                       {field::dagensSum(1), "300"},
                       {field::dagensNavn(2), "Kari"},
                       {field::dagensSum(2), "250"},
                       {field::dagensNavn(3), "Per"},
                       {field::dagensSum(3), "90"},
                       {field::Datoen, listDate}});
}

std::vector<std::string> texts(const std::array<platform::TextBox*, 10>& column) {
    std::vector<std::string> out;
    for (auto* b : column) out.push_back(b->text());
    return out;
}

std::vector<bool> shown(const std::array<platform::Label*, 10>& markers) {
    std::vector<bool> out;
    for (auto* m : markers) out.push_back(m->visible());
    return out;
}

TEST(NewDayAtStartUp, OnlyALaterDayEmptiesTodaysListNamesFirstFromTheBottomUp) {
    struct Case {
        std::string listDate;
        bool cleared;
    };
    for (const Case& c : {Case{"11.12.2026", true}, Case{"31.12.2025", true}, Case{"12.12.2026", false},
                          Case{"13.12.2026", false}, Case{"01.01.2027", false}}) {
        SCOPED_TRACE(c.listDate);
        FakeServices s;
        s.dir.write("HITLISTE.DAT", listsOf(c.listDate));
        program::Program p(s, texts::Edition::Norwegian);
        std::vector<std::string> emptied;
        p.viewFactory = [&](platform::Form& f) -> std::unique_ptr<platform::FormView> {
            if (f.name() != "HitListe") return nullptr;
            return std::make_unique<EmptiedBoxes>(emptied);
        };
        p.run();
        p.VEXLO();  // the load alone, before any OK renews the list's day

        auto& h = p.HitListe();
        if (c.cleared) {
            EXPECT_EQ(emptied, (std::vector<std::string>{"DagensNavn3", "DagensNavn2", "DagensNavn1", "DagensSum3",
                                                         "DagensSum2", "DagensSum1"}));
            // The sound setting is on the toolbar before the check: row 1 emptied is applauded.
            EXPECT_EQ(s.recorder.played(), (std::vector<std::string>{"Applaus.WAV"}));
        } else {
            EXPECT_TRUE(emptied.empty());
            EXPECT_EQ(h.DagensSum3.text(), "90");
            EXPECT_TRUE(s.recorder.played().empty());
        }
        EXPECT_EQ(h.Navn1.text(), "Åse");
        EXPECT_EQ(h.Sum1.text(), "400");
        EXPECT_EQ(h.Datoen.text(), c.listDate);
        for (auto* m : h.todayMarkers()) EXPECT_FALSE(m->visible());
    }
}

// A list date the machine cannot read stops the game at start-up with one of the two date
// messages, and the file is left exactly as it was.
TEST(NewDayAtStartUp, AnUnreadableDateStopsTheLoadWithTheDateMessage) {
    struct Case {
        std::string pattern, listDate;
        bool ownDate;  // today's own text cannot be read back, and it is the stored one
    };
    // 12 December 2026 is a Saturday.
    for (const Case& c : {Case{"%d.%m.%Y", "tolvte desember", false}, Case{"%d.%m.%Y", "2026-13-45", false},
                          Case{"%A", "Saturday", true}, Case{"%A", "12.12.2026", false}}) {
        SCOPED_TRACE(c.listDate);
        FakeServices s;
        s.datePattern = c.pattern;
        const std::string file = listsOf(c.listDate);
        s.dir.write("HITLISTE.DAT", file);
        program::Program p(s, texts::Edition::Norwegian);
        startGame(p, "Ola");

        const auto& t = texts::programTexts(texts::Edition::Norwegian);
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(s.messages[0].text,
                  c.ownDate ? std::string(t.noSeparatorHead) + " " + t.noSeparatorWhy + " " + t.noSeparatorTail
                            : std::string(t.formatChanged));
        EXPECT_EQ(s.messages[0].title, "SPILLET KAN IKKE KJØRES!");
        EXPECT_EQ(s.messages[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(p.ended());
        EXPECT_FALSE(p.VEXLO().visible());
        EXPECT_EQ(s.dir.read("HITLISTE.DAT"), file);
    }
}

// Where the locale's date now has a two-digit year to fit its box ("28/12/26" in en_GB),
// a list saved with the year in full is read as before: no message, the day compared.
TEST(NewDayAtStartUp, AListDateWithItsYearInFullIsReadWhereTheYearIsNowWrittenShort) {
    for (const auto& [listDate, cleared] : {std::pair{"12/12/2026", false}, {"11/12/2026", true}}) {
        SCOPED_TRACE(listDate);
        FakeServices s;
        s.datePattern = "%d/%m/%y";
        s.dir.write("HITLISTE.DAT", listsOf(listDate));
        program::Program p(s, texts::Edition::English);
        startGame(p, "Ola");
        EXPECT_TRUE(s.messages.empty());
        EXPECT_FALSE(p.ended());
        EXPECT_EQ(p.HitListe().DagensNavn1.text(), cleared ? "" : "Ola");
        EXPECT_EQ(p.HitListe().Datoen.text(), "12/12/26");
    }
}

// "A3" and the like. Appended, not added: GCC 12 at -O3 warns falsely (-Wrestrict) on a
// literal added to a temporary string.
std::string numbered(const char* prefix, std::size_t n, const char* suffix = "") {
    std::string s = prefix;
    s += std::to_string(n);
    s += suffix;
    return s;
}

class Entry : public TurnFixture {
protected:
    Entry() {
        newGame({"Eva"});
        soundOn();
    }

    // Both lists as given, best first; a row without a score is empty.
    void lists(const std::vector<int>& allTime, const std::vector<int>& today) {
        auto& h = hitListe();
        for (std::size_t k = 0; k < 10; ++k) {
            const bool a = k < allTime.size(), d = k < today.size();
            h.navn()[k]->setText(a ? numbered("A", k + 1) : "");
            h.tid()[k]->setText(a ? numbered("0", k % 9 + 1, ".01.2026") : "");
            h.sum()[k]->setText(a ? std::to_string(allTime[k]) : "");
            h.dagensNavn()[k]->setText(d ? numbered("D", k + 1) : "");
            h.dagensSum()[k]->setText(d ? std::to_string(today[k]) : "");
        }
    }

    // Eva finishes her sheet with this total, in the one-pair row.
    void finishWith(int total) {
        fillAllBut(7, "0");
        forgetSounds();
        score(7, std::to_string(total));
        ASSERT_EQ(v().grandTotal().text(), std::to_string(total));
    }
};

TEST_F(Entry, TheTotalTakesTheFirstRowItBeatsInEachListAndItsMarkerShows) {
    const std::vector<int> full{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    struct Case {
        const char* what;
        std::vector<int> allTime, today;
        int total;
        int allTimeRow, todayRow;  // 0: not entered
    };
    const Case cases[] = {
        {"a tie goes below", {300, 250, 200}, {300, 250, 200}, 250, 3, 3},
        {"best of a full list", full, full, 500, 1, 1},
        {"not above row 10", full, full, 10, 0, 0},
        {"into row 10", full, full, 11, 10, 10},
        {"nothing to beat with 0", {}, {}, 0, 0, 0},
        {"empty lists", {}, {}, 5, 1, 1},
        {"fourth of all time, best of today", full, {40, 30}, 65, 5, 1},
        {"all time only", {50}, std::vector<int>(10, 70), 60, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start().show();
        newGame({"Eva"});
        // As "Lukk" leaves the window.
        hitListe().hide();
        for (auto* m : hitListe().allTimeMarkers()) m->setVisible(false);
        for (auto* m : hitListe().todayMarkers()) m->setVisible(false);
        lists(c.allTime, c.today);
        const auto names = texts(hitListe().navn()), dates = texts(hitListe().tid()), sums = texts(hitListe().sum());
        const auto todayNames = texts(hitListe().dagensNavn()), todaySums = texts(hitListe().dagensSum());
        finishWith(c.total);

        auto& h = hitListe();
        auto expectEntered = [&](const std::vector<std::string>& before,
                                 const std::array<platform::TextBox*, 10>& column, int row, const std::string& entry) {
            auto expected = before;
            if (row) {
                expected.insert(expected.begin() + (row - 1), entry);
                expected.pop_back();
            }
            EXPECT_EQ(texts(column), expected) << column[0]->name();
        };
        expectEntered(names, h.navn(), c.allTimeRow, "Eva");
        expectEntered(dates, h.tid(), c.allTimeRow, "12.12.2026");
        expectEntered(sums, h.sum(), c.allTimeRow, std::to_string(c.total));
        expectEntered(todayNames, h.dagensNavn(), c.todayRow, "Eva");
        expectEntered(todaySums, h.dagensSum(), c.todayRow, std::to_string(c.total));

        std::vector<bool> allTimeMarks(10, false), todayMarks(10, false);
        if (c.allTimeRow) allTimeMarks[std::size_t(c.allTimeRow - 1)] = true;
        if (c.todayRow) todayMarks[std::size_t(c.todayRow - 1)] = true;
        EXPECT_EQ(shown(h.allTimeMarkers()), allTimeMarks);
        EXPECT_EQ(shown(h.todayMarkers()), todayMarks);

        const bool entered = c.allTimeRow || c.todayRow;
        EXPECT_EQ(h.visible(), entered);
        EXPECT_EQ(v().rollsMeter().value(), entered ? 23 : 17) << "six rolls in hand, or an empty meter after an entry";
        EXPECT_EQ(v().rollsInHand().text(), "6");

        std::vector<std::string> sounds;
        if (c.allTimeRow == 1) sounds.push_back("Applaus.WAV");
        if (c.todayRow == 1) sounds.push_back("Applaus.WAV");
        sounds.push_back("Pop.WAV");
        EXPECT_EQ(played(), sounds);
    }
}

TEST_F(Entry, AnOpenSheetEntersNothing) {
    lists({}, {});
    score(3, "18");
    EXPECT_FALSE(hitListe().visible());
    EXPECT_EQ(texts(hitListe().sum()), std::vector<std::string>(10, ""));
    EXPECT_EQ(texts(hitListe().dagensSum()), std::vector<std::string>(10, ""));
    EXPECT_TRUE(v().rollButton().enabled());
}

TEST_F(Entry, ANewEntryMovesTheMarkerOfAListAlreadyShown) {
    lists({300, 200}, {300, 200});
    finishWith(250);
    ASSERT_TRUE(hitListe().visible());
    ASSERT_TRUE(hitListe().Label3.visible());

    start().show();
    newGame({"Eva"});
    finishWith(350);
    auto& h = hitListe();
    EXPECT_TRUE(h.visible());
    EXPECT_EQ(shown(h.allTimeMarkers()),
              (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(texts(h.navn())[0], "Eva");
    EXPECT_EQ(texts(h.navn())[2], "Eva");
}

// A game that runs past midnight: the first turn close of the new day clears today's list
// and renews its day, so the totals entered afterwards stay.
TEST_F(Entry, PastMidnightTodaysListIsClearedOnceAndKeepsTheTotalsOfTheNewDay) {
    start().show();
    newGame({"Eva", "Kari"});
    lists({900, 800, 700, 600, 500, 400, 300, 200, 150, 120}, {300, 250});
    fillAllBut(7, "0");
    score(1, "0");
    handOver();
    score(1, "0");
    handOver();

    services.clock = {2026, 12, 13, 0, 5, 0};
    forgetSounds();
    score(7, "42");
    auto& h = hitListe();
    EXPECT_EQ(texts(h.dagensNavn())[0], "Eva");
    EXPECT_EQ(texts(h.dagensSum()), (std::vector<std::string>{"42", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(h.Datoen.text(), "13.12.2026");
    EXPECT_EQ(texts(h.sum())[9], "120") << "the all-time list is not touched";
    // The clearing of row 1 and the new row 1 are each applauded.
    EXPECT_EQ(played(), (std::vector<std::string>{"Applaus.WAV", "Applaus.WAV", "Pop.WAV"}));

    handOver();
    score(2, "0");
    EXPECT_EQ(texts(h.dagensSum())[0], "42");
    EXPECT_EQ(texts(h.dagensNavn())[0], "Eva");
}

// A new game started after midnight in a run that began the day before: yesterday's
// list must not carry over under today's date.
TEST_F(Entry, ANewGamePastMidnightStartsTodaysListAfresh) {
    start().show();
    newGame({"Eva"});
    lists({900}, {300, 250});
    services.clock = {2026, 12, 13, 0, 5, 0};
    program.toolbarClick(v().toolbar().button("NyttSpill"));
    newGame({"Eva"});
    auto& h = hitListe();
    EXPECT_TRUE(v().visible());
    EXPECT_EQ(h.Datoen.text(), "13.12.2026");
    EXPECT_EQ(texts(h.dagensSum())[0], "");
    EXPECT_EQ(texts(h.dagensNavn())[0], "");
    EXPECT_EQ(texts(h.sum())[0], "900") << "the all-time list stays";
}

}  // namespace
