#include "platform/qt/classic_look.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>
#include <cmath>

#include "platform/qt/convert.h"
#include "platform/qt/scale.h"

namespace platform::qt {

namespace {

// The classic scheme, by the platform's system colour index.
QColor classic(unsigned index) {
    switch (index) {
    case 0: return QColor(192, 192, 192);   // scroll bars
    case 1: return QColor(0, 128, 128);     // desktop
    case 2: return QColor(0, 0, 128);       // active title bar
    case 3: return QColor(128, 128, 128);   // inactive title bar
    case 4: return QColor(192, 192, 192);   // menu bar
    case 5: return QColor(255, 255, 255);   // window background
    case 6: return QColor(0, 0, 0);         // window frame
    case 7: return QColor(0, 0, 0);         // menu text
    case 8: return QColor(0, 0, 0);         // window text
    case 9: return QColor(255, 255, 255);   // active title text
    case 10: return QColor(192, 192, 192);  // active border
    case 11: return QColor(192, 192, 192);  // inactive border
    case 12: return QColor(128, 128, 128);  // application workspace
    case 13: return QColor(0, 0, 128);      // highlight
    case 14: return QColor(255, 255, 255);  // highlight text
    case 15: return QColor(192, 192, 192);  // button face
    case 16: return QColor(128, 128, 128);  // button shadow
    case 17: return QColor(128, 128, 128);  // grey text
    case 18: return QColor(0, 0, 0);        // button text
    case 19: return QColor(192, 192, 192);  // inactive title text
    case 20: return QColor(255, 255, 255);  // button highlight
    case 21: return QColor(0, 0, 0);        // dark shadow
    case 22: return QColor(192, 192, 192);  // 3-D light
    case 23: return QColor(0, 0, 0);        // tooltip text
    case 24: return QColor(255, 255, 225);  // tooltip background
    default: return QColor(255, 255, 255);
    }
}

bool fontLoaded = false;

// The classic option button's circle, pixel by pixel: the outer ring in the button shadow
// (top left) and the button highlight (bottom right), the inner ring in the dark shadow
// and the 3-D light, the well in the window colour.
constexpr const char* RadioCircle[12] = {
    "....ssss....", "..ssddddss..", ".sddwwwwddh.", ".sdwwwwwwlh.", "sdwwwwwwwwlh", "sdwwwwwwwwlh",
    "sdwwwwwwwwlh", "sdwwwwwwwwlh", ".sdwwwwwwlh.", ".sllwwwwllh.", "..hhllllhh..", "....hhhh....",
};
constexpr const char* RadioDot[4] = {".xx.", "xxxx", "xxxx", ".xx."};

// The classic two-line bevel in whole device pixels, each line as wide as the scale
// holds: the outer top and left edges in c1, the outer bottom and right in c2, the inner
// ones in c3 and c4, the inside filled when a brush is given.
void shades(const DevicePainting& d, QRect r, const QColor& c1, const QColor& c2, const QColor& c3, const QColor& c4,
            const QBrush* fill) {
    QPainter* p = d.painter();
    const int t = d.line();
    if (r.width() < 2 * t || r.height() < 2 * t) return;
    auto edges = [&](const QRect& at, const QColor& topLeft, const QColor& bottomRight) {
        p->fillRect(QRect(at.left(), at.top(), at.width() - t, t), topLeft);
        p->fillRect(QRect(at.left(), at.top(), t, at.height() - t), topLeft);
        p->fillRect(QRect(at.left(), at.bottom() - t + 1, at.width(), t), bottomRight);
        p->fillRect(QRect(at.right() - t + 1, at.top(), t, at.height()), bottomRight);
    };
    edges(r, c1, c2);
    if (r.width() <= 4 * t || r.height() <= 4 * t) return;
    r.adjust(t, t, -t, -t);
    edges(r, c3, c4);
    if (fill) p->fillRect(r.adjusted(t, t, -t, -t), *fill);
}

// A frame of one line, in device pixels.
void frame(const DevicePainting& d, const QRect& r, const QColor& colour) {
    QPainter* p = d.painter();
    const int t = d.line();
    p->fillRect(QRect(r.left(), r.top(), r.width(), t), colour);
    p->fillRect(QRect(r.left(), r.top(), t, r.height()), colour);
    p->fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), colour);
    p->fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), colour);
}

