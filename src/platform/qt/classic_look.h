#pragma once
// The desktop the windows were designed on: its system colours, its bevelled controls
// and its dialog font, the same on every Linux desktop and theme. The designs put yellow
// scores on the silver button face and size every caption for MS Sans Serif; a modern
// theme's near-white face and wider fonts make them unreadable or cut.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;

#include "platform/controls.h"

namespace platform::qt {

// The classic scheme's colour for a system colour of the platform (white for an unknown
// one, as the platform's window colour).
QColor systemColor(platform::Color color);

// The classic panel (a sunken box's frame), filled inside when a brush is given, and a
// frame of one line: each line as many device pixels wide as the scale holds whole.
void drawWinPanel(QPainter* painter, const QRect& rect, const QPalette& pal, bool sunken, const QBrush* fill);
void drawLineFrame(QPainter* painter, const QRect& rect, const QColor& colour);

// Qt's palette roles filled from the classic scheme.
QPalette classicPalette();

// Makes the running QApplication look classic: the style, the palette (tooltips
// included) and the dialog font. Loads the dialog fonts once, when they are installed.
// Safe to call again.
void applyClassicLook();

// The dialog font (message boxes, tooltips) for a screen of the given device pixel ratio.
QFont dialogFont(qreal devicePixelRatio);

// Whether the designed MS Sans Serif bitmap font and Tahoma were found and loaded.
bool haveDialogFont();

// Where the dialog fonts are looked for: the package that brings them (fonts-wine)
// installs them out of fontconfig's path.
QString dialogFontDir();

}  // namespace platform::qt
