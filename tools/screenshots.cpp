// Writes the README's pictures from the real windows on Qt's offscreen platform: a game
// of one player a few rows in, with seeded dice, the same main window as a map of its
// controls' names, and the high-score window over a stored list.
// Run as: QT_QPA_PLATFORM=offscreen build/screenshots docs [en|nb]
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/text_rooms.h"
#include "forms/hitliste.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "platform/qt/classic_look.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "platform/runtime.h"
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

// A left click on a control's widget, as the player gives it: the focus goes where the
// desktop puts it.
void press(platform::Control& control) {
    auto* view = dynamic_cast<platform::qt::QtView*>(control.form().view());
    QWidget* w = view ? view->widget(control) : nullptr;
    if (!w) return;
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    QApplication::processEvents();
}

void roll(program::Program& p, std::initializer_list<int> faces, testing_support::FakeServices& s) {
    forms::VexloForm& v = p.VEXLO();
    s.queueDice(faces);
    press(v.Command21);
    for (int i = 0; i < 1000 && v.Timer1.enabled(); ++i) p.tick(v.Timer1);
}

bool save(platform::Form& form, const QString& file) {
    QApplication::processEvents();
    auto* view = dynamic_cast<platform::qt::QtView*>(form.view());
    if (!view || !view->window()->grab().toImage().save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// The main window's picture, enlarged and faded, with each control a contributor meets
// first outlined in the colour of its kind and named at its place; a hidden control is
// outlined with dashes. Taken from the widgets themselves, so it shows where the running
// game puts them.
bool saveControlsMap(forms::VexloForm& v, const QString& file) {
    QApplication::processEvents();
    auto* view = dynamic_cast<platform::qt::QtView*>(v.view());
    if (!view) return false;
    constexpr int Scale = 2;
    constexpr int LegendHeight = 26;
    const QImage window = view->window()->grab().toImage();
    QImage map(window.size() * Scale + QSize(0, LegendHeight), QImage::Format_RGB32);
    map.fill(Qt::white);
    QPainter painter(&map);
    painter.drawImage(0, 0, window.scaled(window.size() * Scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.fillRect(QRect(QPoint(0, 0), window.size() * Scale), QColor(255, 255, 255, 150));

    // Text7 and Text23 lie exactly under SumOver and Text29, so only the upper two are named.
    std::vector<platform::Control*> controls{
        &v.Toolbar1,           &v.Image1,  &v.Gauge1,  &v.Text97, &v.Command21, &v.Command22,
        &v.IstedenforSSPanel2, &v.Spiller, &v.SumOver, &v.Text8,  &v.Text29,    &v.Text30};
    for (platform::CommandButton* b : v.rowButtons()) controls.push_back(b);
    for (platform::TextBox* b : v.rowScoreBoxes()) controls.push_back(b);
    for (platform::Image* d : v.dice()) controls.push_back(d);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QColor button(0, 80, 200), box(0, 130, 50), image(150, 0, 160), other(200, 100, 0);
    // A name in its colour on a white ground, its top left corner at the given point.
    auto name = [&](const QString& text, QPoint at, const QColor& colour) {
        QRect label = metrics.boundingRect(text).adjusted(-2, 0, 2, 0);
        label.moveTopLeft(at);
        painter.fillRect(label, QColor(255, 255, 255, 220));
        painter.setPen(colour);
        painter.drawText(label, Qt::AlignCenter, text);
        return label.right();
    };
    for (platform::Control* c : controls) {
        QWidget* w = view->widget(*c);
        if (!w) continue;
        const QRect place(w->mapTo(view->window(), QPoint(0, 0)) * Scale, w->size() * Scale);
        QColor colour = other;
        if (c->kind() == platform::ControlKind::CommandButton) colour = button;
        if (c->kind() == platform::ControlKind::TextBox) colour = box;
        if (c->kind() == platform::ControlKind::Image) colour = image;
        painter.setPen(QPen(colour, 2, c->visible() ? Qt::SolidLine : Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(place.adjusted(1, 1, -1, -1));
        name(QString::fromStdString(c->name()), place.topLeft() + QPoint(3, 3), colour);
    }

    QPoint at(6, window.height() * Scale + 6);
    for (auto [text, colour] : {std::pair{"button", button},
                                {"text box", box},
                                {"image", image},
                                {"toolbar, meter, label", other},
                                {"dashed: hidden now", QColor(Qt::black)}})
        at.setX(name(text, at, colour) + 12);
    painter.end();
    if (!map.save(file)) {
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

    // The dates and the clock of a player of the edition: American English, Norwegian.
    const char* locale = english ? "en_US" : "nb_NO";
    qunsetenv("LC_ALL");
    qputenv("LC_TIME", QByteArray(locale) + ".UTF-8");
    platform::qt::applyClassicLook();
    testing_support::FakeServices services;
    services.datePattern = platform::qt::shortDatePatternOf(QLocale(locale), app::listWindowTextRooms());
    services.clockPattern = platform::qt::timePatternOf(QLocale(locale), app::listWindowTextRooms());
    services.dayHalvesOfClock = platform::qt::dayHalvesOf(QLocale(locale));
    auto date = [&services](int month, int day) {
        return platform::formatDate({2026, month, day}, services.datePattern);
    };
    // clang-format off
    services.dir.write("HITLISTE.DAT", record({{1, date(12, 1)}, {11, "Eva"}, {21, "412"},
                                               {2, date(12, 5)}, {12, "Kari"}, {22, "377"},
                                               {3, date(11, 8)}, {13, "Ola"}, {23, "351"},
                                               {32, "Kari"}, {42, "329"}, {52, date(12, 12)}}));
    // clang-format on
    program::Program p(services, english ? texts::Edition::English : texts::Edition::Norwegian);
    platform::qt::install(p);
    p.run();
    p.typeText(p.Start().Spiller_A, "Kari");
    p.click(p.Start().Command1);
    forms::VexloForm& v = p.VEXLO();

    // Three turns scored, then a roll that shows two triples.
    roll(p, {5, 5, 5, 5, 2, 1}, services);
    press(v.Command5);
    roll(p, {6, 6, 6, 3, 3, 1}, services);
    press(v.Command16);
    roll(p, {4, 4, 4, 4, 1, 2}, services);
    press(v.Command4);
    roll(p, {3, 3, 3, 6, 6, 6}, services);

    bool ok = save(v, out + "/main-window.png");
    ok = saveControlsMap(v, out + "/main-window-controls.png") && ok;
    // The clock has ticked since the list window was loaded.
    p.tick(p.HitListe().Timer1);
    p.toolbarClick(v.Toolbar1.button("Liste"));
    ok = save(p.HitListe(), out + "/high-scores.png") && ok;
    return ok ? 0 : 1;
}
