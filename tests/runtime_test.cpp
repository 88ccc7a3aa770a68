// The runtime services: number texts, date texts, the field file and icon files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <thread>

#include "platform/errors.h"
#include "platform/field_file.h"
#include "platform/file_names.h"
#include "platform/locks.h"
#include "platform/picture.h"
#include "platform/runtime.h"
#include "platform/safe_write.h"
#include "platform/services.h"
#include "support/fake_services.h"
#include "support/utf8.h"

using namespace platform;
using testing_support::entriesOf;
namespace fs = std::filesystem;

namespace {

// Far above any file these tests read.
constexpr std::size_t AnySize = std::size_t(1) << 20;

// The fields of a file that was read, or nullopt when it was refused.
std::optional<std::vector<std::string>> fieldsRead(const fs::path& file, std::size_t count) {
    auto read = readFields(file, count, AnySize);
    if (read.status != FieldFile::Status::Read) return std::nullopt;
    return read.fields;
}

}  // namespace

// ---- Numbers ----

TEST(Numbers, LenientReadingNumberTestAndStrictConversion) {
    struct Case {
        const char* text;
        double val;
        bool numeric;
    };
    const std::string beyondAnyDouble(400, '9');
    // clang-format off
    const Case cases[] = {
        {"", 0, false},      {"-", 0, false},     {"0 ", 0, true},     {" +3 ", 3, true},   {"+3", 3, true},
        {"abc", 0, false},   {"12abc", 12, false}, {"-4", -4, true},   {"2.5", 2.5, true},  {".5", 0.5, true},
        {"5.", 5, true},     {".", 0, false},      {"+", 0, false},    {"1 2", 1, false},   {"1,5", 1, false},
        {"\t7\t", 7, true},  {"- 3", 0, false},    {"--3", 0, false},  {"1e3", 1, false},   {"+0", 0, true},
        {beyondAnyDouble.c_str(), 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(Val(c.text), c.val);
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        if (c.numeric) {
            EXPECT_EQ(CDbl(c.text), c.val);
        } else {
            try {
                CDbl(c.text);
                ADD_FAILURE() << "no error";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), err::TypeMismatch);
            }
        }
    }
}

