#include "platform/qt/convert.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPixmap>
#include <array>
#include <cctype>
#include <cmath>

namespace platqt {

int px(int twips) { return int(std::lround(twips / 15.0)); }

QImage toImage(const plat::Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) line[x] = picture.at(x, y);
    }
    return image;
}

QImage maskedImage(const plat::Picture& picture, plat::Pixel maskColor, int width, int height) {
    QImage image = toImage(picture);
    const QRgb mask = maskColor & 0xFFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == mask) line[x] = 0;
    }
    if (image.size() == QSize(width, height) || width <= 0 || height <= 0) return image;
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor toColor(plat::Color color) {
    if (!(color & plat::colors::SystemFlag)) return QColor::fromRgb(color & 0xFFFFFFu);
    QPalette::ColorRole role = QPalette::Window;
    switch (color) {
    case plat::colors::ButtonFace: role = QPalette::Button; break;
    case plat::colors::ButtonText: role = QPalette::ButtonText; break;
    case plat::colors::WindowText: role = QPalette::WindowText; break;
    case plat::colors::WindowBackground: role = QPalette::Base; break;
    default: break;
    }
    return QApplication::palette().color(QPalette::Active, role);
}

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A font the designs name, and what stands in for it here. The designs' fonts are not
// on a Linux desktop; DejaVu always is (the set-up installs it), but it runs wider, so
// its size is scaled down until the captions fit the rectangles they were designed for.
struct Substitute {
    const char* family;
    double scale;
};

Substitute substituteFor(const std::string& name) {
    const std::string n = lower(name);
    if (n.find("courier") != std::string::npos || n.find("mono") != std::string::npos ||
        n.find("fixedsys") != std::string::npos)
        return {"DejaVu Sans Mono", 0.9};
    if (n.find("times") != std::string::npos || n == "ms serif" || n.find("roman") != std::string::npos)
        return {"DejaVu Serif", 0.9};
    if (n == "arial" || n == "helvetica") {
        // A font with Arial's own metrics fits exactly where it is installed.
        for (const char* f : {"Liberation Sans", "Arimo"})
            if (QFontDatabase::hasFamily(f)) return {f, 1.0};
        return {"DejaVu Sans", 0.87};
    }
    // MS Sans Serif and the other dialog fonts.
    return {"DejaVu Sans", 0.95};
}

}  // namespace

QFont toFont(const plat::Font& font) {
    const Substitute s = substituteFor(font.name);
    QFont f(s.family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(std::max(1.0, font.size * s.scale));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

std::optional<QCursor> toCursor(plat::MousePointer pointer, const plat::PictureRef& icon) {
    switch (pointer) {
    case plat::MousePointer::Default: return std::nullopt;
    case plat::MousePointer::Arrow: return QCursor(Qt::ArrowCursor);
    case plat::MousePointer::Cross: return QCursor(Qt::CrossCursor);
    case plat::MousePointer::ArrowQuestion: return QCursor(Qt::WhatsThisCursor);
    case plat::MousePointer::Custom:
        if (!icon || icon->width <= 0 || icon->height <= 0) return std::nullopt;
        // An icon used as a cursor has its hot spot in its middle.
        return QCursor(QPixmap::fromImage(toImage(*icon)), icon->width / 2, icon->height / 2);
    }
    return std::nullopt;
}

}  // namespace platqt
