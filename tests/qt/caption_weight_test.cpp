// Captions as heavy and as large as they are meant to be: a row hint (italic and
// underlined) as bold as the captions beside it, and on a scaled desktop every caption
// drawn at the scaled size, bold staying bold. The scaled desktops run in a process of
// their own each, since Qt takes the scale when it starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/qt/classic_look.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_view.h"
#include "support/highscore_support.h"
#include "support/qt_app.h"

using namespace testing_support;

namespace {

platform::qt::QtView& viewOf(platform::Form& form) { return dynamic_cast<platform::qt::QtView&>(*form.view()); }

// How much darker than the button face a picture is, pixel by pixel (1 for black), and
// how many rows hold any of it: the weight and the height of its text.
struct Ink {
    double weight = 0;
    int rows = 0;
};

Ink inkOf(const QImage& image, const std::vector<bool>& skipRows = {}) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        if (y < int(skipRows.size()) && skipRows[std::size_t(y)]) continue;
        double row = 0;
        for (int x = 0; x < image.width(); ++x) row += std::max(0, 192 - image.pixelColor(x, y).lightness()) / 192.0;
        ink.weight += row;
        ink.rows += row > 0.5;
    }
    return ink;
}

// A button's face inside its bevel (and the focus frame), in screen pixels.
QImage faceOf(QWidget* button) {
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int bevel = int(std::ceil(4 * button->devicePixelRatioF()));
    return shot.copy(bevel, bevel, shot.width() - 2 * bevel, shot.height() - 2 * bevel);
}

// The rows of an underline: dark nearly all across the caption.
std::vector<bool> underlineRows(const QImage& face, int captionWidth) {
    std::vector<bool> rows(std::size_t(face.height()), false);
    for (int y = 0; y < face.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < face.width(); ++x) dark += face.pixelColor(x, y).lightness() < 100;
        rows[std::size_t(y)] = dark >= captionWidth * 6 / 10;
    }
    return rows;
}

class RowHints : public testing::TestWithParam<texts::Edition> {
protected:
    RowHints() : p(s, GetParam()) {
        qtApplication();
        s.dir.write("HITLISTE.DAT", recordLine({}));
        platform::qt::install(p);
    }
    FakeServices s;
    program::Program p;
};

TEST_P(RowHints, AHintedCaptionIsAtLeastAsHeavyAsTheSameCaptionUnhinted) {
    ASSERT_TRUE(platform::qt::haveDialogFont());
    startGame(p, "Kari");
    forms::VexloForm& v = p.VEXLO();
    std::ostringstream lighter;
    for (platform::CommandButton* row : v.rowButtons()) {
        row->setEnabled(true);
        auto* button = viewOf(v).widget(*row);
        row->setFontItalic(true);
        row->setFontUnderline(true);
        QApplication::processEvents();
        const QImage hinted = faceOf(button);
        const int width = QFontMetrics(button->font()).horizontalAdvance(platform::qt::qs(row->caption()));
        const std::vector<bool> underline = underlineRows(hinted, width);
        row->setFontItalic(false);
        row->setFontUnderline(false);
        QApplication::processEvents();
        const Ink plain = inkOf(faceOf(button), underline);
        const Ink marked = inkOf(hinted, underline);
        EXPECT_GT(plain.weight, 20) << row->caption();
        if (marked.weight < plain.weight)
            lighter << "\n  \"" << row->caption() << "\": " << marked.weight << " against " << plain.weight;
    }
    EXPECT_TRUE(lighter.str().empty()) << "hinted captions lighter than unhinted:" << lighter.str();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, RowHints, testing::Values(texts::Edition::Norwegian, texts::Edition::English),
                         [](const auto& c) { return c.param == texts::Edition::English ? "English" : "Norwegian"; });

// ---- Scaled desktops ----

constexpr const char* ChildVariable = "PLENTA_SCALED_DESKTOP_CHILD";

// The caption as the unscaled desktop draws it, in the font the view takes there.
Ink atDesignPixels(const platform::Font& font, const std::string& caption) {
    QImage image(300, 60, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setFont(platform::qt::toFont(font, 1.0));
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, platform::qt::qs(caption));
    painter.end();
    return inkOf(image);
}

