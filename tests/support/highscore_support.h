#pragma once
// High-score files as tests write and read them, and a program started as a player
// starts it: the setup dialog, a name, OK.
#include <map>
#include <string>
#include <vector>

#include "platform/field_file.h"
#include "platform/runtime.h"
#include "support/game_fixture.h"

namespace testing_support {

// Field numbers of the high-score record, counted from 1 as the file lays them out.
namespace field {
inline int tid(int row) { return row; }
inline int navn(int row) { return 10 + row; }
inline int sum(int row) { return 20 + row; }
constexpr int Lyd = 31;
inline int dagensNavn(int row) { return 31 + row; }
inline int dagensSum(int row) { return 41 + row; }
constexpr int Datoen = 52;
}  // namespace field

// A record with rows in both lists, the sound off and yesterday's list date (the day
// before 12 December 2026).
// clang-format off
inline const std::map<int, std::string> FullRecord{
    {field::tid(1), "03.05.2026"}, {field::navn(1), "Kåre Ås"},        {field::sum(1), "412"},
    {field::tid(2), "11.12.2026"}, {field::navn(2), "Eva"},            {field::sum(2), "398"},
    {field::tid(3), "01.01.2026"}, {field::navn(3), "Ola, den store"}, {field::sum(3), "250"},
    {field::Lyd, "IkkeLyd"},
    {field::dagensNavn(1), "Eva"}, {field::dagensSum(1), "398"},
    {field::dagensNavn(2), "Per"}, {field::dagensSum(2), "177"},
    {field::Datoen, "11.12.2026"}};
// clang-format on

// One record line in the file's own form (a quote inside a field doubled), with the
// given fields and the rest empty.
inline std::string recordLine(const std::map<int, std::string>& fields) {
    std::string line;
    for (int i = 1; i <= 52; ++i) {
        if (i > 1) line += ',';
        line += '"';
        auto it = fields.find(i);
        if (it != fields.end())
            for (char c : it->second) line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line + "\r\n";
}

inline std::vector<std::string> fieldsOf(const std::string& bytes) { return platform::splitFields(bytes); }

// The setup dialog, the first name and OK: the main window loads and, with a name, the
// game shows.
inline void startGame(program::Program& p, const std::string& name) {
    p.run();
    p.typeText(p.Start().Spiller_A, name);
    p.click(p.Start().Command1);
}

class StartedGame : public GameFixture {
protected:
    explicit StartedGame(texts::Edition edition = texts::Edition::Norwegian) : GameFixture(edition) {}

    void startAs(const std::string& name) { startGame(program, name); }
    platform::ToolbarButton& toolbarButton(const std::string& key) { return vexlo().Toolbar1.button(key); }
    void clickToolbar(const std::string& key) { program.toolbarClick(toolbarButton(key)); }
    bool fileWritten() const { return services.dir.exists("HITLISTE.DAT"); }
    std::string file() const { return services.dir.read("HITLISTE.DAT"); }
};

}  // namespace testing_support
