// The windows in the classic desktop's look, as the offscreen platform draws them: the
// yellow scores on the silver button face, the flat boxes without a frame, and every
// caption and text inside the rectangle it was designed for, in both editions, measured
// with the font the view really uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QToolTip>
#include <QWidget>
#include <set>
#include <sstream>

#include "platform/qt/classic_look.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_view.h"
#include "support/highscore_support.h"
#include "support/qt_app.h"

using namespace testing_support;

namespace {

const QColor Face(192, 192, 192);
const QColor Yellow(255, 255, 0);

class ClassicLook : public testing::TestWithParam<texts::Edition> {
protected:
    ClassicLook() : p(s, GetParam()) {
        qtApplication();
        s.dir.write("HITLISTE.DAT", recordLine({{field::tid(1), "30.12.2026"},
                                                {field::navn(1), "Margrethe"},
                                                {field::sum(1), "888"},
                                                {field::dagensNavn(1), "Margrethe"},
                                                {field::dagensSum(1), "888"},
                                                {field::Datoen, "12.12.2026"}}));
        platform::qt::install(p);
    }
    // Every look here is drawn in the designed fonts, which the installer's fonts-wine brings.
    void SetUp() override {
        ASSERT_TRUE(platform::qt::haveDialogFont()) << "the dialog fonts of fonts-wine are missing";
    }

    platform::qt::QtView& view(platform::Form& form) { return dynamic_cast<platform::qt::QtView&>(*form.view()); }
    QImage grab(platform::Form& form) {
        QApplication::processEvents();
        return view(form).window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRect rectOf(platform::Form& form, const platform::Control& c) {
        QWidget* w = view(form).widget(c);
        return QRect(w->mapTo(view(form).window(), QPoint(0, 0)), w->size());
    }
    static int count(const QImage& image, const QRect& r, QColor colour) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y) == colour;
        return n;
    }

    // A roll through the dispatcher, the roll clock ticked by the test.
    void roll(std::initializer_list<int> faces) {
        forms::VexloForm& v = p.VEXLO();
        s.queueDice(faces);
        p.click(v.Command21);
        for (int i = 0; i < 1000 && v.Timer1.enabled(); ++i) p.tick(v.Timer1);
        ASSERT_FALSE(v.Timer1.enabled());
    }

    FakeServices s;
    program::Program p;
};

TEST_P(ClassicLook, AScoredRowShowsItsYellowScoreOnTheSilverFace) {
    startGame(p, "Kari");
    forms::VexloForm& v = p.VEXLO();
    roll({5, 5, 5, 5, 2, 1});
    p.click(v.Command5);
    ASSERT_EQ(v.Text5.text(), "20");

    const QImage shot = grab(v);
    const QRect box = rectOf(v, v.Text5);
    EXPECT_GT(count(shot, box, Face), box.width() * box.height() / 2) << "the face behind the score";
    EXPECT_GT(count(shot, box, Yellow), 10) << "the score itself";
    // The window around it, and the labels of the sums, on the same face.
    EXPECT_EQ(view(v).window()->palette().color(QPalette::Window), Face);
    EXPECT_GT(count(shot, rectOf(v, v.Label3), Yellow), 10) << "\"Sum\"";
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 225));
}

TEST_P(ClassicLook, TheListDateAndTheClockAreFlatBoxesWithoutAFrame) {
    startGame(p, "Kari");
    p.toolbarClick(p.VEXLO().Toolbar1.button("Liste"));
    forms::HitListeForm& h = p.HitListe();
    const QImage shot = grab(h);
    for (const platform::TextBox* box : {&h.Datoen, &h.Klokke}) {
        const QRect r = rectOf(h, *box);
        // Their edges are the window's face all round: no line, no bevel. The clock lies
        // over the date's lower part, so the date's bottom edge is the clock's top.
        const QRect left(r.left(), r.top(), 2, r.height());
        const QRect right(r.right() - 1, r.top(), 2, r.height());
        const QRect edge =
            box == &h.Datoen ? QRect(r.left(), r.top(), r.width(), 2) : QRect(r.left(), r.bottom() - 1, r.width(), 2);
        for (const QRect& strip : {left, right, edge})
            EXPECT_EQ(count(shot, strip, Face), strip.width() * strip.height()) << box->name();
        EXPECT_GT(count(shot, r, Qt::black), 5) << box->name() << " shows its text";
    }
    // A list cell beside them keeps the classic sunken frame: its outer top-left is the
    // button shadow.
    const QRect cell = rectOf(h, h.Navn1);
    EXPECT_EQ(shot.pixelColor(cell.left() + 4, cell.top()), QColor(128, 128, 128));
}

// Where a control's text may go, and how much of it the text needs, in pixels.
struct Fit {
    QSize room;
    QSize need;
};