// The etched frame of a group: a line of the button shadow with one of the button
// highlight inside it at the top and left and outside it at the bottom and right.
void etched(const DevicePainting& d, const QRect& r, const QPalette& pal) {
    QPainter* p = d.painter();
    const int t = d.line();
    if (r.width() < 4 * t || r.height() < 4 * t) return;
    frame(d, r.adjusted(0, 0, -t, -t), pal.dark().color());
    const QColor light = pal.light().color();
    p->fillRect(QRect(r.left() + t, r.top() + t, r.width() - 3 * t, t), light);
    p->fillRect(QRect(r.left() + t, r.top() + 2 * t, t, r.height() - 4 * t), light);
    p->fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), light);
    p->fillRect(QRect(r.right() - t + 1, r.top(), t, r.height() - t), light);
}

// A slider's thumb that points right, at its ticks, in a rectangle of device pixels: the
// light edges at the top, the left and the upper slope, the dark ones at the bottom and
// the lower slope, two lines each as the classic thumb has, each line as wide as the
// scale holds whole. The slopes fall one pixel a pixel, so that a line along them is as
// wide as one across the body.
void thumbPointingRight(const DevicePainting& d, const QRect& r, const QPalette& pal, const QBrush& face) {
    QPainter* p = d.painter();
    const int t = d.line();
    const int half = (r.height() - 1) / 2;
    const int body = r.right() - half;  // the last column before the point
    const QColor outer[2] = {pal.light().color(), pal.shadow().color()};
    const QColor inner[2] = {pal.midlight().color(), pal.dark().color()};
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int fromTop = y - r.top(), fromBottom = r.bottom() - y;
        const int end = body + std::min(fromTop, fromBottom);  // the row's last column
        for (int x = r.left(); x <= end; ++x) {
            const int upperSlope = body + fromTop - x, lowerSlope = body + fromBottom - x;
            // The nearest edge, and whether it is a dark one; at a tie the dark one, as
            // the classic thumb draws its dark edges last.
            const int light = std::min({fromTop, x - r.left(), x > body - 1 ? upperSlope : fromTop});
            const int dark = std::min(fromBottom, x > body - 1 ? lowerSlope : fromBottom);
            const bool isDark = dark <= light;
            const int depth = std::min(light, dark);
            if (depth < t)
                p->fillRect(QRect(x, y, 1, 1), outer[isDark]);
            else if (depth < 2 * t)
                p->fillRect(QRect(x, y, 1, 1), inner[isDark]);
            else
                p->fillRect(QRect(x, y, 1, 1), face);
        }
    }
}

void winPanel(const DevicePainting& d, const QRect& r, const QPalette& pal, bool sunken, const QBrush* fill) {
    if (sunken)
        shades(d, r, pal.dark().color(), pal.light().color(), pal.shadow().color(), pal.midlight().color(), fill);
    else
        shades(d, r, pal.light().color(), pal.shadow().color(), pal.midlight().color(), pal.dark().color(), fill);
}

void winButton(const DevicePainting& d, const QRect& r, const QPalette& pal, bool sunken, const QBrush* fill) {
    const QBrush* inside = fill ? fill : &pal.brush(QPalette::Button);
    if (sunken)
        shades(d, r, pal.shadow().color(), pal.light().color(), pal.dark().color(), pal.button().color(), inside);
    else
        shades(d, r, pal.light().color(), pal.shadow().color(), pal.button().color(), pal.dark().color(), inside);
}

// The marks inside the message icons at one design pixel a screen pixel, drawn pixel by
// pixel: the question's hook, the information's letter, the warning's bar and point.
constexpr const char* QuestionMark[14] = {
    "..xxxxx..", ".xxxxxxx.", "xxx...xxx", "xx.....xx", "......xxx", ".....xxx.", "....xxx..",
    "...xxx...", "...xx....", "...xx....", ".........", "...xx....", "..xxxx...", "...xx....",
};
constexpr const char* InformationMark[15] = {
    "..xx...", ".xxxx..", "..xx...", ".......", "xxxxx..", "..xxx..", "..xxx..", "..xxx..",
    "..xxx..", "..xxx..", "..xxx..", "..xxx..", "..xxx..", "xxxxxxx", "xxxxxxx",
};
constexpr const char* WarningMark[17] = {
    ".xxx.", "xxxxx", "xxxxx", "xxxxx", ".xxx.", ".xxx.", ".xxx.", ".xxx.", ".xxx.",
    "..x..", "..x..", "..x..", ".....", "..x..", ".xxx.", ".xxx.", "..x..",
};