TEST(Numbers, ShortestDecimalText) {
    // clang-format off
    const std::pair<double, const char*> cases[] = {
        {3, "3"},      {-4, "-4"},       {2.5, "2.5"},   {-0.0, "0"},         {0, "0"},
        {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {1234567, "1234567"}, {-0.25, "-0.25"},
    };
    // clang-format on
    for (const auto& [value, text] : cases) EXPECT_EQ(Str(value), text) << value;
    for (const auto& [value, text] : cases) EXPECT_EQ(Val(Str(value)), std::stod(text)) << "reads back " << text;
}

// ---- Dates ----

TEST(Dates, EveryPatternReadsBackItsOwnTextIncludingToday) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const Date today{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    const Date days[] = {today, {2024, 2, 29}, {1999, 12, 31}, {2026, 1, 5}};
    const std::string patterns[] = {"%d.%m.%Y",   "%m/%d/%Y",   "%d. %b %Y",
                                    "%Y-%m-%d",   "%d/%m/%y",   "%e %B %Y",
                                    "%-m/%-d/%y", "%-d.%-m.%Y", localeShortDatePattern()};
    for (const auto& pattern : patterns)
        for (const Date& d : days) {
            const std::string text = formatDate(d, pattern);
            EXPECT_EQ(parseDate(text, pattern), d) << pattern << " wrote \"" << text << "\"";
        }
    EXPECT_EQ(formatDate({2026, 12, 5}, "%d.%m.%Y"), "05.12.2026");
}

TEST(Dates, TheClockInAPatternWithAndWithoutLeadingZeros) {
    const DateTime t{2026, 12, 31, 9, 5, 7};
    EXPECT_EQ(formatTime(t, "%H:%M:%S"), "09:05:07");
    EXPECT_EQ(formatTime(t, "%-H.%M.%S"), "9.05.07");
    EXPECT_EQ(formatTime({2026, 12, 31, 23, 59, 59}, "%-I:%M:%S %p"), "11:59:59 PM");
    EXPECT_EQ(formatDate({2026, 3, 5}, "%-m/%-d/%y"), "3/5/26");
}

// The halves of the day given take the place of the C library's at both cases of the
// mark, from midnight to noon and from noon on; a "%" in them is text, and so is a "%p"
// written as text.
TEST(Dates, TheClockWritesTheHalvesOfTheDayItIsGiven) {
    const DayHalves halves{"a. m.", "50% p"};
    const std::pair<DateTime, const char*> cases[] = {
        {{2026, 1, 1, 0, 0, 0}, "12:00 a. m. a. m. %p"},
        {{2026, 1, 1, 11, 59, 59}, "11:59 a. m. a. m. %p"},
        {{2026, 1, 1, 12, 0, 0}, "12:00 50% p 50% p %p"},
        {{2026, 1, 1, 23, 59, 59}, "11:59 50% p 50% p %p"},
    };
    for (const auto& [t, text] : cases) EXPECT_EQ(formatTime(t, "%-I:%M %p %P %%p", halves), text) << t.hour;
    EXPECT_EQ(formatTime({2026, 1, 1, 13, 0, 0}, "%-I %p", {}), "1 PM");  // none given: the C library's
}

// A list written where the C library's own short date was the one in use keeps being
// read when the desktop's short date is another (Norwegian: "31. des. 2026" against
// "31.12.2026").
TEST(Dates, TheCLibrarysOwnShortDateIsStillRead) {
    const char* old = std::getenv("LC_TIME");
    const std::string saved = old ? old : "";
    const char* all = std::getenv("LC_ALL");
    if (all && *all) GTEST_SKIP() << "LC_ALL overrides LC_TIME here";
    setenv("LC_TIME", "nb_NO.UTF-8", 1);
    const std::string libc = localeShortDatePattern();
    if (libc == "%m/%d/%y") {
        old ? setenv("LC_TIME", saved.c_str(), 1) : unsetenv("LC_TIME");
        GTEST_SKIP() << "the Norwegian locale is not installed";
    }
    const std::string text = formatDate({2026, 3, 31}, libc);
    EXPECT_EQ(parseDate(text, "%d.%m.%Y"), (Date{2026, 3, 31})) << text;
    old ? setenv("LC_TIME", saved.c_str(), 1) : unsetenv("LC_TIME");
}

// Lists saved before the game took the desktop's short date are in the C library's own
// short date of the locale: read in it before the fixed forms, an exact reading before a
// lenient one, and never as a year below 1000.
TEST(Dates, OldTextsReadInTheLocalesOwnShortDate) {
    struct Case {
        const char* locale;
        const char* text;
        const char* pattern;  // the desktop's
        std::optional<Date> expected;
    };
    const Case cases[] = {
        {"en_GB.UTF-8", "12/12/26", "%d/%m/%Y", Date{2026, 12, 12}},      // not the year 26
        {"en_GB.UTF-8", "05/03/26", "%d/%m/%Y", Date{2026, 3, 5}},        // not 3 May
        {"en_GB.UTF-8", "5/3/26", "%d.%m.%Y", Date{2026, 3, 5}},          // the locale's before the POSIX form
        {"he_IL.UTF-8", "05/03/26", "%-d.%-m.%Y", Date{2026, 3, 5}},      // the same
        {"bhb_IN.UTF-8", "5/3/26", "%m/%d/%y", Date{2026, 3, 5}},         // exact before lenient
        {"bhb_IN.UTF-8", "05/03/26", "%m/%d/%y", Date{2026, 5, 3}},       // the desktop's own text
        {"de_DE.UTF-8", "05.03.2026", "%d.%m.%y", Date{2026, 3, 5}},      // four digits are no two-digit year
        {"nl_NL.UTF-8", "12-12-26", "%d-%m-%Y", Date{2026, 12, 12}},      // not the year 26
        {"nb_NO.UTF-8", "31. mars 2026", "%d.%m.%Y", Date{2026, 3, 31}},  // words of the locale
        {"nb_NO.UTF-8", "0012-12-12", "%d.%m.%Y", std::nullopt},
    };
    const char* all = std::getenv("LC_ALL");
    const char* time = std::getenv("LC_TIME");
    const std::string savedAll = all ? all : "", savedTime = time ? time : "";
    unsetenv("LC_ALL");
    for (const Case& c : cases) {
        setenv("LC_TIME", c.locale, 1);
        EXPECT_EQ(parseDate(c.text, c.pattern), c.expected) << c.locale << " \"" << c.text << "\" " << c.pattern;
    }
    all ? setenv("LC_ALL", savedAll.c_str(), 1) : unsetenv("LC_ALL");
    time ? setenv("LC_TIME", savedTime.c_str(), 1) : unsetenv("LC_TIME");
}

TEST(Dates, PatternFirstThenIsoThenPosixElseNothing) {
    struct Case {
        const char* text;
        const char* pattern;
        std::optional<Date> expected;
    };
    const Case cases[] = {
        {"12.12.2026", "%d.%m.%Y", Date{2026, 12, 12}},
        {"01/02/26", "%d/%m/%y", Date{2026, 2, 1}},      // the pattern wins over the POSIX form
        {"3/5/26", "%-m/%-d/%y", Date{2026, 3, 5}},      // no leading zeros
        {"2026-12-24", "%d.%m.%Y", Date{2026, 12, 24}},  // ISO
        {"12/24/26", "%d.%m.%Y", Date{2026, 12, 24}},    // POSIX short form
        {"31.02.2026", "%d.%m.%Y", std::nullopt},        // no such day
        {"12.12.2026x", "%d.%m.%Y", std::nullopt},       // text left over
        {"12.12", "%d.%m", std::nullopt},                // no year
        {"", "%d.%m.%Y", std::nullopt},
        {"Klokke", "%d.%m.%Y", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDate(c.text, c.pattern), c.expected) << c.text;
}

// A list written while the locale's date had its year in full is read where the year is
// written in two digits to fit its box.
TEST(Dates, ATwoDigitYearPatternReadsTheYearInFullToo) {
    EXPECT_EQ(parseDate("28/12/2026", "%d/%m/%y"), (Date{2026, 12, 28}));
    EXPECT_EQ(parseDate("12/31/2026", "%-m/%-d/%y"), (Date{2026, 12, 31}));
    EXPECT_EQ(parseDate("28. 12. 2026.", "%d. %m. %y."), (Date{2026, 12, 28}));
    EXPECT_EQ(parseDate("28/12/26", "%d/%m/%y"), (Date{2026, 12, 28}));
    EXPECT_EQ(parseDate("28/12/20266", "%d/%m/%y"), std::nullopt);
}

// ---- Field files ----

TEST(FieldFile, WritesAndReadsBackExactlyTheFields) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "HITLISTE.DAT";
    const std::vector<std::string> fields = {"12.12.2026",    "Ola, Nordmann", "", "Kari \"Kula\" Hansen",
                                             "Line\r\nbreak", "Åse Ødegård",   "", "Lyd"};
    dir.write("HITLISTE.DAT", "old content that is longer than the new one and must go\r\n");
    writeFieldsLine(file, fields);
    EXPECT_EQ(fieldsRead(file, fields.size()), fields);
    EXPECT_EQ(fieldsRead(file, 100), fields) << "exactly as many fields as were written";
    EXPECT_EQ(fieldsRead(file, 3), std::vector<std::string>(fields.begin(), fields.begin() + 3));
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"HITLISTE.DAT"}) << "no temporary file left";

    writeFieldsLine(file, {"a", "", "12"});
    EXPECT_EQ(dir.read("HITLISTE.DAT"), "\"a\",\"\",\"12\"\r\n");
    writeFieldsLine(file, std::vector<std::string>(52));
    EXPECT_EQ(dir.read("HITLISTE.DAT").size(), 157u);
}

