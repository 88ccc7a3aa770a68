#include "platform/qt/qt_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/qt/classic_look.h"
#include "platform/qt/convert.h"
#include "platform/qt/widgets.h"
#include "platform/timings.h"

namespace platform::qt {

using platform::ControlKind;

namespace {

bool isLightweight(ControlKind k) { return k == ControlKind::Label || k == ControlKind::Image; }

Qt::Alignment toAlignment(platform::Alignment a) {
    switch (a) {
    case platform::Alignment::Left: return Qt::AlignLeft;
    case platform::Alignment::Right: return Qt::AlignRight;
    case platform::Alignment::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// The palette roles a control's back and fore colours paint.
std::pair<QPalette::ColorRole, QPalette::ColorRole> rolesOf(ControlKind k) {
    switch (k) {
    case ControlKind::TextBox: return {QPalette::Base, QPalette::Text};
    case ControlKind::CommandButton: return {QPalette::Button, QPalette::ButtonText};
    default: return {QPalette::Window, QPalette::WindowText};
    }
}

Qt::WindowFlags flagsOf(const platform::Form& form) {
    Qt::WindowFlags f;
    switch (form.borderStyle()) {
    case platform::BorderStyle::None: f = Qt::Window | Qt::FramelessWindowHint; break;
    case platform::BorderStyle::Sizable: f = Qt::Window; break;
    case platform::BorderStyle::FixedDialog:
        f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case platform::BorderStyle::ToolWindow:
        f = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    }
    // Window managers leave tool windows out of the taskbar.
    if (!form.showInTaskbar()) f = (f & ~Qt::WindowType_Mask) | Qt::Tool;
    return f;
}

}  // namespace

template <class Call>
bool QtView::send(Call&& call) {
    QPointer<QtView> self(this);
    // The call may delete this view: the count is held through a copy of our own.
    struct Depth {
        std::shared_ptr<Shared> shared;
        explicit Depth(std::shared_ptr<Shared> s) : shared(std::move(s)) { ++shared->inputDepth; }
        ~Depth() { --shared->inputDepth; }
    } depth(shared_);
    call();
    return !self.isNull();
}

QtView::QtView(platform::Form& form, std::shared_ptr<Shared> shared)
    : form_(form), app_(form.app()), shared_(std::move(shared)), window_(new QWidget) {
    window_->setObjectName(qs(form.name()));
    window_->setAutoFillBackground(true);
    window_->installEventFilter(this);
    items_.reserve(form.controls().size());
    for (platform::Control* c : form.controls()) create(*c);
    // The window's size first: a toolbar takes its width from it.
    applyWindow();
    for (Item& item : items_) apply(item);
    stack();
    orderTabs();
}

QtView::~QtView() {
    dying_ = true;
    // The form may be gone already (the program takes its windows down first): touch
    // nothing of it here.
    for (Item& item : items_)
        if (item.timer) item.timer->stop();
    if (!window_) return;
    window_->hide();
    if (shared_->inputDepth > 0)
        window_->deleteLater();
    else
        delete window_.data();
}

QWidget* QtView::widget(const platform::Control& control) const {
    auto it = indexOf_.find(&control);
    return it == indexOf_.end() ? nullptr : items_[it->second].widget;
}

QWidget* QtView::parentWidget(const platform::Control& control) {
    if (!control.container()) return window_;
    if (!indexOf_.count(control.container())) create(*control.container());
    QWidget* w = widget(*control.container());
    return w ? w : window_.data();
}

int QtView::insetOf(const platform::Control* container) const {
    // A picture box's children are placed inside its border.
    if (!container || container->kind() != ControlKind::PictureBox) return 0;
    auto* w = static_cast<PictureWidget*>(widget(*container));
    return w ? w->inset() : 0;
}

void QtView::create(platform::Control& c) {
    if (indexOf_.count(&c)) return;
    QWidget* parent = parentWidget(c);
    Item item;
    item.control = &c;
    if (c.kind() == ControlKind::Timer) item.timer = newTimer(static_cast<platform::Timer&>(c));
    QWidget* w = newWidget(c, parent);
    if (w) {
        w->setObjectName(qs(c.name()));
        w->installEventFilter(this);
        controlOf_[w] = &c;
    }
    item.widget = w;
    indexOf_[&c] = items_.size();
    items_.push_back(std::move(item));
}

QWidget* QtView::newWidget(platform::Control& c, QWidget* parent) {
    switch (c.kind()) {
    case ControlKind::TextBox: return newTextBox(static_cast<platform::TextBox&>(c), parent);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        connect(button, &QPushButton::clicked, this, [this, &c] { send([&] { app_.click(c); }); });
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Image: return new PictureWidget(parent, false);
    case ControlKind::PictureBox: return new PictureWidget(parent, true);
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(parent);
        // The model keeps the group: Qt's own toggling is undone by the re-apply.
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, [this, &c] {
            if (send([&] { app_.click(c); })) controlChanged(c);
        });
        return option;
    }
    case ControlKind::Frame: return new QGroupBox(parent);
    case ControlKind::Toolbar: return newToolbar(static_cast<platform::Toolbar&>(c), parent);
    case ControlKind::Slider: return newSlider(static_cast<platform::Slider&>(c), parent);
    case ControlKind::Timer:
    case ControlKind::ImageList:
    case ControlKind::SoundPlayer: break;
    }
    return nullptr;
}

QWidget* QtView::newTextBox(platform::TextBox& box, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // Only the player's edits: the model's own writes come back through apply().
    connect(edit, &QLineEdit::textEdited, this, [this, &box](const QString& text) {
        if (send([&] { app_.typeText(box, text.toStdString()); })) controlChanged(box);
    });
    return edit;
}

QWidget* QtView::newToolbar(platform::Toolbar& model, QWidget* parent) {
    auto* bar = new ToolbarWidget(parent);
    connect(bar, &ToolbarWidget::buttonClicked, this, [this, &model](int index) {
        if (index <= model.buttonCount()) send([&] { app_.toolbarClick(model.button(index)); });
    });
    return bar;
}

QWidget* QtView::newSlider(platform::Slider& model, QWidget* parent) {
    auto* slider = new QSlider(parent);
    // apply() blocks the signals, so this is the player moving the thumb.
    connect(slider, &QSlider::valueChanged, this, [this, &model](int value) {
        if (send([&] { app_.scroll(model, value); })) controlChanged(model);
    });
    return slider;
}

QTimer* QtView::newTimer(platform::Timer& model) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, &model] {
        if (!shared_->refreshing) send([&] { app_.tick(model); });
    });
    return timer;
}

