// The fine details of the windows at 100, 125, 150 and 200 %, read from grabbed pixels of
// the windows as they stand: every line of a bevel, of the focused button's black frame
// and of a box's sunken frame, every focus dot and every tick of the rolls meter as many
// device pixels wide as its like (one at 125 and 150 %, two at 200 %), and an option
// button's circle the same on every side. Each scale runs in a process of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "platform/qt/scale.h"
#include "support/fake_services.h"
#include "support/highscore_support.h"
#include "support/qt_app.h"
#include "support/run_self.h"

using namespace testing_support;

namespace {

// The lengths of the runs of places from `from` to `to` where `on` holds, in order.
template <class On>
std::vector<int> runLengths(int from, int to, On on) {
    std::vector<int> runs;
    for (int i = from, run = 0; i <= to + 1; ++i) {
        if (i <= to && on(i)) {
            ++run;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

constexpr const char* ChildVariable = "PLENTA_SCALED_DETAILS_CHILD";

platform::qt::QtView& viewOf(platform::Form& form) { return dynamic_cast<platform::qt::QtView&>(*form.view()); }

// A window's picture in device pixels, and where a control lies in it.
struct Shot {
    QImage image;
    qreal ratio = 1;

    Shot(platform::Form& form) {
        QApplication::processEvents();
        QWidget* window = viewOf(form).window();
        ratio = window->devicePixelRatioF();
        image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRect rectOf(QWidget* w) const {
        const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
        return QRect(QPoint(int(std::lround(at.x() * ratio)), int(std::lround(at.y() * ratio))),
                     QPoint(int(std::lround((at.x() + w->width()) * ratio)) - 1,
                            int(std::lround((at.y() + w->height()) * ratio)) - 1));
    }
    QRgb at(QPoint p) const { return image.pixel(p) & 0xFFFFFFu; }
};

constexpr QRgb Face = 0xC0C0C0, White = 0xFFFFFF, Black = 0x000000, Grey = 0x808080;

// The colours met from a point outward of a control going in, as runs: the window's face
// outside is skipped.
std::vector<std::pair<QRgb, int>> runsInward(const Shot& shot, QPoint from, QPoint step, int count) {
    std::vector<std::pair<QRgb, int>> runs;
    QPoint p = from;
    while (shot.at(p) == Face && count-- > 0) p += step;
    for (; count-- > 0 && shot.image.rect().contains(p); p += step) {
        const QRgb c = shot.at(p);
        if (!runs.empty() && runs.back().first == c)
            ++runs.back().second;
        else
            runs.emplace_back(c, 1);
    }
    return runs;
}

std::string describe(const std::vector<std::pair<QRgb, int>>& runs, std::size_t n) {
    std::ostringstream out;
    for (std::size_t i = 0; i < std::min(n, runs.size()); ++i)
        out << std::hex << runs[i].first << std::dec << " x" << runs[i].second << "  ";
    return out.str();
}

// The first runs met from each side of a control's middle lines, in the order left, top,
// right, bottom, must be the given colours, each `line` device pixels wide.
void expectEdges(const Shot& shot, QWidget* w, const char* what, int line,
                 const std::array<std::vector<QRgb>, 4>& sides) {
    const QRect r = shot.rectOf(w);
    const QPoint middle = r.center();
    const int reach = 6 * line + 4;
    const std::array<std::pair<QPoint, QPoint>, 4> starts = {{
        {QPoint(r.left() - 2, middle.y()), QPoint(1, 0)},
        {QPoint(middle.x(), r.top() - 2), QPoint(0, 1)},
        {QPoint(r.right() + 2, middle.y()), QPoint(-1, 0)},
        {QPoint(middle.x(), r.bottom() + 2), QPoint(0, -1)},
    }};
    const char* names[] = {"left", "top", "right", "bottom"};
    for (std::size_t side = 0; side < 4; ++side) {
        const auto runs = runsInward(shot, starts[side].first, starts[side].second, reach);
        const std::vector<QRgb>& want = sides[side];
        bool ok = runs.size() > want.size();
        for (std::size_t i = 0; ok && i < want.size(); ++i) ok = runs[i].first == want[i] && runs[i].second == line;
        EXPECT_TRUE(ok) << what << ", " << names[side] << " side at " << shot.ratio << ": " << describe(runs, 4)
                        << "(each of the first " << want.size() << " should be " << line << " wide)";
    }
}

// Runs inside a process that the test below starts at one scale.
void detailsAreWholeDevicePixels() {
    qtApplication();
    FakeServices s;
    program::Program p(s, texts::Edition::Norwegian);
    s.dir.write("HITLISTE.DAT", recordLine({}));
    platform::qt::install(p);
    p.run();
    forms::StartForm& start = p.Start();
    start.Command1.setFocus();
    const Shot dialog(start);
    const int line = platform::qt::devicePixels(1, dialog.ratio);
    ASSERT_EQ(line, dialog.ratio > 1.9 ? 2 : 1);

    // Cancel: white over grey in its bevel's top left, black and the button shadow at its
    // bottom right (the inner top left line is the face's own colour).
    expectEdges(dialog, viewOf(start).widget(start.Command2), "a button's bevel", line,
                {{{White}, {White}, {Black, Grey}, {Black, Grey}}});
    // OK has the focus: its black frame lies around the same bevel.
    QWidget* ok = viewOf(start).widget(start.Command1);
    ASSERT_TRUE(ok->hasFocus());
    expectEdges(dialog, ok, "the focused button's frame", line, {{{Black, White}, {Black, White}, {}, {}}});
    // A name box: the classic sunken frame, two lines at each side.
    expectEdges(dialog, viewOf(start).widget(start.Spiller_A), "a box's sunken frame", line,
                {{{Grey, Black}, {Grey, Black}, {White, Face}, {White, Face}}});

    // The focus dots inside OK: a dotted line as many rows high as a line is wide, and
    // every dot as wide.
    {
        const QRect r = dialog.rectOf(ok);
        constexpr QRgb Dot = 0x3F3F3F;  // the face's colour turned over
        // A row of the top line holds many dots; one beside it, only those of the sides.
        int first = -1, rows = 0;
        for (int y = r.top(); y <= r.center().y(); ++y) {
            int dots = 0;
            for (int x = r.left(); x <= r.right(); ++x) dots += dialog.at(QPoint(x, y)) == Dot;
            const bool dotted = dots > 4;
            if (dotted && first < 0) first = y;
            if (dotted) ++rows;
            if (!dotted && first >= 0) break;
        }
        ASSERT_GE(first, 0) << "no focus dots";
        EXPECT_EQ(rows, line) << "the focus dots' rows at " << dialog.ratio;
        const std::vector<int> widths =
            runLengths(r.left(), r.right(), [&](int x) { return dialog.at(QPoint(x, first)) == Dot; });
        ASSERT_GT(widths.size(), 10u);
        for (int w : widths) EXPECT_EQ(w, line) << "a focus dot's width at " << dialog.ratio;
    }

    // An option button's circle in colours of its own for each ring: the same shape seen
    // from every side.
    {
        auto* option = static_cast<QRadioButton*>(viewOf(start).widget(start.Option1));
        ASSERT_TRUE(option->isChecked());
        QPalette pal = option->palette();
        pal.setColor(QPalette::Dark, QColor(255, 0, 0));
        pal.setColor(QPalette::Light, QColor(0, 255, 0));
        pal.setColor(QPalette::Shadow, QColor(0, 0, 255));
        pal.setColor(QPalette::Midlight, QColor(255, 255, 0));
        pal.setColor(QPalette::Base, QColor(255, 255, 255));
        pal.setColor(QPalette::Text, QColor(255, 0, 255));
        option->setPalette(pal);
        const Shot circle(start);
        auto ring = [&circle](QPoint at) {
            switch (circle.at(at)) {
            case 0xFF0000:
            case 0x00FF00: return 1;  // outer ring
            case 0x0000FF:
            case 0xFFFF00: return 2;  // inner ring
            case 0xFFFFFF: return 3;  // well
            case 0xFF00FF: return 4;  // dot
            default: return 0;
            }
        };
        const QRect r = circle.rectOf(option);
        QRect box;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + r.height() + 4 * line && x <= r.right(); ++x)
                if (ring(QPoint(x, y))) box |= QRect(x, y, 1, 1);
        const int size = int(std::lround(12 * circle.ratio));
        ASSERT_EQ(box.size(), QSize(size, size)) << "the circle at " << circle.ratio;
        std::ostringstream uneven;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int here = ring(box.topLeft() + QPoint(x, y));
                for (QPoint mirror : {QPoint(size - 1 - x, y), QPoint(x, size - 1 - y), QPoint(y, x)})
                    if (ring(box.topLeft() + mirror) != here)
                        uneven << " (" << x << "," << y << ")~(" << mirror.x() << "," << mirror.y() << ")";
            }
        EXPECT_TRUE(uneven.str().empty()) << "the circle at " << circle.ratio << " is uneven at" << uneven.str();
        // The inner ring lies between the well and the outer ring all round.
        std::ostringstream through;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (ring(box.topLeft() + QPoint(x, y)) == 3)
                    for (QPoint next : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
                        if (const int there = ring(box.topLeft() + next); there == 0 || there == 1)
                            through << " (" << x << "," << y << ")";
        EXPECT_TRUE(through.str().empty()) << "the well shows through at " << circle.ratio << ":" << through.str();
        // Each ring is a line wide where it crosses the middle row.
        const int middle = box.top() + size / 2;
        const auto runs = runsInward(circle, QPoint(box.left(), middle), QPoint(1, 0), size / 2);
        ASSERT_GE(runs.size(), 3u);
        EXPECT_EQ(runs[0].second, line) << "the outer ring at " << circle.ratio;
        EXPECT_EQ(runs[1].second, line) << "the inner ring at " << circle.ratio;
    }

    // The rolls meter's ticks at its right edge: all as high as a line.
    p.typeText(start.Spiller_A, "Kari");
    p.click(start.Command1);
    forms::VexloForm& v = p.VEXLO();
    const Shot main(v);
    const QRect meter = main.rectOf(viewOf(v).widget(v.Gauge1));
    const int x = meter.right() - int(std::lround(2 * main.ratio));
    const std::vector<int> heights =
        runLengths(meter.top(), meter.bottom(), [&](int y) { return main.at(QPoint(x, y)) == Black; });
    EXPECT_EQ(heights.size(), 24u) << "ticks of the meter at " << main.ratio;
    for (int h : heights) EXPECT_EQ(h, line) << "a tick's height at " << main.ratio;
    // Its groove, above the thumb: a sunken panel, the face between its inner lines (the
    // light one is the face's colour), as wide as the scale makes it.
    const auto groove =
        runsInward(main, QPoint(meter.left(), meter.top() + meter.height() / 4), QPoint(1, 0), meter.width());
    const bool even = groove.size() > 4 && groove[0] == std::make_pair(Grey, line) &&
                      groove[1] == std::make_pair(Black, line) && groove[2].first == Face &&
                      groove[3] == std::make_pair(White, line);
    EXPECT_TRUE(even) << "the meter's groove at " << main.ratio << ": " << describe(groove, 5);

    // Its thumb, which points at the ticks: from the top, the button highlight; from the
    // bottom, the dark shadow over the button shadow; and each row of its slopes meets the
    // same lines, as wide: the highlight above the point, the shadows below it.
    {
        const int left = meter.left(), half = meter.left() + meter.width() / 2;
        auto many = [&](int y, QRgb colour) {
            int n = 0;
            for (int across = left; across <= half; ++across) n += main.at(QPoint(across, y)) == colour;
            return n > 5;
        };
        int top = -1, bottom = -1;
        for (int y = meter.top(); y <= meter.bottom(); ++y) {
            if (top < 0 && many(y, White)) top = y;
            if (many(y, Black)) bottom = y;
        }
        ASSERT_TRUE(top >= 0 && bottom > top + 6 * line) << "no thumb in the meter at " << main.ratio;
        const int column = left + meter.width() / 4;
        const auto fromTop = runsInward(main, QPoint(column, top - 1), QPoint(0, 1), 3 * line);
        const auto fromBottom = runsInward(main, QPoint(column, bottom + 1), QPoint(0, -1), 3 * line);
        EXPECT_TRUE(!fromTop.empty() && fromTop[0] == std::make_pair(White, line))
            << "the thumb's top at " << main.ratio << ": " << describe(fromTop, 3);
        EXPECT_TRUE(fromBottom.size() >= 2 && fromBottom[0] == std::make_pair(Black, line) &&
                    fromBottom[1] == std::make_pair(Grey, line))
            << "the thumb's bottom at " << main.ratio << ": " << describe(fromBottom, 3);
        std::ostringstream uneven;
        for (int y = top + 2 * line; y <= bottom - 2 * line; ++y) {
            // From the left edge: the highlight, the face, then the slope's lines.
            const auto runs = runsInward(main, QPoint(left, y), QPoint(1, 0), meter.width());
            const bool upper = 2 * y < top + bottom;
            const bool lines =
                runs.size() >= 4 && runs[0] == std::make_pair(White, line) && runs[1].first == Face &&
                (upper ? runs[2] == std::make_pair(White, line)
                       : runs[2] == std::make_pair(Grey, line) && runs[3] == std::make_pair(Black, line));
            if (!lines) uneven << "\n  row " << y - top << ": " << describe(runs, 4);
        }
        EXPECT_TRUE(uneven.str().empty()) << "the thumb's slopes at " << main.ratio << ":" << uneven.str();
    }

    // A tooltip: a frame of one line around its face.
    QWidget* window = viewOf(v).window();
    QToolTip::showText(window->mapToGlobal(QPoint(40, 40)), "Slå av lyden", window);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr);
    {
        const QImage shot = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int middle = shot.height() / 2, centre = shot.width() / 2;
        for (const auto& edge : {std::pair{QPoint(0, middle), QPoint(1, 0)},
                                 {QPoint(shot.width() - 1, middle), QPoint(-1, 0)},
                                 {QPoint(centre, 0), QPoint(0, 1)},
                                 {QPoint(centre, shot.height() - 1), QPoint(0, -1)}}) {
            // Named apart: clang 14 cannot capture a structured binding in a lambda.
            const QPoint from = edge.first, step = edge.second;
            const std::vector<int> border =
                runLengths(0, 3 * line, [&](int i) { return (shot.pixel(from + i * step) & 0xFFFFFFu) == Black; });
            EXPECT_TRUE(!border.empty() && border[0] == line && (shot.pixel(from) & 0xFFFFFFu) == Black)
                << "the tooltip's border at " << main.ratio << " from " << from.x() << "," << from.y();
        }
    }
    QToolTip::hideText();

    // The about window's etched frame: the button shadow and the highlight, a line each.
    p.toolbarClick(v.Toolbar1.button("Om"));
    forms::SplashForm& about = p.frmSplash();
    const Shot aboutShot(about);
    expectEdges(aboutShot, viewOf(about).widget(about.Frame1), "the about window's etched frame", line,
                {{{Grey, White}, {Grey, White}, {White, Grey}, {White, Grey}}});
}

TEST(ScaledDetails, AreWholeDevicePixelsAndEvenAtEveryCommonScale) {
    if (std::getenv(ChildVariable)) return detailsAreWholeDevicePixels();
    for (const char* scale : {"1", "1.25", "1.5", "2"}) {
        const ChildRun run =
            runSelf(std::string(ChildVariable) + "=1 QT_SCALE_FACTOR=" + scale + " QT_QPA_PLATFORM=offscreen",
                    "ScaledDetails.AreWholeDevicePixelsAndEvenAtEveryCommonScale");
        EXPECT_TRUE(run.passed()) << "QT_SCALE_FACTOR=" << scale << ":\n" << run.output;
    }
}

}  // namespace

namespace {

constexpr const char* ScreensVariable = "PLENTA_TWO_SCREENS_CHILD";

// Runs inside a process that the test below starts with two screens, at 100 % and 200 %:
// the setup dialog moves from one to the other and back.
void aWindowTakesTheFontsOfItsScreen() {
    qtApplication();
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
    FakeServices s;
    program::Program p(s, texts::Edition::Norwegian);
    s.dir.write("HITLISTE.DAT", recordLine({}));
    platform::qt::install(p);
    p.run();
    forms::StartForm& start = p.Start();
    QWidget* window = viewOf(start).window();
    QWidget* ok = viewOf(start).widget(start.Command1);
    QWidget* name = viewOf(start).widget(start.Spiller_A);
    QApplication::processEvents();
    auto fontsAre = [&](qreal ratio) {
        EXPECT_EQ(window->devicePixelRatioF(), ratio);
        // The designed bitmap and small fonts at 100 %, outlines at 200 %.
        const bool outlines = ratio > 1;
        for (QWidget* w : {ok, name, window})
            EXPECT_EQ(w->font().family() == "Liberation Sans", outlines)
                << w->objectName().toStdString() << " in " << w->font().family().toStdString() << " at " << ratio;
        // Drawn at the screen's pixels: a picture of the button is twice as wide at 200 %.
        EXPECT_EQ(ok->grab().toImage().width(), int(ok->width() * ratio));
    };
    // A message box opened over the window: on its screen, in that screen's fonts, its
    // text and its buttons.
    testing_support::RecordingSound sound;
    platform::qt::QtServices services(sound);
    auto boxIsOn = [&](QScreen* screen) {
        window->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window);
        QString seen;
        QStringList families;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            poll.stop();
            QTextStream(&seen) << box->screen()->name() << " " << box->devicePixelRatioF();
            for (QWidget* w : box->findChildren<QWidget*>())
                if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) families << w->font().family();
            box->defaultButton()->click();
        });
        poll.start(5);
        services.messageBox({"Lagret.", platform::MsgButtons::OK, platform::MsgIcon::Information, 1, "Liste"});
        const QString family = screen->devicePixelRatio() > 1 ? "Liberation Sans" : "MS Sans Serif";
        EXPECT_TRUE(seen.startsWith(screen->name() + " " + QString::number(screen->devicePixelRatio())))
            << seen.toStdString();
        EXPECT_GE(families.size(), 3) << "the text, the icon and the button";
        EXPECT_EQ(families.count(family), families.size()) << families.join(", ").toStdString();
    };
    fontsAre(1);
    for (int screen : {1, 0}) {
        window->windowHandle()->setScreen(screens[screen]);
        QApplication::processEvents();
        fontsAre(screens[screen]->devicePixelRatio());
        // Where a player would have dragged it.
        window->move(screens[screen]->geometry().topLeft() + QPoint(40, 40));
        QApplication::processEvents();
        boxIsOn(screens[screen]);
    }
}

TEST(ScaledDetails, AWindowMovedToAScreenOfAnotherScaleTakesItsFonts) {
    if (std::getenv(ScreensVariable)) return aWindowTakesTheFontsOfItsScreen();
    const std::string config = testing::TempDir() + "plenta-two-screens.json";
    {
        std::ofstream file(config);
        file << R"({"screens": [)"
             << R"({"name": "design", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},)"
             << R"({"name": "double", "x": 1024, "y": 0, "width": 2048, "height": 1536, "logicalDpi": 96, "dpr": 2}]})";
    }
    const ChildRun run = runSelf("-u QT_SCALE_FACTOR -u QT_FONT_DPI " + std::string(ScreensVariable) +
                                     "=1 QT_QPA_PLATFORM=offscreen:configfile=" + config,
                                 "ScaledDetails.AWindowMoved*");
    std::remove(config.c_str());
    EXPECT_TRUE(run.passed()) << run.output;
}

}  // namespace
