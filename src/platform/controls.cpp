/*
 * Implements the controls' state. Every setter compares the new value with the stored one and
 * returns early when they are equal; otherwise it stores the value and calls changed(), which
 * reports the control to its form. Reachability walks the container chain. Option buttons clear
 * their group, toolbar buttons report through their bar, sliders clamp to their range, and the
 * sound player drives the Services' sound output.
 */
#include "controls.h"

#include <algorithm>

#include "application.h"
#include "errors.h"
#include "file_names.h"
#include "form.h"

namespace platform {

bool isWindowed(ControlKind kind) { return kind != ControlKind::Label && kind != ControlKind::Image; }

Control::Control(Form& form, std::string name, ControlKind kind, Control* container)
    : form_(form), name_(std::move(name)), kind_(kind), container_(container) {
    // Labels and images are drawn without a border unless the design asks for one.
    border_ = kind != ControlKind::Label && kind != ControlKind::Image;
    // Text boxes are white fields with window text unless the design says otherwise.
    if (kind == ControlKind::TextBox) {
        backColor_ = colors::WindowBackground;
        foreColor_ = colors::WindowText;
    }
    // Each control enrols itself with its form as it is built; the form's control list is what
    // OptionButton::setValue searches.
    form_.registerControl(this);
}

void Control::changed() { form_.controlChanged(*this); }

void Control::move(int left, int top, int width, int height) {
    // Nothing is reported when the rectangle is unchanged.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed();
}

bool Control::shownOnScreen() const {
    // The chain starts at the control itself. Any hidden ancestor hides it, even if its own flag
    // is visible.
    for (const Control* c = this; c; c = c->container())
        if (!c->visible()) return false;
    return form_.visible() && form_.loaded();
}

// An enabled button inside a disabled frame fails here and is not reachable.
bool Control::reachable() const {
    if (!shownOnScreen()) return false;
    for (const Control* c = this; c; c = c->container())
        if (!c->enabled()) return false;
    return true;
}

void Control::setToolTipText(std::string t) {
    if (t == toolTip_) return;
    toolTip_ = std::move(t);
    changed();
}

void Control::setFont(Font f) {
    if (f == font_) return;
    font_ = std::move(f);
    changed();
}

void Control::setFontItalic(bool v) {
    // Working on a copy lets setFont's comparison decide whether anything is reported.
    Font f = font_;
    f.italic = v;
    setFont(f);
}
void Control::setFontUnderline(bool v) {
    Font f = font_;
    f.underline = v;
    setFont(f);
}

// Expands to the same compare, store and report setter for each plain field listed below.
#define PLAT_SETTER(Type, fn, member) \
    void Control::fn(Type v) {        \
        if (v == member) return;      \
        member = v;                   \
        changed();                    \
    }
PLAT_SETTER(Color, setForeColor, foreColor_)
PLAT_SETTER(Color, setBackColor, backColor_)
PLAT_SETTER(Alignment, setAlignment, alignment_)
PLAT_SETTER(bool, setBorder, border_)
PLAT_SETTER(bool, setFlat, flat_)
PLAT_SETTER(bool, setTransparent, transparent_)
PLAT_SETTER(MousePointer, setMousePointer, mousePointer_)
PLAT_SETTER(bool, setTabStop, tabStop_)
PLAT_SETTER(int, setTabIndex, tabIndex_)
#undef PLAT_SETTER

void Control::setMouseIcon(PictureRef p) {
    if (p == mouseIcon_) return;
    mouseIcon_ = std::move(p);
    changed();
}

// The focus belongs to the form, which holds one active control; hasFocus only compares against
// it.
void Control::setFocus() { form_.setActiveControl(this); }
bool Control::hasFocus() const { return form_.activeControl() == this; }

void TextBox::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    // The form hears of the new text before the Change handler runs.
    changed();
    if (Change) Change();
}

