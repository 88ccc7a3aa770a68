/*
 * Keeps a window's state in twips and tells an attached FormView of each change: setters store the
 * value and call changed(), while changes of the active control go through controlChanged().
 * Without a view the values are only stored. controlAt hit-tests the registered controls, taking
 * each control's absolute position and nesting depth from its container chain.
 */
#include "form.h"

#include <algorithm>

#include "application.h"

namespace platform {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::changed() {
    if (view_) view_->formChanged();
}

void Form::controlChanged(Control& c) {
    if (view_) view_->controlChanged(c);
}

void Form::setActiveControl(Control* c) {
    if (c == activeControl_) return;
    Control* old = activeControl_;
    activeControl_ = c;
    // Both the control losing activity and the one gaining it are reported, old first, so the view
    // can redraw each.
    if (old) controlChanged(*old);
    if (c) controlChanged(*c);
}

void Form::setCaption(std::string c) {
    // Among these setters only caption, client size and visibility skip an unchanged value; the
    // others notify every time.
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

void Form::setIcon(PictureRef p) {
    icon_ = std::move(p);
    changed();
}

void Form::setClientSize(int width, int height) {
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    changed();
}

int Form::nonClientHeight() const {
    // A title bar and two thin borders, as the game's dialogs were measured.
    switch (borderStyle_) {
    case BorderStyle::None: return 0;
    case BorderStyle::ToolWindow: return 330;
    default: return 405;
    }
}

void Form::setPosition(int left, int top) {
    left_ = left;
    top_ = top;
    changed();
}

void Form::setBorderStyle(BorderStyle b) {
    borderStyle_ = b;
    changed();
}

void Form::setStartUpPosition(StartUpPosition p) {
    startUpPosition_ = p;
    changed();
}

void Form::setShowInTaskbar(bool s) {
    showInTaskbar_ = s;
    changed();
}

void Form::setFont(Font f) {
    font_ = std::move(f);
    changed();
}

void Form::setBackColor(Color c) {
    backColor_ = c;
    changed();
}

void Form::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void Form::refresh() {
    if (view_) view_->refresh();
}

Control* Form::find(const std::string& name) const {
    // Registration order decides: with duplicate names the first registered control is returned.
    for (Control* c : controls_)
        if (c->name() == name) return c;
    return nullptr;
}

namespace {
// Absolute client position of a control, summing its containers' offsets.
void origin(const Control& c, int& x, int& y) {
    x = c.left();
    y = c.top();
    // For example, a control at left 100 inside a container at left 200 gets x 300.
    for (const Control* p = c.container(); p; p = p->container()) {
        x += p->left();
        y += p->top();
    }
}

int depth(const Control& c) {
    int d = 0;
    for (const Control* p = c.container(); p; p = p->container()) ++d;
    return d;
}
}  // namespace

Control* Form::controlAt(int x, int y) const {
    // Front to back: windowed controls before labels and images, children before their
    // containers, later declarations before earlier ones.
    Control* best = nullptr;
    auto rank = [](const Control& c) { return std::pair{isWindowed(c.kind()) ? 1 : 0, depth(c)}; };
    for (Control* c : controls_) {
        if (c->kind() == ControlKind::Timer || c->kind() == ControlKind::ImageList ||
            c->kind() == ControlKind::SoundPlayer || !c->shownOnScreen())
            continue;
        int cx, cy;
        origin(*c, cx, cy);
        // Right and bottom edges are exclusive: a control 100 wide at x 0 covers 0 to 99.
        if (x < cx || y < cy || x >= cx + c->width() || y >= cy + c->height()) continue;
        // Pairs compare windowed first, then depth, so a button (1,0) beats a label inside a frame
        // (0,1); >= lets the later of equal ranks win.
        if (!best || rank(*c) >= rank(*best)) best = c;
    }
    return best;
}

}  // namespace platform
