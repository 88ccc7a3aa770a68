// The high-score record as plain fields: where the fields of a damaged file go, what a
// save merges into a file another game saved meanwhile, and old dates in the form in use.
#include <gtest/gtest.h>

#include <map>

#include "highscores/record.h"
#include "support/highscore_support.h"

using namespace testing_support;
using highscores::Record;

namespace {

const highscores::DateReader Dates = [](std::string_view text) { return platform::parseDate(text, "%d.%m.%Y"); };

Record recordOf(const std::map<int, std::string>& fields) {
    Record r(52);
    for (const auto& [n, text] : fields) r[std::size_t(n - 1)] = text;
    return r;
}

// The full record's fields, edited as a damaged file holds them.
struct Fields {
    std::vector<std::string> texts;
    explicit Fields(const std::map<int, std::string>& fields = FullRecord) {
        const Record r = recordOf(fields);
        texts.assign(r.begin(), r.end());
    }
    Fields& erase(int n) {
        texts.erase(texts.begin() + (n - 1));
        return *this;
    }
    Fields& insert(int n, std::string text) {
        texts.insert(texts.begin() + (n - 1), std::move(text));
        return *this;
    }
    Fields& set(int n, std::string text) {
        texts[std::size_t(n - 1)] = std::move(text);
        return *this;
    }
    Fields& append(std::string text) {
        texts.push_back(std::move(text));
        return *this;
    }
    Fields& cut(std::size_t count) {
        texts.resize(count);
        return *this;
    }
};

// A full today's list (and the list date) added to the given fields.
std::map<int, std::string> fullToday(std::map<int, std::string> fields) {
    const char* names[] = {"Kåre Ås", "Ola", "Ola", "Mia", "Per", "Mia", "Mia", "Kåre Ås", "Mia", "Per"};
    for (int row = 1; row <= 10; ++row) {
        fields[field::dagensNavn(row)] = names[row - 1];
        fields[field::dagensSum(row)] = std::to_string(315 - 15 * row);
    }
    fields[field::Datoen] = "11.12.2026";
    return fields;
}

struct PlacingCase {
    const char* name;
    std::vector<std::string> read;
    std::map<int, std::string> expected;  // the whole record placed
    bool moved;
};
void PrintTo(const PlacingCase& c, std::ostream* os) { *os << c.name; }

std::map<int, std::string> fullWith(std::map<int, std::string> changed) {
    auto fields = FullRecord;
    for (const auto& [n, text] : changed) fields[n] = text;
    return fields;
}

// One row for each thing the placing weighs: a field of its kind or one its place may hold,
// a field left out (empty or not), a place left empty in the middle or at the end, a field
// of the wrong kind left out at its place, fields left over, a column out of order, and of
// two equally cheap ways the one that moves fewer fields.
// clang-format off
const PlacingCase PlacingCases[] = {
    {"AsWritten", Fields().texts, FullRecord, false},
    {"AnEmptyFieldAfterTheRecord", Fields().append("").texts, FullRecord, false},
    {"ADateAfterTheRecord", Fields().append("12.12.2026").texts, FullRecord, false},
    // Fields the place may hold, at a little cost, stand as read: a name that is a number,
    // a date of another format or in words, a sound setting written by hand.
    {"TextsTheirPlacesMayHold",
     Fields(fullWith({{field::navn(2), "42"}, {field::tid(2), "2026/12/11"}, {field::tid(3), "1. januar 2026"},
                      {field::Lyd, "Av"}})).texts,
     fullWith({{field::navn(2), "42"}, {field::tid(2), "2026/12/11"}, {field::tid(3), "1. januar 2026"},
               {field::Lyd, "Av"}}),
     false},
    // Not a number: left out at its own place, and no other field moves.
    {"AScoreOfTheWrongKind", Fields().set(field::sum(1), "1e400").texts, fullWith({{field::sum(1), ""}}), true},
    // A place left empty at the end of its column, not in the middle.
    {"ANameLost", Fields().erase(field::navn(2)).texts,
     fullWith({{field::navn(2), "Ola, den store"}, {field::navn(3), ""}}), true},
    {"AScoreLost", Fields().erase(field::sum(2)).texts, fullWith({{field::sum(2), "250"}, {field::sum(3), ""}}),
     true},
    // An empty field is left out before one with text.
    {"ANameAdded", Fields().insert(field::navn(3), "Mia").texts,
     fullWith({{field::navn(3), "Mia"}, {field::navn(4), "Ola, den store"}}), true},
    {"AnEmptyFieldAdded", Fields().insert(field::navn(3), "").texts, FullRecord, true},
    // A file cut short keeps what it has where it stands.
    {"CutShort", Fields().cut(30).texts,
     {{field::tid(1), "03.05.2026"}, {field::navn(1), "Kåre Ås"}, {field::sum(1), "412"},
      {field::tid(2), "11.12.2026"}, {field::navn(2), "Eva"}, {field::sum(2), "398"},
      {field::tid(3), "01.01.2026"}, {field::navn(3), "Ola, den store"}, {field::sum(3), "250"}},
     false},
    // A line end after a comma adds an empty field; the list date must not be pushed off
    // the end for it.
    {"AnEmptyFieldAddedByALineEnd", Fields().insert(25, "").texts, FullRecord, true},
    {"AnEmptyFieldAddedBeforeTheListDate", Fields().insert(field::Datoen, "").texts, FullRecord, true},
    // A field added and one lost further on the line: every field between fits the place
    // after its own but leaves the scores' first row empty, so it goes back.
    {"AFieldAddedAndOneLostFurtherOn", Fields().insert(field::navn(3), "Mia").erase(field::dagensNavn(6) + 1).texts,
     fullWith({{field::navn(3), "Mia"}, {field::navn(4), "Ola, den store"}}), true},
    // With empty lists nothing is out of order, but the list date is pushed off the line.
    {"AFieldAddedBeforeEmptyLists", Fields({{field::Lyd, "IkkeLyd"}, {field::Datoen, "11.12.2026"}}).insert(2, "").texts,
     {{field::Lyd, "IkkeLyd"}, {field::Datoen, "11.12.2026"}}, true},
    // Two empty fields lost: the list date still goes to its place, rather than be left
    // out to fill the places at the end.
    {"TwoEmptyFieldsLost", Fields({{field::Datoen, "11.12.2026"}}).erase(33).erase(33).texts,
     {{field::Datoen, "11.12.2026"}}, true},
    // Found by a search over damaged records: rows that tell each weight apart.
    // A score goes to its own column rather than where a name may stand.
    {"ANumberIsDearerInANamePlace",
     Fields({{field::tid(1), "01.01.2026"}, {field::navn(1), "Kåre Ås"}, {field::navn(10), "Ola"},
             {field::sum(1), "400"}, {field::Lyd, "Lyd"}, {field::Datoen, "11.12.2026"}})
         .erase(field::navn(1)).texts,
     {{field::tid(1), "01.01.2026"}, {field::navn(9), "Ola"}, {field::sum(1), "400"}, {field::Lyd, "Lyd"},
      {field::Datoen, "11.12.2026"}},
     true},
    // A name is not taken for the sound setting where today's column can have it.
    {"ANameIsNoSoundSetting",
     Fields({{field::dagensNavn(1), "Ola"}, {field::dagensSum(1), "300"}, {field::Datoen, "11.12.2026"}})
         .erase(field::Lyd).texts, {{field::dagensNavn(1), "Ola"}, {field::dagensSum(1), "300"}, {field::Datoen, "11.12.2026"}}, true},
    // Today's single row stays at the top of its columns.
    {"AColumnFillsFromTheTop",
     Fields({{field::dagensNavn(1), "Per"}, {field::dagensSum(1), "300"}, {field::Datoen, "11.12.2026"}})
         .insert(20, "").texts, {{field::dagensNavn(1), "Per"}, {field::dagensSum(1), "300"}, {field::Datoen, "11.12.2026"}}, true},
    // A date added among the names of a full today's list is left out, rather than taken for
    // a name with the names before it moved up over the sound setting.
    {"ADateIsDearerInANamePlace",
     Fields(fullToday({{field::tid(1), "03.05.2026"}, {field::navn(1), "Eva"}, {field::sum(1), "400"}}))
         .insert(field::dagensNavn(2), "12.12.2026")
         .texts,
     fullToday({{field::tid(1), "03.05.2026"}, {field::navn(1), "Eva"}, {field::sum(1), "400"}}), true},
    // A name lost, and a field of no kind added at the end of the scores: as cheap as
    // leaving that field out at the sound setting's place and moving today's list down a row
    // with everything after; the way that moves fewer fields is taken.
    {"OfTwoEquallyCheapWaysTheOneThatMovesFewer",
     Fields({{field::tid(1), "01.01.2026"}, {field::tid(2), "11.12.2026"}, {field::tid(3), "01.01.2026"},
             {field::navn(1), "Mia"}, {field::navn(2), "Mia"}, {field::navn(3), "Kåre Ås"},
             {field::sum(1), "400"}, {field::sum(2), "380"}, {field::sum(3), "360"}, {field::Lyd, "IkkeLyd"},
             {field::dagensNavn(1), "Mia"}, {field::dagensNavn(2), "Eva"}, {field::dagensNavn(3), "Eva"},
             {field::dagensNavn(4), "Per"}, {field::dagensNavn(5), "Mia"}, {field::dagensNavn(6), "Mia"},
             {field::dagensSum(1), "300"}, {field::dagensSum(2), "285"}, {field::dagensSum(3), "270"},
             {field::dagensSum(4), "255"}, {field::dagensSum(5), "240"}, {field::dagensSum(6), "225"},
             {field::Datoen, "11.12.2026"}})
         .erase(field::navn(3))
         .insert(field::sum(10), "1e400")
         .texts,
     {{field::tid(1), "01.01.2026"}, {field::tid(2), "11.12.2026"}, {field::tid(3), "01.01.2026"},
      {field::navn(1), "Mia"}, {field::navn(2), "Mia"}, {field::sum(1), "400"}, {field::sum(2), "380"},
      {field::sum(3), "360"}, {field::Lyd, "IkkeLyd"}, {field::dagensNavn(1), "Mia"}, {field::dagensNavn(2), "Eva"},
      {field::dagensNavn(3), "Eva"}, {field::dagensNavn(4), "Per"}, {field::dagensNavn(5), "Mia"},
      {field::dagensNavn(6), "Mia"}, {field::dagensSum(1), "300"}, {field::dagensSum(2), "285"},
      {field::dagensSum(3), "270"}, {field::dagensSum(4), "255"}, {field::dagensSum(5), "240"},
      {field::dagensSum(6), "225"}, {field::Datoen, "11.12.2026"}},
     true},
};
// clang-format on

class Placing : public ::testing::TestWithParam<PlacingCase> {};

TEST_P(Placing, PutsEachFieldWhereItBelongs) {
    const PlacingCase& c = GetParam();
    const auto placed = highscores::placeByKind(c.read, Dates);
    const Record expected = recordOf(c.expected);
    for (std::size_t i = 0; i < 52; ++i) EXPECT_EQ(placed.fields[i], expected[i]) << "field " << i + 1;
    EXPECT_EQ(placed.moved, c.moved);
}

INSTANTIATE_TEST_SUITE_P(Record, Placing, ::testing::ValuesIn(PlacingCases),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- Merge ----

// One list's rows as (name, score), row 1 first; the all-time rows dated 12.12.2026.
std::map<int, std::string> allTime(const std::vector<std::pair<std::string, std::string>>& rows,
                                   std::map<int, std::string> fields = {}) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = int(k) + 1;
        fields[field::tid(row)] = "12.12.2026";
        fields[field::navn(row)] = rows[k].first;
        fields[field::sum(row)] = rows[k].second;
    }
    return fields;
}
std::map<int, std::string> today(const std::vector<std::pair<std::string, std::string>>& rows,
                                 std::map<int, std::string> fields = {}) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        fields[field::dagensNavn(int(k) + 1)] = rows[k].first;
        fields[field::dagensSum(int(k) + 1)] = rows[k].second;
    }
    return fields;
}

