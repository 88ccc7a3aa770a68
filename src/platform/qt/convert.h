#pragma once
// Translations from the platform model's values to Qt's: pictures, colours, fonts,
// cursors and lengths.
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>
#include <optional>
#include <string>

#include "platform/controls.h"

namespace platform::qt {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// The model measures in twips; the designs assume 15 twips to a pixel (96 dots per inch).
int px(int twips);

QImage toImage(const platform::Picture& picture);
// A toolbar image: pixels of the mask colour become transparent, then the picture is
// scaled to the size the toolbar shows.
QImage maskedImage(const platform::Picture& picture, platform::Pixel maskColor, int width, int height);

// Plain colours as they are; system colours in the classic scheme.
QColor toColor(platform::Color color);

// The pixels to the em of a size in points, at the 96 dots per inch the designs assume.
int pixelSize(double points);
// The installed font that stands in for a designed one, at the designed pixel size, for
// a screen of the given device pixel ratio.
QFont toFont(const platform::Font& font, qreal devicePixelRatio = 1.0);

// The cursor of a mouse pointer setting; nullopt for the default (the widget's own).
std::optional<QCursor> toCursor(platform::MousePointer pointer, const platform::PictureRef& icon);

}  // namespace platform::qt