TEST(FieldFile, SplitsLikeSequentialInput) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"\"a\",b , c", {"a", "b", "c"}},
        {"a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"\"a\",\"\"\r\n\"c\"", {"a", "", "c"}},
        {"a,", {"a", ""}},
        {"\"x\"junk,y", {"x", "y"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"  \"  padded  \"  ,x", {"  padded  ", "x"}},
        {"\"unterminated, still", {"unterminated, still"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(splitFields(text), fields) << text;
}

TEST(FieldFile, ShortMissingAndOldCodePageFiles) {
    testing_support::TempDir dir;
    dir.write("short.dat", "\"a\",\"b\"\r\n");
    EXPECT_EQ(fieldsRead(dir.path() / "short.dat", 52), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(fieldsRead(dir.path() / "missing.dat", 52), std::nullopt);
    EXPECT_EQ(fieldsRead(dir.path(), 52), std::nullopt) << "a directory is no file";

    dir.write("old.dat", "\"S\xF8ren\",\"\x80\",\"\xC6\"\r\n");
    EXPECT_EQ(fieldsRead(dir.path() / "old.dat", 3), (std::vector<std::string>{"Søren", "€", "Æ"}));
    dir.write("new.dat", "\"S\xC3\xB8ren\"\r\n");
    EXPECT_EQ(fieldsRead(dir.path() / "new.dat", 1), std::vector<std::string>{"Søren"});
}

// A file is read up to the size its reader gives, and not one byte more: a larger one is
// neither read nor kept.
TEST(FieldFile, ReadsAFileOfAtMostTheSizeGiven) {
    testing_support::TempDir dir;
    const std::string line = "\"a\",\"b\"\r\n";
    dir.write("f.dat", line);
    struct Case {
        std::size_t maxBytes;
        FieldFile::Status status;
    };
    const Case cases[] = {{line.size(), FieldFile::Status::Read},
                          {line.size() - 1, FieldFile::Status::TooLarge},
                          {0, FieldFile::Status::TooLarge},
                          {SIZE_MAX, FieldFile::Status::Read}};
    for (const Case& c : cases) {
        const FieldFile read = readFields(dir.path() / "f.dat", 52, c.maxBytes);
        EXPECT_EQ(read.status, c.status) << c.maxBytes;
        EXPECT_EQ(read.bytes, c.status == FieldFile::Status::Read ? line : "") << c.maxBytes;
        EXPECT_EQ(read.fields.size(), c.status == FieldFile::Status::Read ? 2u : 0u) << c.maxBytes;
    }
    dir.write("empty.dat", "");
    EXPECT_EQ(readFields(dir.path() / "empty.dat", 52, 0).status, FieldFile::Status::Read);
}

namespace {
std::string repeated(const std::string& letter, std::size_t times) {
    std::string s;
    for (std::size_t k = 0; k < times; ++k) s += letter;
    return s;
}
std::string quoted(const std::string& text) {
    std::string q = "\"";
    q += text;
    q += '"';
    return q;
}
}  // namespace

// Each field is decoded on its own, a letter cut by the end of the file is dropped, the
// marks of a lost quote are noticed and a field is never longer than a text box holds.
TEST(FieldFile, DecodesFieldByFieldAndNoticesALostQuote) {
    struct Case {
        std::string bytes;
        std::vector<std::string> fields;
        bool damaged;
    };
    const Case cases[] = {
        {"\"K\xC3\xA5re\",\"S\xF8ren\"", {"Kåre", "Søren"}, false},
        {"\"K\xC3\xA5re\",\"\xC3", {"Kåre", ""}, false},
        {"\"K\xC3\xA5re\",\"\xE2\x82", {"Kåre", ""}, false},
        {"\"\xE2\x82\xAC\"", {"€"}, false},
        {"\"\xF0\x9F\x8E", {""}, false},
        {"\"S\xF8", {"Sø"}, false},  // a lone old-style letter at the end is no cut-off one
        {"\"a\" , \"b\"\r\n", {"a", "b"}, false},
        {"\"say \"\"hi\"\"\",\"\"\"\",\"\"", {"say \"hi\"", "\"", ""}, false},
        // The closing quote of a went missing: a ran on over its comma into b.
        {"\"a,\"b\",\"c\"", {"a", "b", "c"}, true},
        {"\"a\",b\",\"c\"", {"a", "b", "c"}, true},  // the opening quote of b went missing
        {"\"a\"x\r\n", {"a"}, true},
        {"\"unterminated, still", {"unterminated, still"}, false},
        // No text box holds more than MaxTextChars letters: a longer field is cut and is damage.
        {quoted(std::string(MaxTextChars, 'x')), {std::string(MaxTextChars, 'x')}, false},
        {quoted(std::string(MaxTextChars + 1, 'x')), {std::string(MaxTextChars, 'x')}, true},
        {std::string(MaxTextChars * 5, 'x'), {std::string(MaxTextChars, 'x')}, true},
        {quoted(std::string(MaxTextChars * 5, '\x80')) + ",\"b\"", {repeated("€", MaxTextChars), "b"}, true},
        {quoted(repeated("å", MaxTextChars + 1)), {repeated("å", MaxTextChars)}, true},
    };
    for (const Case& c : cases) {
        const FieldFile read = parseFields(c.bytes, 52);
        EXPECT_EQ(read.fields, c.fields) << c.bytes;
        EXPECT_EQ(read.damaged, c.damaged) << c.bytes;
    }
    EXPECT_EQ(splitFields(std::string(1000, ','), 52).size(), 52u) << "splitting stops at the fields needed";
}

namespace platform {
void PrintTo(const LineBreak& b, std::ostream* out) {
    *out << "{" << b.afterFields << ", " << b.afterComma << ", " << b.afterQuotedField << "}";
}
}  // namespace platform

// Where the lines end, for telling a record broken over lines from one followed by others,
// and which field first shows a lost quote, for telling damage in the record from damage
// after it.
TEST(FieldFile, TellsTheLineBreaksAndTheFirstDamagedField) {
    struct Case {
        std::string bytes;
        std::size_t fields;
        std::vector<LineBreak> lineBreaks;
        std::size_t firstDamaged;
    };
    const Case cases[] = {
        {"\"a\",\"b\"\r\n\"c\"\r\n", 3, {{2, false, true}}, SIZE_MAX},
        {"\"a\",\"b\"\n\"c\"", 3, {{2, false, true}}, SIZE_MAX},
        {"\"a\",\"b\" \n\"c\"", 3, {{2, false, true}}, SIZE_MAX},
        {"\"a\",b\n\"c\"", 3, {{2, false, false}}, SIZE_MAX},  // a field without quotes may go on below
        // A line that ends right after a comma: the empty field the comma makes is told.
        {"\"a\",\r\n\"c\"", 3, {{2, true}}, SIZE_MAX},
        {"\"a\", \r\n\"c\"", 3, {{2, true}}, SIZE_MAX},
        {"\"a\",\"\"\r\n\"c\"", 3, {{2, false, true}}, SIZE_MAX},  // an empty field in quotes is one
        {"\"a\",\r\n", 2, {}, SIZE_MAX},                           // nothing follows: a file cut short
        {"\"a\",\"b\"", 2, {}, SIZE_MAX},
        {"\"a\"\r\n\r\n\"b\",\n\"c\"", 5, {{1, false, true}, {2, false, false}, {4, true, false}}, SIZE_MAX},
        {"\"a\",b\",\"c\"\r\n", 3, {}, 1},
        {"\"a\",\"b\"\r\nx\"y", 3, {{2, false, true}}, 2},
        {"\"a\"x,\"b\"0", 2, {}, 0},
    };
    for (const Case& c : cases) {
        const FieldFile read = parseFields(c.bytes, 104);
        EXPECT_EQ(read.fields.size(), c.fields) << c.bytes;
        EXPECT_EQ(read.lineBreaks, c.lineBreaks) << c.bytes;
        EXPECT_EQ(read.firstDamagedField, c.firstDamaged) << c.bytes;
        EXPECT_EQ(read.damaged, c.firstDamaged != SIZE_MAX) << c.bytes;
    }
    EXPECT_EQ(parseFields("\"a\"\r\n\"b\"\r\n\"c\"", 2).lineBreaks, (std::vector<LineBreak>{{1, false, true}}))
        << "no line end after the fields needed is looked for";
}

// Whatever the writer is given comes back exactly, and is never taken for damage.
TEST(FieldFile, EveryRecordTheWriterMakesReadsBackUndamaged) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "HITLISTE.DAT";
    const std::string pieces[] = {"a", "Z", " ", "\"", ",", "\r", "\n", "\r\n", "\t", "å", "€", "🎲", "\"\"", "0"};
    std::mt19937 random(9);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> fields(52);
        for (auto& f : fields)
            for (int k = int(random() % 6); k > 0; --k) f += pieces[random() % std::size(pieces)];
        writeFieldsLine(file, fields);
        const FieldFile read = readFields(file, 52, AnySize);
        ASSERT_EQ(read.fields, fields) << "round " << round;
        ASSERT_FALSE(read.damaged) << "round " << round;
    }
}

using testing_support::validUtf8;

// The reader's fuzz run that goes with every test run: random bytes and damaged records.
// No input crashes it or hangs it, and what it gives back is bounded and valid text.
TEST(FieldFile, RandomAndMutatedBytesGiveBoundedValidFields) {
    const std::string record =
        "\"03.05.2026\",\"K\xC3\xA5re \"\"K\"\" \xC3\x85s\",\"412\",\"Lyd\",\"S\xF8ren\",\"\",\"12.12.2026\"\r\n";
    const std::string alphabet =
        "\",\r\n \t\xC3\xA5\xF8\x80\xEF\xBB\xBF\xF0"
        "a";
    std::mt19937 random(52);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        if (round % 2 == 0) {
            for (int k = int(random() % 200); k > 0; --k)
                bytes += round % 4 == 0 ? char(random()) : alphabet[random() % alphabet.size()];
        } else {
            bytes = record;
            for (int k = 1 + int(random() % 4); k > 0 && !bytes.empty(); --k) {
                const std::size_t at = random() % bytes.size();
                switch (random() % 4) {
                case 0: bytes.erase(at, 1); break;
                case 1: bytes.insert(at, 1, alphabet[random() % alphabet.size()]); break;
                case 2: bytes[at] = char(random()); break;
                default: bytes.resize(at); break;
                }
            }
        }
        const FieldFile read = parseFields(bytes, 52);
        ASSERT_LE(read.fields.size(), 52u) << round;
        for (const auto& f : read.fields) {
            ASSERT_LE(f.size(), 3 * bytes.size()) << round;
            ASSERT_TRUE(validUtf8(f)) << round;
        }
    }
}