// A message icon of 32 by 32 screen pixels as pixel art: every pixel one colour of the
// design, none blended, as the classic desktop's icons are at its own scale. The shapes
// are found pixel by pixel (a disc, a triangle, a balloon with its tail), their edge is
// the outline, and the mark is laid over them.
QImage messagePixels(QStyle::StandardPixmap kind) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), blue = qRgb(0, 0, 255);
    auto within = [](int x, int y, auto inside) { return x >= 0 && y >= 0 && x < 32 && y < 32 && inside(x, y); };
    // Fills the shape, its pixels beside one outside it in the outline's colour.
    auto shape = [&](auto inside, QRgb fill, QRgb outline) {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                if (!inside(x, y)) continue;
                const bool edge = !within(x - 1, y, inside) || !within(x + 1, y, inside) || !within(x, y - 1, inside) ||
                                  !within(x, y + 1, inside);
                image.setPixel(x, y, edge ? outline : fill);
            }
    };
    auto mark = [&](const char* const* rows, int height, QPoint at, QRgb colour) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; rows[y][x]; ++x)
                if (rows[y][x] == 'x') image.setPixel(at.x() + x, at.y() + y, colour);
    };
    // A pixel's middle inside a triangle, on its edges too.
    auto triangle = [](int x, int y, QPointF a, QPointF b, QPointF c) {
        const QPointF p(x + 0.5, y + 0.5);
        auto side = [&p](QPointF from, QPointF to) {
            return (to.x() - from.x()) * (p.y() - from.y()) - (to.y() - from.y()) * (p.x() - from.x());
        };
        const double ab = side(a, b), bc = side(b, c), ca = side(c, a);
        return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    };
    // A speech balloon: an ellipse over the upper part, a tail down to the lower left.
    auto balloon = [&triangle](int x, int y) {
        const double dx = (x + 0.5 - 16.0) / 15.0, dy = (y + 0.5 - 12.0) / 11.0;
        return dx * dx + dy * dy <= 1.0 || triangle(x, y, {6.5, 31}, {9, 20}, {17, 21});
    };
    switch (kind) {
    case QStyle::SP_MessageBoxQuestion:
        shape(balloon, white, black);
        mark(QuestionMark, 14, QPoint(11, 5), blue);
        break;
    case QStyle::SP_MessageBoxInformation:
        shape(balloon, white, black);
        mark(InformationMark, 15, QPoint(12, 4), blue);
        break;
    case QStyle::SP_MessageBoxWarning:
        // Its point at the top, its base along the bottom.
        shape(
            [&triangle](int x, int y) {
                return triangle(x, y, {16, 0.5}, {31.5, 30}, {0.5, 30});
            },
            qRgb(255, 255, 0), black);
        mark(WarningMark, 17, QPoint(14, 9), black);
        break;
    default:
        shape(
            [](int x, int y) {
                const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
                return dx * dx + dy * dy <= 15.5 * 15.5;
            },
            qRgb(255, 0, 0), qRgb(128, 0, 0));
        // A white cross three pixels wide from corner to corner of the disc's middle.
        for (int y = 9; y <= 22; ++y)
            for (int x = 9; x <= 22; ++x)
                if (std::abs(x - y) <= 1 || std::abs(x + y - 31) <= 1) image.setPixel(x, y, white);
        break;
    }
    return image;
}

