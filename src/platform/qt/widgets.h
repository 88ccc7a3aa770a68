#pragma once
// The two kinds of control that Qt has no widget for as such: a picture (images and
// picture boxes) and the toolbar of the common controls.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

class QToolButton;

namespace platform::qt {

// Draws its picture at the top left, unscaled, exactly the same whether it is enabled
// or not: the game disables its dice without greying them.
class PictureWidget : public QWidget {
public:
    enum class Border { None, Line, Sunken };
    // A filled widget paints its background colour (a picture box); an unfilled one lets
    // its container show through transparent pixels (an image).
    PictureWidget(QWidget* parent, bool filled);
    void setPixmap(const QPixmap& pixmap);
    void setBorder(Border border);
    void setStretch(bool stretch);
    // Where the contents (picture, child controls) begin, inside the border.
    int inset() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
    Border border_ = Border::None;
    bool stretch_ = false;
    bool filled_;
};

// A row of flat tool buttons. Their pressed look is set from outside only: a click
// reports the button and leaves its look alone.
class ToolbarWidget : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        bool separator = false;
        QIcon icon;
        QString toolTip;
        bool pressed = false;
    };
    explicit ToolbarWidget(QWidget* parent);
    void setEntries(const std::vector<Entry>& entries, QSize buttonSize, QSize iconSize);
    // The tool button of a 1-based entry; null for a separator.
    QToolButton* button(int index) const;

signals:
    void buttonClicked(int index);

private:
    void rebuild(const std::vector<Entry>& entries);
    std::vector<QToolButton*> buttons_;
    std::vector<bool> pressed_;
};

}  // namespace platform::qt
