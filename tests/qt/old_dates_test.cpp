// Lists saved before the game took the desktop's short date hold their dates in the C
// library's own short date of the locale. On the first start after the update, in every
// locale installed, today's list stays today's and yesterday's goes wherever the old text
// is one day only, and the list shows every date in the desktop's form.
#include <gtest/gtest.h>

#include <locale.h>
#include <cstdio>
#include <ctime>
#include <map>

#include "highscores/record.h"
#include "platform/qt/qt_services.h"
#include "support/highscore_support.h"

using namespace testing_support;

namespace {

std::vector<std::string> installedUtf8Locales() {
    std::vector<std::string> names;
    FILE* list = ::popen("locale -a", "r");
    if (!list) return names;
    char line[256];
    while (std::fgets(line, sizeof line, list)) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        std::string lower;
        for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("utf8") != std::string::npos || lower.find("utf-8") != std::string::npos) names.push_back(name);
    }
    ::pclose(list);
    return names;
}

// Puts the locale variables back as they were.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (const char* v : {"LC_ALL", "LC_TIME", "LANG"})
            if (const char* value = std::getenv(v)) saved_[v] = value;
    }
    ~LocaleEnvironment() {
        for (const char* v : {"LC_ALL", "LC_TIME", "LANG"}) {
            const auto it = saved_.find(v);
            it != saved_.end() ? ::setenv(v, it->second.c_str(), 1) : ::unsetenv(v);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    std::map<std::string, std::string> saved_;
};

// The text read in this one pattern of the environment's LC_TIME locale, as strptime reads
// it: the whole text, a real day. No list was kept before the year 1000: "12/12/26" in a
// four-digit-year pattern is no day.
std::optional<platform::Date> readIn(const std::string& text, const std::string& pattern) {
    locale_t loc = ::newlocale(LC_TIME_MASK, "", locale_t(nullptr));
    std::tm tm{};
    tm.tm_mday = 0;
    tm.tm_mon = -1;
    tm.tm_year = -1'000'000;
    const char* end = ::strptime_l(text.c_str(), pattern.c_str(), &tm, loc);
    ::freelocale(loc);
    if (!end || *end) return std::nullopt;
    std::tm check = tm;
    check.tm_hour = 12;
    if (tm.tm_year + 1900 < 1000 || tm.tm_mon < 0 || tm.tm_mday < 1 || ::timegm(&check) == -1 ||
        check.tm_mday != tm.tm_mday)
        return std::nullopt;
    return platform::Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

platform::Date dayAfter(platform::Date d, int days) {
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day + days;
    tm.tm_hour = 12;
    ::timegm(&tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// What the earlier version wrote, one day only: it read its own text back, and the
// desktop's pattern writes no other day as that very text.
bool oneDay(const std::string& old, platform::Date day, const std::string& library, const std::string& desktop) {
    if (readIn(old, library) != day) return false;
    const auto other = readIn(old, desktop);
    return !(other && *other != day && platform::formatDate(*other, desktop) == old);
}

TEST(OldDates, EveryDayOfAYearWrittenByTheEarlierVersionReadsAsThatDayInEveryLocale) {
    const auto locales = installedUtf8Locales();
    ASSERT_FALSE(locales.empty());
    LocaleEnvironment restore;
    int checked = 0;
    for (const auto& name : locales) {
        ::setenv("LC_ALL", name.c_str(), 1);
        const std::string desktop = platform::qt::shortDatePatternOf(platform::qt::timeLocale());
        const std::string library = platform::localeShortDatePattern();
        for (platform::Date day{2026, 1, 1}; day.year == 2026; day = dayAfter(day, 1)) {
            const std::string old = platform::formatDate(day, library);
            if (!oneDay(old, day, library, desktop)) continue;
            ++checked;
            highscores::Record r(52);
            r[highscores::ListDatePlace] = old;
            highscores::inCurrentForm(r, desktop, day);
            EXPECT_EQ(r[highscores::ListDatePlace], platform::formatDate(day, desktop))
                << name << ": \"" << old << "\" in " << library << ", the desktop's " << desktop;
        }
    }
    // Most days of most locales are one day only.
    EXPECT_GT(checked, int(locales.size()) * 300);
}

// The whole first start, on days that tell day and month apart and days that do not: a new
// player's file, whose only dates may be today's.
TEST(OldDates, TheFirstStartAfterTheUpdateKeepsTodaysListAndClearsYesterdaysInEveryLocale) {
    const auto locales = installedUtf8Locales();
    ASSERT_FALSE(locales.empty());
    LocaleEnvironment restore;
    for (const auto& name : locales) {
        ::setenv("LC_ALL", name.c_str(), 1);
        const std::string desktop = platform::qt::shortDatePatternOf(platform::qt::timeLocale());
        const std::string library = platform::localeShortDatePattern();
        for (const platform::Date today : {platform::Date{2026, 12, 12}, platform::Date{2026, 3, 5},
                                           platform::Date{2026, 12, 5}, platform::Date{2026, 12, 31}})
            for (const auto& [listAge, entryAge] : {std::pair{0, 40}, std::pair{1, 40}, std::pair{0, 0}}) {
                const platform::Date listDay = dayAfter(today, -listAge), entered = dayAfter(today, -entryAge);
                const std::string oldList = platform::formatDate(listDay, library);
                const std::string oldEntry = platform::formatDate(entered, library);
                // A text the desktop's pattern writes for another day too (5 March in es_PA
                // and es_PR) is still today's list on its own day.
                if (listAge > 0 && !oneDay(oldList, listDay, library, desktop)) continue;
                SCOPED_TRACE(name + ": list date \"" + oldList + "\" in " + library + ", the desktop's " + desktop);
                FakeServices s;
                s.datePattern = desktop;
                s.clock = {today.year, today.month, today.day, 14, 30, 0};
                s.dir.write("HITLISTE.DAT", recordLine({{field::tid(1), oldEntry},
                                                        {field::navn(1), "Eva"},
                                                        {field::sum(1), "300"},
                                                        {field::Lyd, "Lyd"},
                                                        {field::dagensNavn(1), "Eva"},
                                                        {field::dagensSum(1), "300"},
                                                        {field::Datoen, oldList}}));
                program::Program p(s, texts::Edition::Norwegian);
                p.run();
                p.click(p.Start().Command2);  // "Avbryt": the load and its new-day check only
                ASSERT_TRUE(s.messages.empty()) << s.messages[0].text;
                auto& h = p.HitListe();
                EXPECT_EQ(h.DagensNavn1.text(), listAge == 0 ? "Eva" : "");
                EXPECT_EQ(h.Datoen.text(), platform::formatDate(listDay, desktop));
                if (oneDay(oldEntry, entered, library, desktop)) {
                    EXPECT_EQ(h.Tid1.text(), platform::formatDate(entered, desktop));
                }
                EXPECT_EQ(h.Navn1.text(), "Eva");
            }
    }
}

// A list saved under one locale and read under another (a desktop whose language
// changed, two players of different locales sharing a folder). One of its dates has a day
// over 12, which shows the form the list is in: every date of it is read as the day it was
// written for and shown in the form in use, or, where the form in use reads no date of
// that form at all (other separators), left as written; never read as another day.
TEST(OldDates, AListWrittenUnderAnotherLocaleIsReadInTheFormItsDatesShow) {
    const char* locales[] = {"en_US", "en_GB", "es_PA", "es_PR", "nb_NO", "de_DE", "fr_FR", "fr_CA",
                             "sv_SE", "ja_JP", "en_CA", "es_MX", "it_IT", "nl_NL", "pl_PL", "en_AU"};
    LocaleEnvironment restore;
    std::vector<std::pair<std::string, std::string>> desktops;
    for (const char* name : locales) {
        const std::string locale = std::string(name) + ".UTF-8";
        ::setenv("LC_ALL", locale.c_str(), 1);
        desktops.emplace_back(locale, platform::qt::shortDatePatternOf(platform::qt::timeLocale()));
    }
    const platform::Date days[] = {{2026, 3, 5}, {2026, 12, 24}, {2026, 12, 11}};
    const std::size_t places[] = {0, 1, highscores::ListDatePlace};
    int readWhole = 0;
    for (const auto& [writer, written] : desktops)
        for (const auto& [reader, inUse] : desktops) {
            SCOPED_TRACE(writer + " (" + written + ") read in " + reader + " (" + inUse + ")");
            highscores::Record r(52);
            ::setenv("LC_ALL", writer.c_str(), 1);
            for (std::size_t k = 0; k < 3; ++k) r[places[k]] = platform::formatDate(days[k], written);
            const highscores::Record before = r;
            ::setenv("LC_ALL", reader.c_str(), 1);
            highscores::inCurrentForm(r, inUse, {2026, 12, 12});
            bool whole = true;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::string meant = platform::formatDate(days[k], inUse);
                EXPECT_TRUE(r[places[k]] == meant || r[places[k]] == before[places[k]])
                    << "\"" << before[places[k]] << "\" became \"" << r[places[k]] << "\", not \"" << meant << "\"";
                whole = whole && r[places[k]] == meant;
            }
            readWhole += whole;
        }
    // Every pair whose forms share their separators, at the least.
    EXPECT_GE(readWhole, 100);
}

}  // namespace