TEST(FieldFile, FindsTheFileWhateverTheCaseOfItsName) {
    testing_support::TempDir dir;
    EXPECT_EQ(resolveFile(dir.path(), "HitListe.dat"), dir.path() / "HitListe.dat");
    dir.write("HITLISTE.DAT", "x");
    EXPECT_EQ(resolveFile(dir.path(), "HitListe.dat"), dir.path() / "HITLISTE.DAT");
    EXPECT_EQ(resolveFile(dir.path(), "HITLISTE.DAT"), dir.path() / "HITLISTE.DAT");
    dir.write("HitListe.dat", "y");
    EXPECT_EQ(resolveFile(dir.path(), "HitListe.dat"), dir.path() / "HitListe.dat") << "the exact name first";
    EXPECT_EQ(resolveFile(dir.path() / "missing", "a.dat"), dir.path() / "missing" / "a.dat");
}

TEST(FieldFile, AFailedWriteThrowsAndLeavesTheOldFileAsItWas) {
    testing_support::TempDir dir;
    const auto expectAccessError = [](const fs::path& file, const std::string& name) {
        try {
            writeFieldsLine(file, {"new"});
            ADD_FAILURE() << "no error writing " << file;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::PathFileAccess);
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    };

    fs::create_directory(dir.path() / "HITLISTE.DAT");
    expectAccessError(dir.path() / "HITLISTE.DAT", "HITLISTE.DAT");
    EXPECT_TRUE(fs::is_directory(dir.path() / "HITLISTE.DAT"));
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"HITLISTE.DAT"}) << "no temporary file left";

    expectAccessError(dir.path() / "missing" / "HITLISTE.DAT", "HITLISTE.DAT");

    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    writeFieldsLine(locked / "HITLISTE.DAT", {"old"});
    ::chmod(locked.c_str(), 0555);
    // The superuser writes into read-only directories all the same.
    if (::access(locked.c_str(), W_OK) != 0) {
        expectAccessError(locked / "HITLISTE.DAT", "HITLISTE.DAT");
        EXPECT_EQ(fieldsRead(locked / "HITLISTE.DAT", 52), std::vector<std::string>{"old"});
        EXPECT_EQ(entriesOf(locked), std::vector<std::string>{"HITLISTE.DAT"});
    }
    ::chmod(locked.c_str(), 0755);
}