void TextBox::setReadOnly(bool r) {
    if (r == readOnly_) return;
    readOnly_ = r;
    changed();
}

void CommandButton::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

void CommandButton::setValue(bool pressed) {
    // Passing false does nothing; passing true with no handler does nothing either.
    if (pressed && Click) Click();
}

void Label::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

void Label::setAutoSize(bool a) {
    if (a == autoSize_) return;
    autoSize_ = a;
    changed();
}

void Image::setPicture(PictureRef p) {
    if (p == picture_) return;
    picture_ = std::move(p);
    changed();
}

void Image::setStretch(bool s) {
    if (s == stretch_) return;
    stretch_ = s;
    changed();
}

void PictureBox::setPicture(PictureRef p) {
    if (p == picture_) return;
    picture_ = std::move(p);
    changed();
}

void OptionButton::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

void OptionButton::setValue(bool v) {
    // The group is cleared even when this button is already selected. Buttons with a null
    // container share one group on the form, and each cleared button is reported on its own.
    if (v) {
        for (Control* c : form().controls()) {
            if (c != this && c->kind() == ControlKind::OptionButton && c->container() == container()) {
                auto* o = static_cast<OptionButton*>(c);
                if (o->value_) {
                    o->value_ = false;
                    o->changed();
                }
            }
        }
    }
    if (v == value_) return;
    value_ = v;
    changed();
}

void Frame::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    changed();
}

void ToolbarButton::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    // Toolbar buttons are not controls, so their changes are reported as a change to their bar.
    bar_.buttonChanged();
}

void ToolbarButton::setToolTipText(std::string t) {
    if (t == toolTip_) return;
    toolTip_ = std::move(t);
    bar_.buttonChanged();
}

ToolbarButton& Toolbar::addButton(ToolbarButtonStyle style, std::string key, int image, std::string toolTip) {
    // The index is the count plus one, so indexes start at 1: the third button added gets 3.
    buttons_.push_back(std::make_unique<ToolbarButton>(*this, int(buttons_.size()) + 1, style, std::move(key), image,
                                                       std::move(toolTip)));
    changed();
    return *buttons_.back();
}

ToolbarButton& Toolbar::button(const std::string& key) {
    for (auto& b : buttons_)
        if (b->key() == key) return *b;
    // Key lookup is an exact match; a miss raises run-time error 35601.
    throw RuntimeError(35601, "Element not found: " + key);
}

void Slider::setRange(int min, int max) {
    min_ = min;
    // A max below min is raised to min, and the value is pulled into range. For example,
    // setRange(5, 2) gives min 5, max 5, value 5. This setter always reports, even when nothing
    // changed.
    max_ = std::max(min, max);
    value_ = std::clamp(value_, min_, max_);
    changed();
}

void Slider::setValue(int v) {
    // The value is clamped before the comparison. With range 0 to 10, setValue(15) stores 10, and
    // if the value is already 10 nothing is reported.
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    changed();
}

void Slider::setOrientation(Orientation o) {
    if (o == orientation_) return;
    orientation_ = o;
    changed();
}

SoundPlayer::~SoundPlayer() {
    // The output is told only about players that were opened.
    if (open_) form().app().services().sound().close(this);
}

void SoundPlayer::setCommand(const std::string& command) {
    command_ = command;
    SoundOutput& out = form().app().services().sound();
    if (command == "Open") {
        // Reopening closes the old file first. The file name is resolved against the current
        // directory at the moment of opening.
        if (open_) out.close(this);
        out.open(this, resolveFile(form().app().services().currentDirectory(), fileName));
        open_ = true;
    } else if (command == "Close") {
        if (open_) out.close(this);
        open_ = false;
    } else if (!open_) {
        // A player that was never opened has nothing to play: silence, as with no device.
    } else if (command == "Play") {
        out.play(this);
    }
    // Every command, even an ignored or unknown one, is recorded and reported, so command() always
    // reads back the last text sent.
    changed();
}

}  // namespace platform
