#include "platform/qt/convert.h"

#include "platform/qt/classic_look.h"
#include "platform/qt/scale.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPixmap>
#include <array>
#include <cctype>
#include <cmath>

namespace platform::qt {

int px(int twips) { return int(std::lround(twips / 15.0)); }

QImage toImage(const platform::Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) line[x] = picture.at(x, y);
    }
    return image;
}

QImage maskedImage(const platform::Picture& picture, platform::Pixel maskColor, int width, int height) {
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

QColor toColor(platform::Color color) {
    if (!(color & platform::colors::SystemFlag)) return QColor::fromRgb(color & 0xFFFFFFu);
    return systemColor(color);
}

int pixelSize(double points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

QFont family(const char* name, int pixels, QFont::StyleHint hint) {
    QFont f(QString::fromLatin1(name));
    f.setStyleHint(hint);
    f.setPixelSize(std::max(1, pixels));
    return f;
}

// The designed dialog font comes as a bitmap font with one strike, 8 points regular
// (11 pixels to the em, 13 to the line); the designs' 7.8 and 8.25 points are that one.
bool bitmapStrike(const platform::Font& font, int pixels) {
    return !font.bold && !font.italic && pixels >= 10 && pixels <= 11;
}

constexpr int LargestTahoma = 13;

// A font the designs name, and what stands in for it here.
QFont substitute(const platform::Font& font, qreal devicePixelRatio) {
    const std::string n = lower(font.name);
    const int pixels = pixelSize(font.size);
    if (n.find("courier") != std::string::npos || n.find("mono") != std::string::npos ||
        n.find("fixedsys") != std::string::npos)
        return family("Liberation Mono", pixels, QFont::Monospace);
    if (n.find("times") != std::string::npos || n == "ms serif" || n.find("roman") != std::string::npos)
        return family("Liberation Serif", pixels, QFont::Serif);
    if (n == "arial" || n == "helvetica") return family("Liberation Sans", pixels, QFont::SansSerif);
    // MS Sans Serif and the other dialog fonts, one design pixel to a screen pixel: the
    // bitmap font itself where it has the size; at the other small sizes Tahoma, drawn as
    // its successor to the same metrics, with a bold of its own (this Tahoma draws its
    // glyphs well up to 13 pixels only). Tahoma has no italic face: the classic style
    // slants its upright glyphs row by row, as the classic desktop slanted its bitmap
    // fonts. No smoothing: the classic desktop had none.
    // Asked once: each question goes through fontconfig's substitution rules, and a window
    // asks for every control.
    static const bool liberation = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"));
    // On a scaled desktop the bitmap strikes would stay small, letter-spaced and, slanted,
    // lose their bold.
    if (haveDialogFont() && atDesignPixels(devicePixelRatio) && pixels <= LargestTahoma) {
        QFont f = bitmapStrike(font, pixels) ? family("MS Sans Serif", 11, QFont::SansSerif)
                                             : family("Tahoma", pixels, QFont::SansSerif);
        f.setStyleStrategy(QFont::NoAntialias);
        // Full hinting keeps the small bold's letters apart ("Tårn", not "Tåm").
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    }
    // The large sizes, and every size on a scaled desktop: Arial's metrics come closest,
    // and Liberation Sans has all four faces in outlines that scale cleanly.
    if (liberation) return family("Liberation Sans", pixels, QFont::SansSerif);
    // DejaVu runs wider than the designed font: a smaller size keeps captions inside.
    return family("DejaVu Sans", int(std::lround(pixels * 0.87)), QFont::SansSerif);
}

}  // namespace

QFont toFont(const platform::Font& font, qreal devicePixelRatio) {
    QFont f = substitute(font, devicePixelRatio);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

std::optional<QCursor> toCursor(platform::MousePointer pointer, const platform::PictureRef& icon) {
    switch (pointer) {
    case platform::MousePointer::Default: return std::nullopt;
    case platform::MousePointer::Arrow: return QCursor(Qt::ArrowCursor);
    case platform::MousePointer::Cross: return QCursor(Qt::CrossCursor);
    case platform::MousePointer::ArrowQuestion: return QCursor(Qt::WhatsThisCursor);
    case platform::MousePointer::Custom:
        if (!icon || icon->width <= 0 || icon->height <= 0) return std::nullopt;
        // An icon used as a cursor has its hot spot in its middle.
        return QCursor(QPixmap::fromImage(toImage(*icon)), icon->width / 2, icon->height / 2);
    }
    return std::nullopt;
}

}  // namespace platform::qt