Fit fitOf(const platform::Control& c, QWidget* w) {
    const QFontMetrics m(w->font());
    const QSize designed(platform::qt::px(c.width()), platform::qt::px(c.height()));
    auto line = [&m](const std::string& text) {
        return QSize(m.horizontalAdvance(platform::qt::qs(text)), m.height());
    };
    QStyle* style = w->style();
    switch (c.kind()) {
    case platform::ControlKind::CommandButton:
        // The bevel and the focus rectangle take three pixels at each side.
        return {designed - QSize(6, 4), line(static_cast<const platform::CommandButton&>(c).caption())};
    case platform::ControlKind::OptionButton: {
        const int mark = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        return {designed - QSize(mark, 0), line(static_cast<const platform::OptionButton&>(c).caption())};
    }
    case platform::ControlKind::Frame:
        return {designed - QSize(16, 0), line(static_cast<const platform::Frame&>(c).caption())};
    case platform::ControlKind::TextBox: {
        const auto& box = static_cast<const platform::TextBox&>(c);
        const int frame = box.border() && !box.flat() ? 2 : 0;
        return {designed - QSize(2 * frame + 4, 2 * frame), line(box.text())};
    }
    case platform::ControlKind::Label: {
        const auto& label = static_cast<const platform::Label&>(c);
        // A label sized to its caption may grow, as far as its window lets it.
        const QSize room = label.autoSize() ? w->parentWidget()->size() - QSize(w->x(), w->y()) : designed;
        const QRect used = m.boundingRect(QRect(QPoint(), QSize(room.width(), 10000)), Qt::TextWordWrap | Qt::AlignLeft,
                                          platform::qt::qs(label.caption()));
        return {room, used.size()};
    }
    default: return {};
    }
}

// Texts that did not fit the original platform either, by window and control: none. (The
// setup dialog's "Venligst skriv inn navn." takes one line in the designed bitmap font,
// 109 of its label's 115 pixels.)
const std::set<std::string> KnownExceptions = {};

TEST_P(ClassicLook, EveryTextOfEveryWindowFitsItsDesignedRectangle) {
    p.run();
    p.typeText(p.Start().Spiller_A, "Margrethe");
    std::vector<platform::Form*> forms{&p.Start()};
    p.click(p.Start().Command1);
    forms::VexloForm& v = p.VEXLO();
    roll({5, 5, 5, 5, 2, 1});
    p.click(v.Command5);
    roll({3, 3, 3, 6, 6, 6});
    p.toolbarClick(v.Toolbar1.button("Liste"));
    p.toolbarClick(v.Toolbar1.button("Om"));
    ASSERT_TRUE(p.splashExists());
    forms.insert(forms.end(), {&v, &p.HitListe(), &p.frmSplash()});

    std::ostringstream misfits;
    int measured = 0;
    for (platform::Form* form : forms) {
        QApplication::processEvents();
        for (platform::Control* c : form->controls()) {
            QWidget* w = view(*form).widget(*c);
            const Fit fit = w ? fitOf(*c, w) : Fit{};
            if (fit.need.isEmpty() || fit.need.width() == 0) continue;
            ++measured;
            const QString family = QFontInfo(w->font()).family();
            EXPECT_TRUE(family == "MS Sans Serif" || family == "Tahoma" || family == "Liberation Sans")
                << form->name() << "." << c->name() << " is drawn in " << family.toStdString();
            const std::string name = form->name() + "." + c->name();
            if (fit.need.width() <= fit.room.width() && fit.need.height() <= fit.room.height()) continue;
            if (KnownExceptions.count(name)) continue;
            misfits << "\n  " << name << ": needs " << fit.need.width() << " x " << fit.need.height() << ", has "
                    << fit.room.width() << " x " << fit.room.height() << " (" << family.toStdString() << " "
                    << w->font().pixelSize() << " px)";
        }
    }
    EXPECT_GT(measured, 60);
    EXPECT_TRUE(misfits.str().empty()) << "texts that do not fit:" << misfits.str();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ClassicLook, testing::Values(texts::Edition::Norwegian, texts::Edition::English),
                         [](const auto& c) { return c.param == texts::Edition::English ? "English" : "Norwegian"; });

}  // namespace

namespace {

// The message icons at their own 32 pixels on a screen of design pixels are pixel art:
// every pixel one of a few colours, opaque or clear, none blended; each its own picture.
// At 150 and 200 % they are the smooth drawn shapes, whose edges blend.
TEST(MessageIcons, ArePixelArtAtDesignPixelsAndSmoothOnAScaledScreen) {
    qtApplication();
    platform::qt::applyClassicLook();
    std::set<QString> pictures;
    for (const QStyle::StandardPixmap kind : {QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxInformation,
                                              QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical}) {
        const QIcon icon = QApplication::style()->standardIcon(kind);
        const QImage crisp = icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(crisp.size(), QSize(32, 32));
        std::set<QRgb> colours;
        int blended = 0, opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = crisp.pixel(x, y);
                blended += qAlpha(c) != 0 && qAlpha(c) != 255;
                if (qAlpha(c) == 255) ++opaque, colours.insert(c);
            }
        EXPECT_EQ(blended, 0) << kind;
        EXPECT_LE(colours.size(), 4u) << kind;
        EXPECT_GT(opaque, 350) << kind;
        pictures.insert(QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(crisp.constBits()), crisp.sizeInBytes()).toBase64()));
        for (const qreal ratio : {1.5, 2.0}) {
            const QImage smooth = icon.pixmap(QSize(32, 32), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
            int edges = 0;
            for (int y = 0; y < smooth.height(); ++y)
                for (int x = 0; x < smooth.width(); ++x)
                    edges += qAlpha(smooth.pixel(x, y)) != 0 && qAlpha(smooth.pixel(x, y)) != 255;
            EXPECT_EQ(smooth.width(), int(32 * ratio)) << kind;
            EXPECT_GT(edges, 20) << kind << " at " << ratio;
        }
    }
    EXPECT_EQ(pictures.size(), 4u);
}

}  // namespace