void QtView::stack() {
    // Labels and images lie beneath the windowed controls; within each layer a control
    // declared later lies in front.
    for (bool windowed : {false, true})
        for (Item& item : items_)
            if (item.widget && platform::isWindowed(item.control->kind()) == windowed) item.widget->raise();
}

void QtView::orderTabs() {
    std::vector<Item*> order;
    for (Item& item : items_)
        if (item.widget && item.control->isFocusable()) order.push_back(&item);
    std::stable_sort(order.begin(), order.end(),
                     [](const Item* a, const Item* b) { return a->control->tabIndex() < b->control->tabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

void QtView::controlChanged(platform::Control& control) {
    if (dying_) return;
    auto it = indexOf_.find(&control);
    if (it != indexOf_.end()) apply(items_[it->second]);
}

void QtView::apply(Item& item) {
    if (item.timer) return applyTimer(item);
    if (!item.widget) return;
    platform::Control& c = *item.control;
    QWidget* w = item.widget;
    switch (c.kind()) {
    case ControlKind::TextBox: applyTextBox(static_cast<platform::TextBox&>(c), static_cast<QLineEdit*>(w)); break;
    case ControlKind::CommandButton:
        static_cast<QPushButton*>(w)->setText(qs(static_cast<platform::CommandButton&>(c).caption()));
        break;
    case ControlKind::Label: applyLabel(static_cast<platform::Label&>(c), static_cast<QLabel*>(w)); break;
    case ControlKind::Image:
    case ControlKind::PictureBox: applyPicture(item); break;
    case ControlKind::OptionButton:
        applyOption(static_cast<platform::OptionButton&>(c), static_cast<QRadioButton*>(w));
        break;
    case ControlKind::Frame: {
        auto* frame = static_cast<QGroupBox*>(w);
        frame->setTitle(qs(static_cast<platform::Frame&>(c).caption()));
        frame->setFlat(!c.border());
        frame->setAutoFillBackground(true);
        break;
    }
    case ControlKind::Toolbar:
        // Its buttons are laid out across the width it has.
        w->setGeometry(placeOf(item));
        applyToolbar(static_cast<platform::Toolbar&>(c), w);
        break;
    case ControlKind::Slider: applySlider(static_cast<platform::Slider&>(c), static_cast<QSlider*>(w)); break;
    default: break;
    }

    applyLook(item);
    w->setGeometry(placeOf(item));
    w->setVisible(c.visible());
    applyFocus(item);
}

QRect QtView::placeOf(const Item& item) const {
    const platform::Control& c = *item.control;
    const QWidget* w = item.widget;
    const int inset = insetOf(c.container());
    QRect r(px(c.left()) + inset, px(c.top()) + inset, px(c.width()), px(c.height()));
    switch (c.kind()) {
    case ControlKind::Toolbar:
        // A toolbar without a width of its own runs across its window.
        if (r.width() <= 0) r.setWidth(w->parentWidget()->width() - r.left());
        break;
    case ControlKind::Label:
        if (static_cast<const platform::Label&>(c).autoSize()) r.setSize(w->sizeHint());
        break;
    case ControlKind::Image:
        // An image without stretching takes the size of its picture, as the platform's did.
        if (item.picture && !static_cast<const platform::Image&>(c).stretch())
            r.setSize(QSize(item.picture->width, item.picture->height) + QSize(2, 2) * (c.border() ? 1 : 0));
        break;
    case ControlKind::OptionButton:
        // Our fonts run a little wider than the design's: an option's caption is never cut.
        r.setWidth(std::max(r.width(), w->sizeHint().width()));
        break;
    default: break;
    }
    return r;
}

void QtView::applyTextBox(const platform::TextBox& box, QLineEdit* edit) {
    const QString text = qs(box.text());
    // Only a real difference: setting the same text would move the player's cursor. A
    // text the program writes shows from its beginning, as the platform's boxes did; Qt
    // puts the cursor at the end, scrolling a long text's start out of sight. Only where
    // the player is typing does the cursor stay at the end.
    if (edit->text() != text) {
        edit->setText(text);
        if (box.readOnly() || !edit->hasFocus()) edit->setCursorPosition(0);
    }
    edit->setReadOnly(box.readOnly());
    // A flat box has no frame at all; a 3-D one the sunken two-pixel border.
    edit->setFrame(box.border() && !box.flat());
    edit->setAlignment(toAlignment(box.alignment()) | Qt::AlignVCenter);
}

void QtView::applyLabel(const platform::Label& model, QLabel* label) {
    label->setText(qs(model.caption()));
    label->setAlignment(toAlignment(model.alignment()) | Qt::AlignTop);
    label->setWordWrap(!model.autoSize());
    label->setFrameStyle(!model.border() ? QFrame::NoFrame
                         : model.flat()  ? QFrame::Box | QFrame::Plain
                                         : QFrame::Panel | QFrame::Sunken);
    label->setAutoFillBackground(!model.transparent());
}

void QtView::applyPicture(Item& item) {
    const platform::Control& c = *item.control;
    auto* picture = static_cast<PictureWidget*>(item.widget);
    const bool isImage = c.kind() == ControlKind::Image;
    const platform::PictureRef& ref = isImage ? static_cast<const platform::Image&>(c).picture()
                                              : static_cast<const platform::PictureBox&>(c).picture();
    if (ref != item.picture) {
        item.picture = ref;
        picture->setPixmap(ref ? QPixmap::fromImage(toImage(*ref)) : QPixmap());
    }
    using B = PictureWidget::Border;
    const bool sunken = !isImage && !c.flat();
    picture->setBorder(!c.border() ? B::None : sunken ? B::Sunken : B::Line);
    picture->setStretch(isImage && static_cast<const platform::Image&>(c).stretch());
}

void QtView::applyOption(const platform::OptionButton& model, QRadioButton* option) {
    QSignalBlocker block(option);
    option->setText(qs(model.caption()));
    option->setChecked(model.value());
    option->setAutoFillBackground(true);
}

void QtView::applySlider(const platform::Slider& model, QSlider* slider) {
    QSignalBlocker block(slider);
    const bool vertical = model.orientation() == platform::Orientation::Vertical;
    slider->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    // The platform's vertical slider has its minimum at the top, and its arrow keys
    // move the thumb the way they point.
    slider->setInvertedAppearance(vertical);
    slider->setInvertedControls(vertical);
    slider->setTickPosition(vertical ? QSlider::TicksRight : QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setPageStep(5);
    slider->setRange(model.min(), model.max());
    slider->setValue(model.value());
}

void QtView::applyLook(Item& item) {
    platform::Control& c = *item.control;
    QWidget* w = item.widget;
    // Labels and images stay enabled for Qt, so that their clicks still reach the model,
    // which ignores those of a disabled control; a disabled label only looks grey.
    w->setEnabled(isLightweight(c.kind()) || c.enabled());
    // An empty tooltip shows nothing.
    w->setToolTip(qs(c.toolTipText()));
    const qreal ratio = window_->devicePixelRatioF();
    w->setFont(toFont(c.font(), ratio));

    const auto [backRole, foreRole] = rolesOf(c.kind());
    QPalette pal = QApplication::palette();
    pal.setColor(backRole, toColor(c.backColor()));
    // Disabled controls keep the style's grey text, a disabled label included.
    QColor fore = toColor(c.foreColor());
    if (c.kind() == ControlKind::Label && !c.enabled()) fore = pal.color(QPalette::Disabled, foreRole);
    pal.setColor(QPalette::Active, foreRole, fore);
    pal.setColor(QPalette::Inactive, foreRole, fore);
    // A disabled text box only shows what the program writes into it (the high-score
    // lists): it keeps its colours, readable.
    if (c.kind() == ControlKind::TextBox) pal.setColor(QPalette::Disabled, foreRole, fore);
    if (c.kind() == ControlKind::OptionButton || c.kind() == ControlKind::Frame) {
        pal.setColor(QPalette::Active, QPalette::ButtonText, fore);
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, fore);
    }
    w->setPalette(pal);

    if (auto cursor = toCursor(c.mousePointer(), c.mouseIcon()))
        w->setCursor(*cursor);
    else
        w->unsetCursor();

    if (c.isFocusable())
        w->setFocusPolicy(c.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    else if (c.kind() != ControlKind::Frame)
        w->setFocusPolicy(Qt::NoFocus);
}

void QtView::applyFocus(Item& item) {
    QWidget* w = item.widget;
    if (form_.activeControl() != item.control || !window_->isVisible()) return;
    if (w->isVisible() && w->isEnabled() && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

void QtView::applyTimer(Item& item) {
    const platform::Control& c = *item.control;
    const int interval = static_cast<const platform::Timer&>(c).interval();
    const bool run = c.enabled() && interval > 0;
    if (run == item.timerRunning && interval == item.timerInterval) return;
    // Enabling a timer again, or giving it a new interval, starts its wait afresh.
    item.timerRunning = run;
    item.timerInterval = interval;
    item.timer->stop();
    if (run) item.timer->start(interval);
}

void QtView::applyToolbar(platform::Toolbar& bar, QWidget* widget) {
    std::vector<ToolbarWidget::Entry> entries;
    const platform::ImageList* list = bar.imageList;
    const QSize iconSize = list ? QSize(list->imageWidth, list->imageHeight) : QSize(16, 16);
    for (int i = 1; i <= bar.buttonCount(); ++i) {
        const platform::ToolbarButton& b = bar.button(i);
        ToolbarWidget::Entry e;
        e.separator = b.style() == platform::ToolbarButtonStyle::Separator;
        e.toolTip = qs(b.toolTipText());
        e.pressed = b.value() == 1;
        if (list && b.image() >= 1 && b.image() <= list->count() && list->image(b.image()))
            e.icon = QIcon(QPixmap::fromImage(
                maskedImage(*list->image(b.image()), list->maskColor, iconSize.width(), iconSize.height())));
        entries.push_back(std::move(e));
    }
    static_cast<ToolbarWidget*>(widget)->setEntries(entries, QSize(px(bar.buttonWidth), px(bar.buttonHeight)),
                                                    iconSize);
}

void QtView::formChanged() {
    if (!dying_) applyWindow();
}

void QtView::applyWindow() {
    window_->setWindowTitle(qs(form_.caption()));
    if (form_.icon() != icon_) {
        icon_ = form_.icon();
        window_->setWindowIcon(icon_ ? QIcon(QPixmap::fromImage(toImage(*icon_))) : QIcon());
    }
    window_->setFont(toFont(form_.font(), window_->devicePixelRatioF()));
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, toColor(form_.backColor()));
    window_->setPalette(pal);

    const Qt::WindowFlags flags = flagsOf(form_);
    if (flags != flags_) {
        const bool shown = window_->isVisible();
        window_->setWindowFlags(flags);  // hides the window
        flags_ = flags;
        if (shown) window_->show();
    }
    // Size and place only what the program changed, so a player's resizing and moving
    // of a sizable window stands.
    const QSize size(px(form_.clientWidth()), px(form_.clientHeight()));
    const bool fixed = form_.borderStyle() != platform::BorderStyle::Sizable;
    if (size != size_ || fixed != fixedSize_) {
        size_ = size;
        fixedSize_ = fixed;
        if (fixed) {
            window_->setFixedSize(size);
        } else {
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window_->resize(size);
        }
        for (Item& item : items_)
            if (item.control->kind() == ControlKind::Toolbar) apply(item);
    }
    if (form_.startUpPosition() == platform::StartUpPosition::Manual) {
        const QPoint at(px(form_.left()), px(form_.top()));
        if (at != position_) {
            position_ = at;
            placed_ = true;
            // The client area goes there; the frame sits around it.
            window_->setGeometry(QRect(at, window_->size()));
        }
    }

    if (form_.visible() && !window_->isVisible())
        showWindow();
    else if (!form_.visible() && window_->isVisible())
        window_->hide();
}

void QtView::showWindow() {
    if (!placed_) {
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect r(QPoint(), window_->size());
            r.moveCenter(screen->availableGeometry().center());
            window_->setGeometry(r);
        }
    }
    window_->show();
    window_->activateWindow();
    for (Item& item : items_)
        if (item.widget) applyFocus(item);
}

void QtView::refresh() {
    if (dying_ || !window_ || !window_->isVisible()) return;
    // A copy, as in send(): the count must come down even if the events processed here
    // end this view (a window manager's close is no user input and still gets through),
    // and nothing of this view may be touched once it is gone.
    const std::shared_ptr<Shared> shared = shared_;
    const QPointer<QtView> self(this);
    ++shared->refreshing;
    // A window shown a moment ago can only be drawn once the window system has mapped it.
    QElapsedTimer waited;
    waited.start();
    while (self && window_->windowHandle() && !window_->windowHandle()->isExposed() &&
           waited.elapsed() < platform::timing::MapWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (self && !dying_) {
        window_->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    --shared->refreshing;
}

bool QtView::eventFilter(QObject* watched, QEvent* event) {
    if (dying_) return false;
    const QEvent::Type type = event->type();
    const bool isMouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (watched == window_) {
        // On a screen of another scale the fonts are that screen's, and every detail is
        // drawn again at its pixels.
        if (type == QEvent::ScreenChangeInternal) {
            applyWindow();
            for (Item& item : items_)
                if (item.widget) applyLook(item);
            window_->update();
            return false;
        }
        if (type == QEvent::Close) {
            // The close box asks the program; it hides or unloads the form, or keeps it.
            event->ignore();
            send([&] { app_.closeBox(form_); });
            return true;
        }
        if (isMouse) return mouse(nullptr, window_, event);
        if (type == QEvent::KeyPress) return key(nullptr, static_cast<QKeyEvent*>(event));
        return false;
    }
    auto it = controlOf_.find(watched);
    if (it == controlOf_.end()) return false;
    platform::Control& c = *it->second;
    auto* w = static_cast<QWidget*>(watched);
    switch (c.kind()) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::Frame:
        if (isMouse) return mouse(&c, w, event);
        break;
    case ControlKind::TextBox:
        // A box the player cannot edit shows no selection when the focus arrives: there
        // is nothing to type over.
        if (type == QEvent::FocusIn) {
            auto* edit = static_cast<QLineEdit*>(w);
            if (edit->isReadOnly()) QTimer::singleShot(0, edit, [edit] { edit->deselect(); });
        }
        // The box's own editing goes on as well.
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            w->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return !send([&] { app_.click(c); });
        break;
    default: break;
    }
    if (type == QEvent::KeyPress && c.isFocusable()) return key(&c, static_cast<QKeyEvent*>(event));
    if (type == QEvent::FocusIn && c.isFocusable() && !c.hasFocus()) {
        // The player moved the focus (Tab, a click): the form remembers it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
            reason == Qt::ShortcutFocusReason)
            c.setFocus();
    }
    return false;
}

bool QtView::mouse(platform::Control* control, QWidget* widget, QEvent* event) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() != Qt::LeftButton) return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress: pressed_ = widget; return true;
    // The platform reports the second click of a double click as a double click only.
    case QEvent::MouseButtonDblClick: pressed_ = nullptr; return true;
    default: break;
    }
    const bool clicked = pressed_ == widget && widget->rect().contains(me->position().toPoint());
    pressed_ = nullptr;
    if (clicked) send([&] { control ? app_.click(*control) : app_.clickForm(form_); });
    return true;
}

bool QtView::key(platform::Control* control, QKeyEvent* event) {
    const QString text = event->text();
    const int k = event->key();
    if (text.isEmpty() || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Delete ||
        (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int code = (k == Qt::Key_Return || k == Qt::Key_Enter) ? 13 : int(text.at(0).unicode());
    if (!control) {
        // Keys come to the window itself only when none of its controls has the focus;
        // those that arrive from a focused control were handled there.
        QWidget* focus = window_->focusWidget();
        if (focus && focus != window_ && controlOf_.count(focus)) return false;
        send([&] { app_.keyPress(form_, code); });
        return true;
    }
    // Enter on a focused button presses it, as everywhere on the platform.
    if (code == 13 && control->kind() == ControlKind::CommandButton) {
        send([&] { app_.click(*control); });
        return true;
    }
    if (!send([&] { app_.keyPress(*control, code); })) return true;
    // Enter is the key handler's alone; other characters go on into the text box.
    return code == 13 && control->kind() == ControlKind::TextBox;
}

void install(platform::Application& app) {
    applyClassicLook();
    app.viewFactory = [shared = std::make_shared<QtView::Shared>()](platform::Form& form) {
        return std::make_unique<QtView>(form, shared);
    };
    // The program, not the last window closed, decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    app.onEnded = [] {
        // Every end comes from the player's input, inside the event loop. exit() rather
        // than quit(): quit() first asks every window to close, and our windows hand
        // their close box to the program, which has ended and answers nothing.
        QCoreApplication::exit(0);
    };
}

}  // namespace platform::qt