// ---- Icon files ----

namespace {

void put16(std::string& s, unsigned v) {
    s += char(v & 0xFF);
    s += char(v >> 8 & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// An icon file with one bitmap image: colour rows and mask rows given bottom row first,
// each already padded to four bytes.
std::string iconFile(int width, int height, int bitsPerPixel, const std::string& palette, const std::string& rows,
                     const std::string& mask) {
    std::string bitmap;
    put32(bitmap, 40);
    put32(bitmap, std::uint32_t(width));
    put32(bitmap, std::uint32_t(2 * height));
    put16(bitmap, 1);
    put16(bitmap, unsigned(bitsPerPixel));
    put32(bitmap, 0);  // no compression
    put32(bitmap, std::uint32_t(rows.size() + mask.size()));
    put32(bitmap, 0);
    put32(bitmap, 0);
    put32(bitmap, std::uint32_t(palette.size() / 4));
    put32(bitmap, 0);
    bitmap += palette + rows + mask;

    std::string file;
    put16(file, 0);
    put16(file, 1);
    put16(file, 1);
    file += char(width);
    file += char(height);
    file += std::string(2, '\0');
    put16(file, 1);
    put16(file, unsigned(bitsPerPixel));
    put32(file, std::uint32_t(bitmap.size()));
    put32(file, 22);
    return file + bitmap;
}

// 2 x 2, 16 colours: top row red and transparent, bottom row green and red.
std::string paletteIcon() {
    std::string palette(16 * 4, '\0');
    palette[1 * 4 + 2] = char(0xFF);  // 1: red (stored blue, green, red, unused)
    palette[2 * 4 + 1] = char(0x80);  // 2: dark green
    const std::string rows = std::string("\x21\0\0\0", 4) + std::string("\x10\0\0\0", 4);
    const std::string mask = std::string(4, '\0') + std::string("\x40\0\0\0", 4);
    return iconFile(2, 2, 4, palette, rows, mask);
}

}  // namespace

TEST(IconFile, ReadsPaletteAndTrueColourImagesWithTheirTransparency) {
    testing_support::TempDir dir;
    dir.write("four.ico", paletteIcon());
    PictureRef p = loadIconFile((dir.path() / "four.ico").string());
    ASSERT_TRUE(p);
    ASSERT_EQ(p->width, 2);
    ASSERT_EQ(p->height, 2);
    EXPECT_EQ(p->at(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(p->at(1, 0), 0u);
    EXPECT_EQ(p->at(0, 1), rgb(0, 128, 0));
    EXPECT_EQ(p->at(1, 1), rgb(255, 0, 0));

    // Blue, green, red, alpha per pixel; the bottom row first.
    const std::string rows(
        "\x01\x02\x03\xFF\x00\x00\x00\x00"
        "\x10\x20\x30\x80\x40\x50\x60\xFF",
        16);
    dir.write("true.ico", iconFile(2, 2, 32, "", rows, std::string(8, '\0')));
    p = loadIconFile((dir.path() / "true.ico").string());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pixels, (std::vector<Pixel>{0x80302010, 0xFF605040, 0xFF030201, 0x00000000}));
}

TEST(IconFile, DamagedOrForeignFilesGiveNoPicture) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "bad.ico";
    const auto load = [&](const std::string& bytes) {
        dir.write("bad.ico", bytes);
        return loadIconFile(file.string());
    };
    EXPECT_FALSE(loadIconFile((dir.path() / "missing.ico").string()));
    EXPECT_FALSE(load("this is no icon at all, just some text"));
    EXPECT_FALSE(load(""));

    const std::string good = paletteIcon();
    for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(load(good.substr(0, n))) << "cut at " << n;

    // Single damaged values: image offset past the end, width, odd height, bit depth,
    // compression, pixels that index past the palette, a PNG image.
    struct Damage {
        std::size_t at;
        std::uint32_t value;
        std::size_t bytes;
    };
    // clang-format off
    const Damage damage[] = {
        {18, 0xFFFFFF00, 4}, {22 + 4, 0x7FFFFFFF, 4}, {22 + 8, 3, 4}, {22 + 14, 7, 2},
        {22 + 16, 1, 4},     {22 + 14, 8, 2},         {22, 0x474E5089, 4},
    };
    // clang-format on
    for (const auto& [at, value, bytes] : damage) {
        std::string damaged = good;
        std::string v;
        put32(v, value);
        damaged.replace(at, bytes, v.substr(0, bytes));
        EXPECT_FALSE(load(damaged)) << "damage at " << at;
    }
}

// Another program's save that lands while this one merges is merged in: the merge runs
// again on the file as it now stands, and only then is anything put in place.
TEST(SharedReplace, MergesAgainWhenTheFileIsReplacedWhileItIsMerged) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "HITLISTE.DAT";
    dir.write("HITLISTE.DAT", "first");
    std::vector<std::string> seen;
    replaceShared(file, [&](const fs::path* found) {
        std::ifstream in(*found, std::ios::binary);
        seen.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (seen.size() == 1) {
            dir.write("other.tmp", "theirs");
            fs::rename(dir.path() / "other.tmp", file);
        }
        return seen.back() + "+mine";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "theirs"}));
    EXPECT_EQ(dir.read("HITLISTE.DAT"), "theirs+mine");
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"HITLISTE.DAT"});
}

