#include "platform/qt/scale.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace platform::qt {

qreal ratioOf(const QPaintDevice* device) { return device ? device->devicePixelRatioF() : 1.0; }

bool atDesignPixels(qreal ratio) { return std::abs(ratio - 1.0) < 0.01; }

bool wholeDevicePixels(qreal ratio) { return std::abs(ratio - std::round(ratio)) < 0.01; }

int devicePixels(int designPixels, qreal ratio) {
    return std::max(designPixels, int(std::floor(designPixels * ratio + 0.01)));
}

DevicePainting::DevicePainting(QPainter* painter)
    : painter_(painter), toDevice_(painter->deviceTransform()), line_(devicePixels(1, ratioOf(painter->device()))) {
    painter_->save();
    // The world transform that undoes what lies between it and the device (the widget's
    // place in its window, the scale): what is left maps a device pixel to itself.
    painter_->setWorldTransform(toDevice_.inverted() * painter_->worldTransform());
    painter_->setRenderHint(QPainter::Antialiasing, false);
}

DevicePainting::~DevicePainting() { painter_->restore(); }

QRect DevicePainting::map(const QRect& logical) const {
    const QRectF r = toDevice_.mapRect(QRectF(logical));
    return QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                 QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
}

QPoint DevicePainting::map(const QPoint& logical) const {
    const QPointF p = toDevice_.map(QPointF(logical));
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

}  // namespace platform::qt