// Runs inside a process that the test below starts on a scaled desktop: Qt takes the scale
// once, when its application starts.
void captionsAreDrawnAtTheScaledSizeAndBoldStaysBold() {
    qtApplication();
    FakeServices s;
    program::Program p(s, texts::Edition::Norwegian);
    s.dir.write("HITLISTE.DAT", recordLine({}));
    platform::qt::install(p);
    ASSERT_TRUE(platform::qt::haveDialogFont());
    p.run();
    forms::StartForm& start = p.Start();
    QApplication::processEvents();
    QWidget* ok = viewOf(start).widget(start.Command1);
    const qreal ratio = ok->devicePixelRatioF();
    ASSERT_GT(ratio, 1.1) << "not a scaled desktop";

    std::vector<std::pair<platform::CommandButton*, QWidget*>> captions{{&start.Command1, ok}};
    p.typeText(start.Spiller_A, "Kari");
    p.click(start.Command1);
    forms::VexloForm& v = p.VEXLO();
    // Enabled, as after a roll: a disabled caption is grey.
    for (platform::CommandButton* row : v.rowButtons()) row->setEnabled(true);
    for (platform::CommandButton* row : {&v.Command6, &v.Command11, &v.Command18})
        captions.emplace_back(row, viewOf(v).widget(*row));
    QApplication::processEvents();

    for (const auto& [control, widget] : captions) {
        // The focus dots, as wide as the scale holds, would count as ink of the caption.
        widget->clearFocus();
        const Ink scaled = inkOf(faceOf(widget));
        const Ink designed = atDesignPixels(control->font(), control->caption());
        const std::string what = "\"" + control->caption() + "\" at " + std::to_string(ratio);
        EXPECT_NEAR(double(scaled.rows) / designed.rows, ratio, 0.25 * ratio) << what << ": glyph height";
        EXPECT_NEAR(scaled.weight / designed.weight, ratio * ratio, 0.3 * ratio * ratio) << what << ": ink";
    }

    // A hint slants the caption and keeps its weight.
    QWidget* pair = viewOf(v).widget(v.Command7);
    const QImage upright = faceOf(pair);
    v.Command7.setFontItalic(true);
    v.Command7.setFontUnderline(true);
    QApplication::processEvents();
    const QImage hinted = faceOf(pair);
    const int width = QFontMetrics(pair->font()).horizontalAdvance(platform::qt::qs(v.Command7.caption())) * ratio;
    const std::vector<bool> underline = underlineRows(hinted, int(width));
    EXPECT_GT(inkOf(hinted, underline).weight, 0.85 * inkOf(upright, underline).weight)
        << "\"1 par\" hinted at " << ratio;
}

struct Desktop {
    const char* variable;
    const char* value;
};

TEST(ScaledDesktop, EveryCaptionScalesAtEveryCommonScaleAndFontDpi) {
    if (std::getenv(ChildVariable)) return captionsAreDrawnAtTheScaledSizeAndBoldStaysBold();
    const Desktop desktops[] = {{"QT_SCALE_FACTOR", "1.25"}, {"QT_SCALE_FACTOR", "1.5"}, {"QT_SCALE_FACTOR", "2"},
                                {"QT_FONT_DPI", "120"},      {"QT_FONT_DPI", "144"},     {"QT_FONT_DPI", "192"}};
    for (const Desktop& d : desktops) {
        const std::string command = std::string("env ") + ChildVariable + "=1 " + d.variable + "=" + d.value +
                                    " QT_QPA_PLATFORM=offscreen /proc/" + std::to_string(getpid()) +
                                    "/exe --gtest_filter=ScaledDesktop.* 2>&1";
        FILE* child = popen(command.c_str(), "r");
        ASSERT_NE(child, nullptr);
        std::string output;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, child)) output.append(buffer, n);
        const int status = pclose(child);
        EXPECT_EQ(status, 0) << d.variable << "=" << d.value << ":\n" << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << d.variable << "=" << d.value << ":\n"
                                                                         << output;
    }
}

}  // namespace
