// Writes the README's pictures from the real windows on Qt's offscreen platform: a game
// of one player a few rows in, with seeded dice, and the high-score window over a stored
// list. Run as: QT_QPA_PLATFORM=offscreen build/screenshots docs [en|nb]
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>

#include "forms/hitliste.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "platform/qt/qt_view.h"
#include "program/program.h"
#include "support/fake_services.h"

namespace {

// A record of the high-score file with the given fields (numbered from 1) filled.
std::string record(const std::map<int, std::string>& fields) {
    std::string line;
    for (int i = 1; i <= 52; ++i) {
        auto it = fields.find(i);
        line += (i > 1 ? ",\"" : "\"") + (it == fields.end() ? std::string() : it->second) + "\"";
    }
    return line + "\r\n";
}

void roll(game::Program& p, std::initializer_list<int> faces, testing_support::FakeServices& s) {
    forms::VexloForm& v = p.VEXLO();
    s.queueDice(faces);
    p.click(v.Command21);
    for (int i = 0; i < 1000 && v.Timer1.enabled(); ++i) p.tick(v.Timer1);
}

bool save(plat::Form& form, const QString& file) {
    QApplication::processEvents();
    auto* view = dynamic_cast<platqt::QtView*>(form.view());
    if (!view || !view->window()->grab().toImage().save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const QString out = argc > 1 ? argv[1] : ".";
    const bool english = argc <= 2 || std::string(argv[2]) != "nb";
    QDir().mkpath(out);

    testing_support::FakeServices services;
    // clang-format off
    services.dir.write("HITLISTE.DAT", record({{1, "01.12.2026"}, {11, "Eva"}, {21, "412"},
                                               {2, "05.12.2026"}, {12, "Kari"}, {22, "377"},
                                               {3, "08.11.2026"}, {13, "Ola"}, {23, "351"},
                                               {32, "Kari"}, {42, "329"}, {52, "12.12.2026"}}));
    // clang-format on
    game::Program p(services, english ? texts::Edition::English : texts::Edition::Norwegian);
    platqt::install(p);
    p.run();
    p.typeText(p.Start().Spiller_A, "Kari");
    p.click(p.Start().Command1);
    forms::VexloForm& v = p.VEXLO();

    // Three turns scored, then a roll that shows two triples.
    roll(p, {5, 5, 5, 5, 2, 1}, services);
    p.click(v.Command5);
    roll(p, {6, 6, 6, 3, 3, 1}, services);
    p.click(v.Command16);
    roll(p, {4, 4, 4, 4, 1, 2}, services);
    p.click(v.Command4);
    roll(p, {3, 3, 3, 6, 6, 6}, services);

    bool ok = save(v, out + "/main-window.png");
    p.toolbarClick(v.Toolbar1.button("Liste"));
    ok = save(p.HitListe(), out + "/high-scores.png") && ok;
    return ok ? 0 : 1;
}