// A save waits while another game in the folder saves, and takes its turn after it; a lock
// held for good is given up after the wait. The folder itself is locked: nothing is left.
TEST(FolderLock, ASecondLockWaitsForTheFirstAndGivesUpOnOneHeldForGood) {
    testing_support::TempDir dir;
    auto first = std::make_unique<FolderLock>(dir.path());
    ASSERT_TRUE(first->held());
    EXPECT_FALSE(FolderLock(dir.path(), std::chrono::milliseconds(20)).held());
    std::atomic<bool> released{false};
    std::thread other([&] {
        FolderLock second(dir.path(), std::chrono::seconds(30));
        EXPECT_TRUE(second.held());
        EXPECT_TRUE(released.load()) << "the second lock came while the first was held";
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    released = true;
    first.reset();
    other.join();
    EXPECT_TRUE(entriesOf(dir.path()).empty());
}

// The file's own lock, where the folder's does not come: only the regular file standing at
// the name is locked, and a save that waited on a file replaced meanwhile locks the new one.
TEST(FileLock, LocksTheRegularFileStandingAtTheName) {
    using std::chrono::milliseconds;
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "f.dat";
    EXPECT_FALSE(FileLock(file, milliseconds(0)).held()) << "no file yet";
    EXPECT_FALSE(FileLock(dir.path(), milliseconds(0)).held()) << "a folder";
    dir.write("f.dat", "old");
    fs::create_symlink(file, dir.path() / "link.dat");
    EXPECT_FALSE(FileLock(dir.path() / "link.dat", milliseconds(0)).held()) << "a link";

    auto first = std::make_unique<FileLock>(file, milliseconds(0));
    ASSERT_TRUE(first->held());
    EXPECT_FALSE(FileLock(file, milliseconds(20)).held()) << "held by another";
    std::atomic<bool> released{false};
    std::thread other([&] {
        FileLock second(file, std::chrono::seconds(30));
        EXPECT_TRUE(second.held());
        EXPECT_TRUE(released.load()) << "the second lock came while the first was held";
        EXPECT_FALSE(FileLock(file, milliseconds(0)).held()) << "the lock held is not the new file's";
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    dir.write("new.dat", "new");
    fs::rename(dir.path() / "new.dat", file);
    released = true;
    first.reset();
    other.join();
}
