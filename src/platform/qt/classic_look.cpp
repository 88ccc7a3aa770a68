#include "platform/qt/classic_look.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>
#include <cmath>

#include "platform/qt/convert.h"

namespace platqt {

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

// The Windows style of Qt with the two details it draws otherwise than the classic
// desktop: an option button's circle is crisp, never smoothed, and the button that has
// the focus wears the black frame of the default button, as in the platform's dialogs.
class ClassicStyle : public QProxyStyle {
public:
    explicit ClassicStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorRadioButton) return drawRadio(option, painter);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button && (element == CE_PushButton || element == CE_PushButtonBevel) && framed(*button, widget)) {
            QStyleOptionButton framedButton = *button;
            framedButton.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
            return QProxyStyle::drawControl(element, &framedButton, painter, widget);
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
            std::abs(painter->device()->devicePixelRatioF() - 1.0) > 0.01)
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
        const qreal ratio = painter->device()->devicePixelRatioF();
        if (std::abs(ratio - 1.0) < 0.01) {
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
        // On a scaled desktop the same rings, one design pixel wide each, traced at the
        // screen's own pixels: as crisp, and round rather than blocky.
        const int size = int(std::lround(12 * ratio));
        QImage circle(size, size, QImage::Format_ARGB32_Premultiplied);
        circle.fill(Qt::transparent);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const qreal dx = (x + 0.5) / ratio - 6, dy = (y + 0.5) / ratio - 6;
                const qreal d = std::hypot(dx, dy);
                const bool topLeft = dx + dy < 0;
                char c = '.';
                if (on && d <= 2)
                    c = 'x';
                else if (d <= 4)
                    c = 'w';
                else if (d <= 5)
                    c = topLeft ? 'd' : 'l';
                else if (d <= 6)
                    c = topLeft ? 's' : 'h';
                if (c != '.') circle.setPixelColor(x, y, colour(c));
            }
        circle.setDevicePixelRatio(ratio);
        painter->drawImage(at, circle);
    }
};

}  // namespace

QColor systemColor(plat::Color color) { return classic(color & ~plat::colors::SystemFlag); }

QPalette classicPalette() {
    namespace c = plat::colors;
    QPalette pal;
    auto all = [&pal](QPalette::ColorRole role, plat::Color color) { pal.setColor(role, systemColor(color)); };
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
    // Message boxes, tooltips and anything else without a font of its own.
    const QFont dialog = toFont(plat::Font{"MS Sans Serif", 8.25, false}, qApp->devicePixelRatio());
    QApplication::setFont(dialog);
    QToolTip::setFont(dialog);
}

}  // namespace platqt
