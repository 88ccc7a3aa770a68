// libFuzzer target for the merge of a save: three games share one high-score file across
// midnights, each loading, entering scores, resetting its lists and saving in the order the
// bytes give, mostly under one player's name. The model is one shared list that every save
// puts the entries its game made since its last save into, by the entry rule, after taking
// out what the game knew when it reset its lists; today's list is the latest day's. After
// every save the file holds every row the model holds.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "highscores/record.h"
#include "highscores/score_list.h"
#include "platform/runtime.h"

using highscores::List;
using highscores::ListRow;
using highscores::Record;
using highscores::ScoreList;

namespace {

const std::string Pattern = "%d.%m.%Y";
const highscores::DateReader Dates = [](std::string_view text) { return platform::parseDate(text, Pattern); };
std::string dayText(int day) { return platform::formatDate(platform::Date{2026, 12, day}, Pattern); }

// Whether every row of `model` stands in `file`, equal rows counted.
bool holds(const Record& file, const Record& model, List list) {
    return ScoreList::of(model, list).without(ScoreList::of(file, list)).empty();
}

struct Entry {
    ListRow row;
    List list;
    int day;
};

struct Game {
    bool running = false;
    Record known, ours;
    std::vector<Entry> sinceSave;
    bool reset = false;
};

struct World {
    int day = 11;
    Record file = Record(highscores::FieldCount);
    Record model = Record(highscores::FieldCount);
    std::array<Game, 3> games;

    // The start: the file read (a list without a date takes today's), then the setup
    // dialog's OK clears an earlier day's list and dates it today.
    void load(Game& g) {
        g = Game{true, file, file, {}, false};
        if (g.known[highscores::ListDatePlace].empty()) g.known[highscores::ListDatePlace] = dayText(day);
        g.ours = g.known;
        newDay(g);
        g.ours[highscores::ListDatePlace] = dayText(day);
    }
    void newDay(Game& g) const {
        const auto listDay = Dates(g.ours[highscores::ListDatePlace]);
        if (listDay && !(platform::Date{2026, 12, day} > *listDay)) return;
        ScoreList().putInto(g.ours, List::Today);
        g.ours[highscores::ListDatePlace] = dayText(day);
        std::erase_if(g.sinceSave, [](const Entry& e) { return e.list == List::Today; });
    }
    // A turn's close: a new day clears today's list, then the total enters both lists. A
    // row it pushes off a full list is the newest of its score: where that is an entry of
    // this game's since its last save, the entry no longer stands.
    void enter(Game& g, const std::string& name, int score) {
        newDay(g);
        const ListRow allTime{dayText(day), name, std::to_string(score)}, today{"", name, std::to_string(score)};
        for (const auto& rowAndList : {std::pair{allTime, List::AllTime}, std::pair{today, List::Today}}) {
            const auto& [row, list] = rowAndList;
            const List inList = list;
            ScoreList l = ScoreList::of(g.ours, list);
            const auto before = l.without(ScoreList());
            if (!l.enter(row)) continue;
            l.putInto(g.ours, list);
            if (before.size() == highscores::ListRows) {
                const auto pushed = std::find_if(g.sinceSave.rbegin(), g.sinceSave.rend(), [&](const Entry& e) {
                    return e.list == inList && e.row == before.back();
                });
                if (pushed != g.sinceSave.rend()) g.sinceSave.erase(std::next(pushed).base());
            }
            g.sinceSave.push_back({row, list, day});
        }
    }
    // "Nullstill": both lists emptied, today's list dated today.
    void reset(Game& g) {
        ScoreList().putInto(g.ours, List::AllTime);
        ScoreList().putInto(g.ours, List::Today);
        g.ours[highscores::ListDatePlace] = dayText(day);
        g.sinceSave.clear();
        g.reset = true;
    }
    void save(Game& g) {
        file = highscores::mergeRecords(g.known, g.ours, file, Dates, g.reset);
        modelSave(g);
        g.known = g.ours;
        g.sinceSave.clear();
        g.reset = false;
        if (!holds(file, model, List::AllTime) || !holds(file, model, List::Today)) std::abort();
    }

    // A reset takes out of the shared lists what the game knew of them: the all-time rows,
    // and today's where they are of the shared list's day.
    void forget(const Record& known) {
        const bool sameDay = Dates(known[highscores::ListDatePlace]) == Dates(model[highscores::ListDatePlace]);
        for (const List list : {List::AllTime, List::Today}) {
            if (list == List::Today && !sameDay) continue;
            ScoreList shared = ScoreList::of(model, list);
            for (const ListRow& row : ScoreList::of(known, list).without(ScoreList())) shared.remove(row);
            shared.putInto(model, list);
        }
    }

    // The entries the game made since its last save that still stand in its lists go into
    // the shared list; a later day's list replaces an earlier one.
    void modelSave(const Game& g) {
        if (g.reset) forget(g.known);
        const auto ourDay = Dates(g.ours[highscores::ListDatePlace]);
        const auto modelDay = Dates(model[highscores::ListDatePlace]);
        if (ourDay && (!modelDay || *ourDay > *modelDay)) {
            ScoreList().putInto(model, List::Today);
            model[highscores::ListDatePlace] = g.ours[highscores::ListDatePlace];
        }
        const bool ourDaysList = ourDay == Dates(model[highscores::ListDatePlace]);
        for (const Entry& e : g.sinceSave) {
            if (e.list == List::Today && !ourDaysList) continue;
            ScoreList l = ScoreList::of(model, e.list);
            l.enter(e.row);
            l.putInto(model, e.list);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World w;
    const char* names[] = {"Ola", "Ola", "Ola", "Mia"};
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const std::uint8_t what = data[i], arg = data[i + 1];
        Game& g = w.games[what % 3];
        switch ((what / 3) % 5) {
        case 0: w.load(g); break;
        case 1:
            if (w.day < 14) ++w.day;
            break;
        case 2:
            if (g.running) w.enter(g, names[arg % 4], 90 + (arg / 4) % 4 * 5);
            break;
        case 3:
            if (g.running) w.save(g);
            break;
        case 4:
            if (g.running) w.reset(g);
            break;
        }
    }
    return 0;
}