// The message boxes' icons, drawn here in the classic manner (a speech balloon for a
// question and for information, a yellow triangle for a warning, a red disc for an
// error) at whatever size and scale they are asked for, and the same on every desktop:
// a desktop's icon theme would put its own in their place.
class MessageIcon : public QIconEngine {
public:
    explicit MessageIcon(QStyle::StandardPixmap kind) : kind_(kind) {}
    QIconEngine* clone() const override { return new MessageIcon(kind_); }
    QString key() const override { return QStringLiteral("plenta-message"); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // At their own size on a screen of design pixels: the pixel art; smoothed shapes
        // at every other size, where pixel art would be blocky or blurred.
        if (size == QSize(32, 32)) return QPixmap::fromImage(messagePixels(kind_));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        painter.end();
        return QPixmap::fromImage(image);
    }

    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        p->save();
        p->translate(rect.topLeft());
        p->scale(rect.width() / 32.0, rect.height() / 32.0);
        p->setRenderHint(QPainter::Antialiasing);
        const QColor black(0, 0, 0), blue(0, 0, 255);
        auto balloon = [&] {
            QPainterPath path;
            path.addEllipse(QRectF(1.5, 1.5, 29, 22));
            QPainterPath tail;
            tail.addPolygon(QPolygonF({QPointF(8, 19), QPointF(5.5, 30), QPointF(16, 22)}));
            tail.closeSubpath();
            p->setPen(QPen(black, 1.2));
            p->setBrush(Qt::white);
            p->drawPath(path.united(tail));
        };
        switch (kind_) {
        case QStyle::SP_MessageBoxQuestion: {
            balloon();
            QPainterPath hook;
            hook.moveTo(11.8, 8.8);
            hook.cubicTo(11.8, 3.6, 20.2, 3.6, 20.2, 8.6);
            hook.cubicTo(20.2, 11.8, 16, 12.2, 16, 15.4);
            p->setPen(QPen(blue, 3.2, Qt::SolidLine, Qt::FlatCap));
            p->setBrush(Qt::NoBrush);
            p->drawPath(hook);
            p->setPen(Qt::NoPen);
            p->setBrush(blue);
            p->drawEllipse(QPointF(16, 19.2), 1.9, 1.9);
            break;
        }
        case QStyle::SP_MessageBoxInformation:
            balloon();
            p->setPen(Qt::NoPen);
            p->setBrush(blue);
            p->drawEllipse(QPointF(16, 6.2), 2, 2);
            p->drawPolygon(QPolygonF({QPointF(12.5, 9.5), QPointF(17.8, 9.5), QPointF(17.8, 18.5), QPointF(19.5, 18.5),
                                      QPointF(19.5, 20.5), QPointF(12.5, 20.5), QPointF(12.5, 18.5),
                                      QPointF(14.2, 18.5), QPointF(14.2, 11.5), QPointF(12.5, 11.5)}));
            break;
        case QStyle::SP_MessageBoxWarning:
            p->setPen(QPen(black, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
            p->setBrush(QColor(255, 255, 0));
            p->drawPolygon(QPolygonF({QPointF(16, 1.5), QPointF(30.5, 28.5), QPointF(1.5, 28.5)}));
            p->setPen(Qt::NoPen);
            p->setBrush(black);
            p->drawPolygon(QPolygonF({QPointF(14.2, 9), QPointF(17.8, 9), QPointF(16.9, 20), QPointF(15.1, 20)}));
            p->drawEllipse(QPointF(16, 24), 1.9, 1.9);
            break;
        default:
            p->setPen(QPen(QColor(128, 0, 0), 1.2));
            p->setBrush(QColor(255, 0, 0));
            p->drawEllipse(QPointF(16, 16), 14.2, 14.2);
            p->setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::FlatCap));
            p->drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
            p->drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
            break;
        }
        p->restore();
    }

private:
    QStyle::StandardPixmap kind_;
};

