#include "platform/qt/widgets.h"

#include <QPainter>
#include <QToolButton>

#include "platform/qt/classic_look.h"
#include "platform/qt/scale.h"

namespace platform::qt {

PictureWidget::PictureWidget(QWidget* parent, bool filled) : QWidget(parent), filled_(filled) {}

void PictureWidget::setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
}

void PictureWidget::setBorder(Border border) {
    if (border == border_) return;
    border_ = border;
    update();
}

void PictureWidget::setStretch(bool stretch) {
    if (stretch == stretch_) return;
    stretch_ = stretch;
    update();
}

int PictureWidget::inset() const {
    switch (border_) {
    case Border::None: return 0;
    case Border::Line: return 1;
    case Border::Sunken: return 2;
    }
    return 0;
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The active colours whatever the state: a disabled picture looks like an enabled one.
    const QPalette& pal = palette();
    if (filled_) p.fillRect(rect(), pal.color(QPalette::Active, QPalette::Window));
    if (!pixmap_.isNull()) {
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rect().adjusted(inset(), inset(), -inset(), -inset()), pixmap_);
        } else {
            // One picture pixel to a whole number of screen pixels stays sharp; between
            // them (a desktop at 125 or 150 %) it is smoothed, so no pip comes out
            // wider than another.
            p.setRenderHint(QPainter::SmoothPixmapTransform, !wholeDevicePixels(ratioOf(this)));
            p.drawPixmap(inset(), inset(), pixmap_);
        }
    }
    if (border_ == Border::Line) {
        drawLineFrame(&p, rect(), Qt::black);
    } else if (border_ == Border::Sunken) {
        QPalette active = pal;
        active.setCurrentColorGroup(QPalette::Active);
        drawWinPanel(&p, rect(), active, true, nullptr);
    }
}

ToolbarWidget::ToolbarWidget(QWidget* parent) : QWidget(parent) {}

QToolButton* ToolbarWidget::button(int index) const {
    if (index < 1 || index > int(buttons_.size())) return nullptr;
    return buttons_[std::size_t(index - 1)];
}

void ToolbarWidget::rebuild(const std::vector<Entry>& entries) {
    for (QToolButton* b : buttons_) delete b;
    buttons_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].separator) {
            buttons_.push_back(nullptr);
            continue;
        }
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        const int index = int(i) + 1;
        connect(b, &QToolButton::clicked, this, [this, b, index] {
            // Qt has toggled the look; only the program may change it.
            b->setChecked(pressed_[std::size_t(index - 1)]);
            emit buttonClicked(index);
        });
        b->show();
        buttons_.push_back(b);
    }
}

void ToolbarWidget::setEntries(const std::vector<Entry>& entries, QSize buttonSize, QSize iconSize) {
    bool same = entries.size() == buttons_.size();
    for (std::size_t i = 0; same && i < entries.size(); ++i) same = entries[i].separator == !buttons_[i];
    if (!same) rebuild(entries);
    pressed_.assign(entries.size(), false);

    // The buttons sit in a row from the left edge; a separator is a narrow gap.
    constexpr int SeparatorWidth = 8;
    const int top = std::max(0, (height() - buttonSize.height()) / 2);
    int x = 2;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        pressed_[i] = e.pressed;
        if (e.separator) {
            x += SeparatorWidth;
            continue;
        }
        QToolButton* b = buttons_[i];
        b->setGeometry(x, top, buttonSize.width(), buttonSize.height());
        b->setIcon(e.icon);
        b->setIconSize(iconSize);
        b->setToolTip(e.toolTip);
        b->setChecked(e.pressed);
        x += buttonSize.width();
    }
}

}  // namespace platform::qt
