#pragma once
// The Qt view of the platform model: a top-level widget per form and a child widget per
// control, kept in step through the model's notifications. Widgets hold no state of the
// game; every click, key, scroll and timer tick goes back through the dispatcher.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/application.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QTimer;
class QWidget;

namespace platform::qt {

class QtView final : public QObject, public platform::FormView {
public:
    // What the views of one program's windows keep in common. A handler started from one
    // window may show a message box, whose event loop delivers another window's input and
    // ticks; or it may unload a window other than the one whose widget is delivering the
    // event. So the counts belong to the program's views together, not to any one of them.
    struct Shared {
        // Calls into the model that started from a Qt event handler. A form unloaded by
        // such a call must not delete its widgets at once: one of them may be delivering
        // that event.
        int inputDepth = 0;
        // While a form repaints in the middle of a handler, timer ticks wait: a tick would
        // run a handler inside another one, which the program never expects.
        int refreshing = 0;
    };

    QtView(platform::Form& form, std::shared_ptr<Shared> shared);
    ~QtView() override;

    void formChanged() override;
    void controlChanged(platform::Control& control) override;
    void refresh() override;

    QWidget* window() const { return window_; }
    // The widget that shows a control; null for those that show nothing.
    QWidget* widget(const platform::Control& control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        platform::Control* control = nullptr;
        QWidget* widget = nullptr;
        QTimer* timer = nullptr;
        // What was last handed to Qt, so that unchanged pictures and timers are left alone.
        platform::PictureRef picture;
        bool timerRunning = false;
        int timerInterval = 0;
    };

    void create(platform::Control& control);
    // The widget that shows a control, wired to carry the player's input to the model.
    QWidget* newWidget(platform::Control& control, QWidget* parent);
    QWidget* newTextBox(platform::TextBox& box, QWidget* parent);
    QWidget* newToolbar(platform::Toolbar& bar, QWidget* parent);
    QWidget* newSlider(platform::Slider& slider, QWidget* parent);
    QTimer* newTimer(platform::Timer& timer);
    QWidget* parentWidget(const platform::Control& control);
    int insetOf(const platform::Control* container) const;
    void stack();
    void orderTabs();
    void apply(Item& item);
    // Where the control's widget goes, in its parent widget.
    QRect placeOf(const Item& item) const;
    void applyTextBox(const platform::TextBox& box, QLineEdit* edit);
    void applyLabel(const platform::Label& label, QLabel* widget);
    void applyPicture(Item& item);
    void applyOption(const platform::OptionButton& option, QRadioButton* widget);
    void applySlider(const platform::Slider& slider, QSlider* widget);
    void applyLook(Item& item);
    void applyTimer(Item& item);
    void applyToolbar(platform::Toolbar& bar, QWidget* widget);
    void applyFocus(Item& item);
    void applyWindow();
    void showWindow();
    bool mouse(platform::Control* control, QWidget* widget, QEvent* event);
    bool key(platform::Control* control, QKeyEvent* event);
    // Runs a call into the model; false when the view is gone once it returns (the call
    // may have unloaded the form).
    template <class Call>
    bool send(Call&& call);

    platform::Form& form_;
    platform::Application& app_;
    std::shared_ptr<Shared> shared_;
    QPointer<QWidget> window_;
    std::vector<Item> items_;  // in declaration order
    std::unordered_map<const platform::Control*, std::size_t> indexOf_;
    std::unordered_map<const QObject*, platform::Control*> controlOf_;
    QObject* pressed_ = nullptr;  // where the left mouse button went down
    platform::PictureRef icon_;
    Qt::WindowFlags flags_;
    QSize size_;
    bool fixedSize_ = false;
    QPoint position_{-1, -1};
    bool placed_ = false;
    bool dying_ = false;
};

// Lets the Qt windows follow the program: a view for every form it creates, all of them
// sharing one QtView::Shared, and the end of the event loop when the program ends. Call
// with the QApplication in place.
void install(platform::Application& app);

}  // namespace platform::qt