// The Windows style of Qt with the details it draws otherwise than the classic desktop:
// an option button's circle is crisp, never smoothed; the button that has the focus
// wears the black frame of the default button, as in the platform's dialogs; bevels,
// frames, focus dots and the slider's ticks are as many device pixels wide as the scale
// holds whole, all alike; and a message box keeps its icons and its button order under
// every desktop theme.
class ClassicStyle : public QProxyStyle {
public:
    explicit ClassicStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const QPalette& pal = option->palette;
        switch (element) {
        case PE_IndicatorRadioButton: return drawRadio(option, painter);
        case PE_PanelButtonCommand:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                const DevicePainting d(painter);
                return buttonPanel(d, d.map(option->rect), *button);
            }
            break;
        case PE_PanelButtonTool:
            // A toolbar's flat button: a one-line bevel while it is pressed or under the
            // mouse, a pressed one on a stippled face.
            if ((option->state & State_AutoRaise) && (option->state & (State_Raised | State_Sunken | State_On))) {
                const bool sunken = option->state & (State_Sunken | State_On);
                const bool stippled = !(option->state & State_Sunken) && (option->state & State_On) &&
                                      (!(option->state & State_Enabled) || !(option->state & State_MouseOver));
                const QBrush fill =
                    stippled ? QBrush(pal.light().color(), Qt::Dense4Pattern) : pal.brush(QPalette::Button);
                const DevicePainting d(painter);
                const QRect r = d.map(option->rect);
                const int t = d.line();
                if (option->state & (State_Enabled | State_Sunken | State_On)) {
                    QColor shade = pal.dark().color(), light = pal.light().color();
                    if (fill.color() == shade) shade = pal.shadow().color();
                    if (fill.color() == light) light = pal.midlight().color();
                    painter->fillRect(r.adjusted(t, t, -t, -t), fill);
                    const QColor& topLeft = sunken ? shade : light;
                    const QColor& bottomRight = sunken ? light : shade;
                    painter->fillRect(QRect(r.left(), r.top(), r.width() - t, t), topLeft);
                    painter->fillRect(QRect(r.left(), r.top(), t, r.height() - t), topLeft);
                    painter->fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), bottomRight);
                    painter->fillRect(QRect(r.right() - t + 1, r.top(), t, r.height() - t), bottomRight);
                }
                if (stippled) frame(d, r.adjusted(t, t, -t, -t), pal.button().color());
                return;
            }
            break;
        case PE_FrameDefaultButton: {
            // Its right and bottom lines are those of the bevel inside it.
            const DevicePainting d(painter);
            return frame(d, d.map(option->rect.adjusted(0, 0, -1, -1)), pal.shadow().color());
        }
        case PE_PanelLineEdit:
            // The box's face fills all its frame leaves, whatever the scale.
            if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(option); f && f->lineWidth == 2) {
                const DevicePainting d(painter);
                const QRect r = d.map(option->rect);
                const int t = d.line();
                painter->fillRect(r.adjusted(2 * t, 2 * t, -2 * t, -2 * t), pal.brush(QPalette::Base));
                return winPanel(d, r, pal, true, nullptr);
            }
            break;
        case PE_FrameLineEdit:
        case PE_Frame:
            if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(option);
                f && (f->lineWidth == 2 || element == PE_Frame)) {
                const DevicePainting d(painter);
                const QRect r = d.map(option->rect);
                if (element == PE_Frame && (option->state & State_Raised))
                    return winButton(d, r, pal, option->state & State_Sunken, nullptr);
                return winPanel(d, r, pal, element == PE_FrameLineEdit || (option->state & State_Sunken), nullptr);
            }
            break;
        case PE_PanelTipLabel: {
            // A tooltip: its face inside a frame of one line in its text's colour.
            const DevicePainting d(painter);
            const QRect r = d.map(option->rect);
            painter->fillRect(r, pal.toolTipBase());
            return frame(d, r, pal.toolTipText().color());
        }
        case PE_FrameGroupBox:
            if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(option);
                f && !(f->features & QStyleOptionFrame::Flat) && f->lineWidth == 1 && f->midLineWidth == 0) {
                const DevicePainting d(painter);
                return etched(d, d.map(option->rect), pal);
            }
            break;
        case PE_FrameFocusRect:
            if (const auto* f = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
                if (!(option->state & State_KeyboardFocusChange) && !proxy()->styleHint(SH_UnderlineShortcut, option))
                    return;
                return drawFocusDots(painter, option->rect, f->backgroundColor);
            }
            break;
        default: break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || !slider) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The groove and the ticks here, the thumb over them by the Windows style.
        QStyleOptionSlider rest = *slider;
        rest.subControls &= ~(SC_SliderGroove | SC_SliderTickmarks);
        if (slider->subControls & SC_SliderGroove) drawGroove(*slider, painter, widget);
        if ((slider->subControls & SC_SliderTickmarks) && slider->tickPosition != QSlider::NoTicks)
            drawTicks(*slider, painter, widget);
        // A thumb that points at ticks to its right, on a scaled screen: the Windows style
        // draws its slopes with lines of design pixels, some two screen pixels wide there.
        if ((slider->subControls & SC_SliderHandle) && slider->orientation == Qt::Vertical &&
            slider->tickPosition == QSlider::TicksRight && !atDesignPixels(ratioOf(painter->device()))) {
            rest.subControls &= ~SC_SliderHandle;
            const DevicePainting d(painter);
            const QRect handle = proxy()->subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
            thumbPointingRight(d, d.map(handle), slider->palette,
                               slider->state & State_Enabled
                                   ? slider->palette.button()
                                   : QBrush(slider->palette.button().color(), Qt::Dense4Pattern));
        }
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    }

    // The message boxes' icons are our own, whatever the desktop's icon theme.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation:
        case SP_MessageBoxWarning:
        case SP_MessageBoxCritical:
        case SP_MessageBoxQuestion: return QIcon(new MessageIcon(icon));
        default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    // What a desktop theme would change in a message box: the order of its buttons ("Ja"
    // before "Nei", as the game's texts were written for) and icons on the buttons.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
        case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // The bevel inside the default button's frame is found from the frame in device
        // pixels, so that no gap opens between them on a scale of fractions.
        if (button && element == CE_PushButtonBevel && !framed(*button, widget) &&
            !(button->features &
              (QStyleOptionButton::Flat | QStyleOptionButton::CommandLinkButton | QStyleOptionButton::HasMenu))) {
            const DevicePainting d(painter);
            const int t = d.line();
            QRect r = d.map(button->rect);
            if (button->features & QStyleOptionButton::DefaultButton) {
                r.adjust(0, 0, -1, -1);
                frame(d, r, button->palette.shadow().color());
                r.adjust(t, t, 0, 0);
            } else if (button->features & QStyleOptionButton::AutoDefaultButton) {
                r.adjust(t, t, -t, -t);
            }
            return buttonPanel(d, r, *button);
        }
        if (button && (element == CE_PushButton || element == CE_PushButtonBevel) && framed(*button, widget)) {
            QStyleOptionButton framedButton = *button;
            framedButton.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
            return drawControl(element, &framedButton, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Tahoma has no italic face, and Qt's slanted outline of its bold draws at regular
    // weight at the small sizes. So an italic Tahoma text, one design pixel to a screen
    // pixel, is drawn upright and then slanted row by row, every row one pixel further
    // right than the fourth row below it: the same pixels as the upright text, as heavy.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override {
        const QFont font = painter->font();
        if (!font.italic() || font.family() != QLatin1String("Tahoma") || text.isEmpty() ||
            !atDesignPixels(ratioOf(painter->device())))
            return QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, role);
        constexpr int Margin = 4;
        QImage upright(rect.size() + QSize(2 * Margin, 0), QImage::Format_ARGB32_Premultiplied);
        upright.fill(Qt::transparent);
        {
            QPainter layer(&upright);
            QFont straight = font;
            straight.setItalic(false);
            layer.setFont(straight);
            layer.setPen(painter->pen());
            QProxyStyle::drawItemText(&layer, QRect(QPoint(Margin, 0), rect.size()), flags, pal, enabled, text, role);
        }
        // Slanted about the text's middle row, so that it stays where it was placed.
        int top = upright.height(), bottom = -1;
        for (int y = 0; y < upright.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(upright.constScanLine(y));
            for (int x = 0; x < upright.width(); ++x)
                if (qAlpha(line[x])) {
                    top = std::min(top, y);
                    bottom = y;
                    break;
                }
        }
        if (bottom < 0) return;
        const int middle = (top + bottom) / 2;
        QImage slanted(upright.size(), upright.format());
        slanted.fill(Qt::transparent);
        for (int y = top; y <= bottom; ++y) {
            const int shift = (middle - y + 4 * 64) / 4 - 64;  // rounded down, also below the middle
            const auto* from = reinterpret_cast<const QRgb*>(upright.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(slanted.scanLine(y));
            for (int x = 0; x < upright.width(); ++x)
                if (x + shift >= 0 && x + shift < upright.width()) to[x + shift] = from[x];
        }
        painter->drawImage(rect.topLeft() - QPoint(Margin, 0), slanted);
    }

private:
    // A push button's face and bevel in a rectangle of device pixels. A pressed default
    // button is flat, in a frame of the button shadow that leaves its last column and row
    // to the black frame around it.
    static void buttonPanel(const DevicePainting& d, const QRect& r, const QStyleOptionButton& button) {
        const QPalette& pal = button.palette;
        const bool sunken = button.state & State_Sunken, on = button.state & State_On;
        const QBrush fill =
            !sunken && on ? QBrush(pal.light().color(), Qt::Dense4Pattern) : pal.brush(QPalette::Button);
        const int t = d.line();
        if (button.features & QStyleOptionButton::DefaultButton && sunken) {
            const QRect inside = r.adjusted(0, 0, -t, -t);
            d.painter()->fillRect(inside, fill);
            frame(d, inside, pal.dark().color());
        } else if (button.state & (State_Raised | State_On | State_Sunken)) {
            winButton(d, r, pal, sunken || on, &fill);
        } else {
            d.painter()->fillRect(r, fill);
        }
    }

    // A dotted frame in the colour opposite the background's, every other dot left out;
    // a dot as wide as a line.
    static void drawFocusDots(QPainter* painter, const QRect& rect, QColor background) {
        if (!background.isValid()) background = painter->background().color();
        const QColor colour(background.red() ^ 0xff, background.green() ^ 0xff, background.blue() ^ 0xff);
        const DevicePainting d(painter);
        const QRect r = d.map(rect);
        const int t = d.line();
        // A checkerboard of dots, one line wide each, the top left corner left out.
        auto dot = [&](int x, int y) {
            if (((x - r.left()) / t + (y - r.top()) / t) % 2 == 1) painter->fillRect(QRect(x, y, t, t), colour);
        };
        const int bottom = r.top() + (r.height() - t) / t * t, right = r.left() + (r.width() - t) / t * t;
        for (int x = r.left(); x <= right; x += t) {
            dot(x, r.top());
            dot(x, bottom);
        }
        for (int y = r.top(); y <= bottom; y += t) {
            dot(r.left(), y);
            dot(right, y);
        }
    }

    // A slider's groove: a sunken panel four design pixels across, where the Windows style
    // puts it.
    void drawGroove(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const {
        const QRect groove = proxy()->subControlRect(CC_Slider, &slider, SC_SliderGroove, widget);
        if (!groove.isValid()) return;
        const int thickness = proxy()->pixelMetric(PM_SliderControlThickness, &slider, widget);
        const int length = proxy()->pixelMetric(PM_SliderLength, &slider, widget);
        int middle = thickness / 2;
        if (slider.tickPosition & QSlider::TicksAbove) middle += length / 8;
        if (slider.tickPosition & QSlider::TicksBelow) middle -= length / 8;
        const bool horizontal = slider.orientation == Qt::Horizontal;
        const DevicePainting d(painter);
        const QRect panel = d.map(horizontal ? QRect(groove.x(), groove.y() + middle - 2, groove.width(), 4)
                                             : QRect(groove.x() + middle - 2, groove.y(), 4, groove.height()));
        winPanel(d, panel, slider.palette, true, nullptr);
        // Too narrow for the panel's inner lines: the dark one is drawn alone.
        const int t = d.line();
        const QRect line = horizontal ? QRect(panel.left() + t, panel.top() + t, panel.width() - 3 * t, t)
                                      : QRect(panel.left() + t, panel.top() + t, t, panel.height() - 3 * t);
        painter->fillRect(line, slider.palette.shadow().color());
    }

    // A slider's tick marks where Qt's common style puts them, each one line wide.
    void drawTicks(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const {
        const bool horizontal = slider.orientation == Qt::Horizontal;
        const int offset = proxy()->pixelMetric(PM_SliderTickmarkOffset, &slider, widget);
        const int thickness = proxy()->pixelMetric(PM_SliderControlThickness, &slider, widget);
        const int length = proxy()->pixelMetric(PM_SliderLength, &slider, widget);
        const int available = proxy()->pixelMetric(PM_SliderSpaceAvailable, &slider, widget);
        int interval = slider.tickInterval;
        if (interval <= 0) {
            interval = slider.singleStep;
            if (sliderPositionFromValue(slider.minimum, slider.maximum, interval, available) -
                    sliderPositionFromValue(slider.minimum, slider.maximum, 0, available) <
                3)
                interval = slider.pageStep;
        }
        if (interval <= 0) interval = 1;
        const QRect r = slider.rect;
        const int span = (horizontal ? r.width() : r.height()) - length;
        const int across = horizontal ? r.height() : r.width();
        const DevicePainting d(painter);
        const int t = d.line();
        const QColor colour = slider.palette.windowText().color();
        // A tick from one point to another across the slider, both ends included.
        auto tick = [&](int along, int from, int to) {
            const QRect logical = horizontal ? QRect(r.x() + along, r.y() + from, 1, to - from + 1)
                                             : QRect(r.x() + from, r.y() + along, to - from + 1, 1);
            QRect at = d.map(logical);
            if (horizontal)
                at.setWidth(t);
            else
                at.setHeight(t);
            painter->fillRect(at, colour);
        };
        // Every interval from the minimum; one past the maximum stands for the maximum.
        for (long long v = slider.minimum; v <= slider.maximum + 1LL; v += interval) {
            if (v == slider.maximum + 1LL && interval == 1) break;
            const int value = int(std::min<long long>(v, slider.maximum));
            const int along =
                sliderPositionFromValue(slider.minimum, slider.maximum, value, span, slider.upsideDown) + length / 2;
            if (slider.tickPosition & QSlider::TicksAbove) tick(along, 0, offset - 2);
            if (slider.tickPosition & QSlider::TicksBelow) tick(along, offset + thickness + 1, across - 1);
        }
    }

    // The focused button of a window, also while another window is active.
    static bool framed(const QStyleOptionButton& button, const QWidget* widget) {
        if (button.features & (QStyleOptionButton::DefaultButton | QStyleOptionButton::Flat)) return false;
        return qobject_cast<const QPushButton*>(widget) && widget->window()->focusWidget() == widget;
    }

    static void drawRadio(const QStyleOption* option, QPainter* painter) {
        const QPalette& pal = option->palette;
        const bool enabled = option->state & State_Enabled;
        auto colour = [&](char c) -> QColor {
            switch (c) {
            case 's': return pal.color(QPalette::Dark);
            case 'h': return pal.color(QPalette::Light);
            case 'd': return pal.color(QPalette::Shadow);
            case 'l': return pal.color(QPalette::Midlight);
            case 'w':
                return enabled && !(option->state & State_Sunken) ? pal.color(QPalette::Base)
                                                                  : pal.color(QPalette::Button);
            default: return pal.color(enabled ? QPalette::Text : QPalette::Dark);
            }
        };
        const QRect r = option->rect;
        const QPoint at(r.x() + (r.width() - 12) / 2, r.y() + (r.height() - 12) / 2);
        const bool on = option->state & State_On;
        const qreal ratio = ratioOf(painter->device());
        if (atDesignPixels(ratio)) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            auto pixels = [&](const char* const* rows, int size, QPoint origin) {
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        if (rows[y][x] != '.')
                            painter->fillRect(QRect(origin + QPoint(x, y), QSize(1, 1)), colour(rows[y][x]));
            };
            pixels(RadioCircle, 12, at);
            if (on) pixels(RadioDot, 4, at + QPoint(4, 4));
            painter->restore();
            return;
        }
        // On a scaled desktop the same rings, each a line wide, traced at the screen's own
        // pixels around the middle of a circle a whole number of them wide: as crisp, round
        // rather than blocky, and the same on every side.
        const DevicePainting d(painter);
        const int t = d.line();
        const int size = int(std::lround(12 * ratio));
        const QPoint origin = d.map(at);
        const qreal outer = size / 2.0, dot = 2 * ratio;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const qreal dx = x + 0.5 - outer, dy = y + 0.5 - outer;
                const qreal distance = std::hypot(dx, dy);
                const bool topLeft = dx + dy < 0;
                char c = '.';
                if (on && distance <= dot)
                    c = 'x';
                else if (distance <= outer - 2 * t)
                    c = 'w';
                else if (distance <= outer - t)
                    c = topLeft ? 'd' : 'l';
                else if (distance <= outer)
                    c = topLeft ? 's' : 'h';
                if (c != '.') painter->fillRect(QRect(origin + QPoint(x, y), QSize(1, 1)), colour(c));
            }
    }
};

}  // namespace

