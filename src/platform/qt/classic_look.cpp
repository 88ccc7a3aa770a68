#include "platform/qt/classic_look.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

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
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
    const QPalette pal = classicPalette();
    QApplication::setPalette(pal);
    QToolTip::setPalette(pal);
    // Message boxes, tooltips and anything else without a font of its own.
    const QFont dialog = toFont(plat::Font{"MS Sans Serif", 8.25, false});
    QApplication::setFont(dialog);
    QToolTip::setFont(dialog);
}

}  // namespace platqt
