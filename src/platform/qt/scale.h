#pragma once
// How the designs' pixels land on a screen's pixels. Windows are laid out in design
// pixels (15 twips each) and Qt multiplies them by the device pixel ratio of the screen a
// window is on; the fine details (bevels, frames, focus dots, rings, ticks) are drawn in
// whole device pixels, so that every one of them comes out as wide as its like.
#include <QRect>
#include <QTransform>

class QPaintDevice;
class QPainter;

namespace platform::qt {

// The device pixel ratio of what is drawn on: a window, a widget, a picture of one.
qreal ratioOf(const QPaintDevice* device);

// Whether one design pixel is one device pixel: only then do the bitmap strikes of the
// dialog font and its unsmoothed small sizes draw as designed.
bool atDesignPixels(qreal ratio);

// Whether a design pixel is a whole number of device pixels (100 %, 200 %): a picture
// drawn there stays sharp without smoothing, every pixel of it as wide as the next.
bool wholeDevicePixels(qreal ratio);

// The device pixels of a line the designs draw some design pixels wide: whole device
// pixels, never fewer than the design's, as many as the scale holds whole (one at 125 and
// 150 %, two at 200 %). Rounding down keeps a frame's contents their room.
int devicePixels(int designPixels, qreal ratio);

// A painter that draws in the device's own pixels while it lives: the coordinates given
// to it are device pixels, and a rectangle of the widget's coordinates is found with
// map(), its edges on the nearest device pixels.
class DevicePainting {
public:
    explicit DevicePainting(QPainter* painter);
    ~DevicePainting();
    DevicePainting(const DevicePainting&) = delete;
    DevicePainting& operator=(const DevicePainting&) = delete;

    QRect map(const QRect& logical) const;
    QPoint map(const QPoint& logical) const;
    // The width of a line of one design pixel.
    int line() const { return line_; }
    QPainter* painter() const { return painter_; }

private:
    QPainter* painter_;
    QTransform toDevice_;
    int line_;
};

}  // namespace platform::qt