QColor systemColor(platform::Color color) { return classic(color & ~platform::colors::SystemFlag); }

void drawWinPanel(QPainter* painter, const QRect& rect, const QPalette& pal, bool sunken, const QBrush* fill) {
    const DevicePainting d(painter);
    winPanel(d, d.map(rect), pal, sunken, fill);
}

void drawLineFrame(QPainter* painter, const QRect& rect, const QColor& colour) {
    const DevicePainting d(painter);
    frame(d, d.map(rect), colour);
}

QPalette classicPalette() {
    namespace c = platform::colors;
    QPalette pal;
    auto all = [&pal](QPalette::ColorRole role, platform::Color color) { pal.setColor(role, systemColor(color)); };
    all(QPalette::Window, c::ButtonFace);
    all(QPalette::WindowText, c::WindowText);
    all(QPalette::Base, c::WindowBackground);
    all(QPalette::AlternateBase, c::ButtonFace);
    all(QPalette::Text, c::WindowText);
    all(QPalette::Button, c::ButtonFace);
    all(QPalette::ButtonText, c::ButtonText);
    all(QPalette::BrightText, c::ButtonHighlight);
    all(QPalette::Light, c::ButtonHighlight);
    all(QPalette::Midlight, c::Light);
    all(QPalette::Dark, c::ButtonShadow);
    all(QPalette::Mid, c::ButtonShadow);
    all(QPalette::Shadow, c::DarkShadow);
    all(QPalette::Highlight, c::Highlight);
    all(QPalette::HighlightedText, c::HighlightText);
    all(QPalette::ToolTipBase, c::InfoBackground);
    all(QPalette::ToolTipText, c::InfoText);
    all(QPalette::PlaceholderText, c::GrayText);
    pal.setColor(QPalette::Link, QColor(0, 0, 255));
    pal.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    // Disabled controls write in grey text; the classic style embosses it with the
    // button highlight.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, systemColor(c::GrayText));
    pal.setColor(QPalette::Disabled, QPalette::Base, systemColor(c::ButtonFace));
    return pal;
}

QFont dialogFont(qreal devicePixelRatio) {
    return toFont(platform::Font{"MS Sans Serif", 8.25, false}, devicePixelRatio);
}

QString dialogFontDir() { return QStringLiteral("/usr/share/wine/fonts"); }

bool haveDialogFont() { return fontLoaded; }

void applyClassicLook() {
    static bool done = false;
    if (done || !QApplication::instance()) return;
    done = true;
    // All three or none: the bitmap font, and Tahoma for the sizes and the bold it lacks.
    fontLoaded = true;
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"})
        fontLoaded = fontLoaded && QFontDatabase::addApplicationFont(dialogFontDir() + "/" + file) >= 0;
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(new ClassicStyle(style));
    const QPalette pal = classicPalette();
    QApplication::setPalette(pal);
    QToolTip::setPalette(pal);
    // Message boxes, tooltips and anything else without a font of its own, as on the
    // first screen; a message box takes that of its own screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QFont dialog = dialogFont(screen ? screen->devicePixelRatio() : 1.0);
    QApplication::setFont(dialog);
    QToolTip::setFont(dialog);
}

}  // namespace platform::qt