struct MergeCase {
    const char* name;
    std::map<int, std::string> known, ours, onDisk, expected;
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

const std::map<int, std::string> Day{{field::Datoen, "12.12.2026"}};

// clang-format off
const MergeCase MergeCases[] = {
    {"NobodyElseSaved", allTime({{"Eva", "300"}}, Day), allTime({{"Per", "350"}, {"Eva", "300"}}, Day),
     allTime({{"Eva", "300"}}, Day), allTime({{"Per", "350"}, {"Eva", "300"}}, Day)},
    {"BothEntriesKept", allTime({{"Eva", "300"}}, Day), allTime({{"Per", "350"}, {"Eva", "300"}}, Day),
     allTime({{"Eva", "300"}, {"Ola", "200"}}, Day), allTime({{"Per", "350"}, {"Eva", "300"}, {"Ola", "200"}}, Day)},
    // An entry goes below every equal score, as the entry itself puts it.
    {"AnEqualScoreGoesBelow", allTime({}, Day), allTime({{"Per", "300"}}, Day), allTime({{"Eva", "300"}}, Day),
     allTime({{"Eva", "300"}, {"Per", "300"}}, Day)},
    {"AnEqualTodayScoreGoesBelow", today({}, Day), today({{"Per", "177"}}, Day), today({{"Eva", "177"}}, Day),
     today({{"Eva", "177"}, {"Per", "177"}}, Day)},
    // Reset here: what this game knew goes; what the other game entered since stays.
    {"WhatThisGameDroppedGoes", allTime({{"Eva", "300"}}, Day), Day, allTime({{"Eva", "300"}, {"Ola", "200"}}, Day),
     allTime({{"Ola", "200"}}, Day)},
    // The later list date's list is today's.
    {"ANewDayHereClearsTheOtherDaysList", today({{"Eva", "300"}}, {{field::Datoen, "11.12.2026"}}),
     today({{"Per", "100"}}, Day), today({{"Eva", "300"}, {"Ola", "200"}}, {{field::Datoen, "11.12.2026"}}),
     today({{"Per", "100"}}, Day)},
    {"ANewDayThereKeepsItsList", today({{"Eva", "300"}}, {{field::Datoen, "11.12.2026"}}),
     today({{"Eva", "300"}, {"Per", "100"}}, {{field::Datoen, "11.12.2026"}}), today({{"Ola", "50"}}, Day),
     today({{"Ola", "50"}}, Day)},
    // This game's last Mia fell off the file's list at its last save, below the other
    // game's equal row; Per now pushes it off this game's list. In the file Per pushes off
    // the lowest row there, and the other game's Mia stays.
    {"OurEntryPushesOffTheFilesLowestRowNotAnEqualOneOfAnothersAbove",
     allTime({{"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"},
              {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Mia", "100"}}, Day),
     allTime({{"Per", "150"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"},
              {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}}, Day),
     allTime({{"Mia", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"},
              {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}}, Day),
     allTime({{"Per", "150"}, {"Mia", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"},
              {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}, {"Eva", "100"}}, Day)},
    // Reset here, then an entry equal to a row this game knew, which other games' entries
    // have pushed off the file's list since: it is a new entry, and goes in.
    {"AfterAResetAnEntryEqualToARowTheFileLostGoesIn", allTime({{"Per", "200"}, {"Ola", "90"}}, Day),
     allTime({{"Ola", "90"}}, Day),
     allTime({{"Per", "200"}, {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"},
              {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"}}, Day),
     allTime({{"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"},
              {"Mia", "150"}, {"Mia", "150"}, {"Mia", "150"}, {"Ola", "90"}}, Day)},
    {"TheSoundSettingIsOursWhenWeChangedIt", {{field::Lyd, "Lyd"}}, {{field::Lyd, "IkkeLyd"}},
     {{field::Lyd, "Lyd"}, {field::navn(1), "Ola"}, {field::sum(1), "5"}},
     {{field::Lyd, "IkkeLyd"}, {field::navn(1), "Ola"}, {field::sum(1), "5"}}},
    {"TheSoundSettingIsTheFilesOtherwise", {{field::Lyd, "Lyd"}}, {{field::Lyd, "Lyd"}}, {{field::Lyd, "IkkeLyd"}},
     {{field::Lyd, "IkkeLyd"}}},
};
// clang-format on

class Merging : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merging, KeepsEveryEntryOfBothGames) {
    const MergeCase& c = GetParam();
    EXPECT_EQ(highscores::mergeRecords(recordOf(c.known), recordOf(c.ours), recordOf(c.onDisk), Dates),
              recordOf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Record, Merging, ::testing::ValuesIn(MergeCases),
                         [](const auto& c) { return std::string(c.param.name); });

// One player's name, three games that read the file on 11 December and end after
// midnight, each saving in turn: today's rows carry no date, so an equal row in the
// earlier day's list must take nothing of the new day's from the file.
TEST(MergeAcrossMidnight, NoEntryOfTheNewDayIsLostForAnEqualRowOfTheDayBefore) {
    const Record read = recordOf(today({{"Ola", "100"}}, {{field::Datoen, "11.12.2026"}}));
    // The first game's new day: its list cleared, one entry equal to yesterday's.
    const Record first = recordOf(today({{"Ola", "100"}}, Day));
    // The second game's entry is lower: it dropped yesterday's row at the new day.
    const Record second = recordOf(today({{"Ola", "90"}}, Day));
    // The third game's equals yesterday's row, and the first game's.
    const Record third = recordOf(today({{"Ola", "100"}}, Day));
    Record file = highscores::mergeRecords(read, first, read, Dates);
    file = highscores::mergeRecords(read, second, file, Dates);
    file = highscores::mergeRecords(read, third, file, Dates);
    EXPECT_EQ(file, recordOf(today({{"Ola", "100"}, {"Ola", "100"}, {"Ola", "90"}}, Day)));
}

// This game reset its lists, then its player made the very row it knew again; another
// game's reset has taken the old one out of the file meanwhile. The records alone cannot
// tell the new entry from the old row: the reset says it.
TEST(MergeAfterAReset, AnEntryEqualToARowTheGameKnewGoesIn) {
    const Record known = recordOf(allTime({{"Mia", "90"}}, today({{"Mia", "90"}}, Day)));
    const Record onDisk = recordOf(Day);
    EXPECT_EQ(highscores::mergeRecords(known, known, onDisk, Dates, true), known);
    EXPECT_EQ(highscores::mergeRecords(known, known, onDisk, Dates, false), onDisk) << "without a reset, nothing new";
}

// ---- Dates in the form in use ----

// Sets LC_TIME (and clears LC_ALL) for one scope.
class TimeLocale {
public:
    explicit TimeLocale(const char* name) {
        for (const char* v : {"LC_ALL", "LC_TIME"})
            if (const char* old = std::getenv(v)) saved_[v] = old;
        unsetenv("LC_ALL");
        setenv("LC_TIME", name, 1);
    }
    ~TimeLocale() {
        for (const char* v : {"LC_ALL", "LC_TIME"}) {
            auto it = saved_.find(v);
            it != saved_.end() ? setenv(v, it->second.c_str(), 1) : unsetenv(v);
        }
    }

private:
    std::map<std::string, std::string> saved_;
};

// es_PA: the desktop writes month/day/year, the C library wrote day/month/year, so that
// "05/03/26" is both 3 May and 5 March. The rest of the record tells which form it is in.
TEST(RecordDates, ATextTwoFormsWriteIsReadInTheFormOfTheRestOfTheRecord) {
    TimeLocale locale("es_PA.UTF-8");
    ASSERT_EQ(platform::localeShortDatePattern(), "%d/%m/%y");
    const std::string current = "%m/%d/%y";
    const platform::Date day{2026, 6, 1};
    struct Case {
        const char* name;
        std::string listDate, allTimeDate;
        std::string listDateThen;
    };
    const Case cases[] = {
        // "25/11/26" is the C library's only: the record is in that form.
        {"OldRecord", "05/03/26", "25/11/26", "03/05/26"},
        // "11/25/26" is the desktop's only.
        {"NewRecord", "05/03/26", "11/25/26", "05/03/26"},
        {"NewRecordEvenForADayToCome", "07/05/26", "11/25/26", "07/05/26"},
        // Nothing tells: a day still to come is not taken.
        {"NothingTellsButTheFuture", "07/05/26", "", "05/07/26"},
        {"NothingTells", "05/03/26", "", "05/03/26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record r = recordOf({{field::tid(1), c.allTimeDate}, {field::Datoen, c.listDate}});
        highscores::inCurrentForm(r, current, day);
        EXPECT_EQ(r[51], c.listDateThen);
    }
}

// Every date that reads is written in the form in use; what does not read stays.
TEST(RecordDates, DatesThatReadAreWrittenInTheFormInUse) {
    TimeLocale locale("nb_NO.UTF-8");
    Record r = recordOf({{field::tid(1), platform::formatDate({2026, 3, 31}, platform::localeShortDatePattern())},
                         {field::tid(2), "2026-01-05"},
                         {field::tid(3), "Klokke"},
                         {field::tid(4), "05.01.2026"},
                         {field::navn(1), "12/24/26"},
                         {field::Datoen, "12/12/26"}});
    highscores::inCurrentForm(r, "%d.%m.%Y", {2026, 12, 12});
    EXPECT_EQ(r, recordOf({{field::tid(1), "31.03.2026"},
                           {field::tid(2), "05.01.2026"},
                           {field::tid(3), "Klokke"},
                           {field::tid(4), "05.01.2026"},
                           {field::navn(1), "12/24/26"},
                           {field::Datoen, "12.12.2026"}}));
}

}  // namespace
