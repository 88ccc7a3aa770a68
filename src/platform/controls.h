#pragma once
// The window controls the game is written against. Their rules:
//  - TextBox::setText runs the change handler inside the call, only when the text differs.
//  - CommandButton::setValue(true) (pressing it from code) runs its click inside the call.
//  - Setting any other state from code (Enabled, Visible, a toolbar button's value, a
//    tooltip, a slider value, a picture) runs no handler.
// Handlers nest. User input arrives through Application's dispatcher, never directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "picture.h"

namespace platform {

class Form;

// Plain RGB values (0xRRGGBB); system colours are tagged values that the view resolves
// to its own palette.
using Color = std::uint32_t;
namespace colors {
constexpr Color SystemFlag = 0x80000000u;
constexpr Color WindowBackground = SystemFlag | 5;
constexpr Color WindowText = SystemFlag | 8;
constexpr Color Highlight = SystemFlag | 13;
constexpr Color HighlightText = SystemFlag | 14;
constexpr Color ButtonFace = SystemFlag | 15;
constexpr Color ButtonShadow = SystemFlag | 16;
constexpr Color GrayText = SystemFlag | 17;
constexpr Color ButtonText = SystemFlag | 18;
constexpr Color ButtonHighlight = SystemFlag | 20;
constexpr Color DarkShadow = SystemFlag | 21;
constexpr Color Light = SystemFlag | 22;
constexpr Color InfoText = SystemFlag | 23;
constexpr Color InfoBackground = SystemFlag | 24;
constexpr Color Rgb(int r, int g, int b) { return (Color(r) << 16) | (Color(g) << 8) | Color(b); }
constexpr Color Black = Rgb(0, 0, 0);
constexpr Color White = Rgb(255, 255, 255);
constexpr Color Yellow = Rgb(255, 255, 0);
constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Orange = Rgb(255, 128, 0);
}  // namespace colors

struct Font {
    std::string name = "MS Sans Serif";
    double size = 7.8;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Right, Center };
enum class MousePointer { Default = 0, Arrow = 1, Cross = 2, ArrowQuestion = 14, Custom = 99 };

enum class ControlKind {
    TextBox,
    CommandButton,
    Label,
    Image,
    PictureBox,
    OptionButton,
    Frame,
    Timer,
    Toolbar,
    ImageList,
    Slider,
    SoundPlayer
};

// Windowed controls are always drawn above labels and images; within each layer, a
// control declared later lies in front of one declared earlier.
bool isWindowed(ControlKind kind);

class Control {
public:
    Control(Form& form, std::string name, ControlKind kind, Control* container = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    Control* container() const { return container_; }

    // Position and size in twips, relative to the container (or the form's client area).
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setTop(int v) { move(left_, v, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }
    void move(int left, int top, int width, int height);

    // Each control's own flag, whatever its container does.
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // Visible and enabled up the container chain and on a loaded, visible form:
    // only then can the player reach it.
    bool reachable() const;
    bool shownOnScreen() const;

    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string t);

    const Font& font() const { return font_; }
    void setFont(Font f);
    void setFontItalic(bool v);
    void setFontUnderline(bool v);

    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool border() const { return border_; }
    void setBorder(bool b);
    bool flat() const { return flat_; }
    void setFlat(bool f);
    // Transparent background (labels): the view draws nothing behind the text.
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);

    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer p);
    const PictureRef& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(PictureRef p);

    bool tabStop() const { return tabStop_; }
    void setTabStop(bool t);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int i);
    // Moves the keyboard focus to this control (its form remembers it).
    void setFocus();
    bool hasFocus() const;
    // Controls that take the keyboard focus when clicked.
    bool isFocusable() const {
        return kind_ == ControlKind::TextBox || kind_ == ControlKind::CommandButton ||
               kind_ == ControlKind::OptionButton || kind_ == ControlKind::Slider;
    }

    // The player's click on this control (through the dispatcher only).
    std::function<void()> Click;

protected:
    void changed();

private:
    Form& form_;
    std::string name_;
    ControlKind kind_;
    Control* container_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    std::string toolTip_;
    Font font_;
    Color foreColor_ = colors::ButtonText;
    Color backColor_ = colors::ButtonFace;
    Alignment alignment_ = Alignment::Left;
    bool border_ = true, flat_ = false, transparent_ = false;
    MousePointer mousePointer_ = MousePointer::Default;
    PictureRef mouseIcon_;
    bool tabStop_ = true;
    int tabIndex_ = 0;
};

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, Control* container = nullptr)
        : Control(f, std::move(name), ControlKind::TextBox, container) {}
    const std::string& text() const { return text_; }
    // Runs Change inside the call when, and only when, the text differs.
    void setText(std::string t);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r);

    std::function<void()> Change;
    // A typed character key (13 for Enter); the handler may change or zero the code.
    std::function<void(int& keyAscii)> KeyPress;

private:
    std::string text_;
    bool readOnly_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, Control* container = nullptr)
        : Control(f, std::move(name), ControlKind::CommandButton, container) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    // Pressing the button from code: runs Click inside the call.
    void setValue(bool pressed);

private:
    std::string caption_;
};

class Label : public Control {
public:
    Label(Form& f, std::string name, Control* container = nullptr)
        : Control(f, std::move(name), ControlKind::Label, container) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a);

private:
    std::string caption_;
    bool autoSize_ = false;
};

class Image : public Control {
public:
    Image(Form& f, std::string name, Control* container = nullptr)
        : Control(f, std::move(name), ControlKind::Image, container) {}
    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef p);
    // A stretched image scales its picture into its own rectangle; otherwise the image
    // takes the picture's natural size.
    bool stretch() const { return stretch_; }
    void setStretch(bool s);

private:
    PictureRef picture_;
    bool stretch_ = false;
};

// A container with an optional picture of its own.
class PictureBox : public Control {
public:
    PictureBox(Form& f, std::string name, Control* container = nullptr)
        : Control(f, std::move(name), ControlKind::PictureBox, container) {}
    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef p);

private:
    PictureRef picture_;
};

// Option buttons in one container form a group: selecting one clears the others.
class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, Control* container = nullptr)
        : Control(f, std::move(name), ControlKind::OptionButton, container) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool value() const { return value_; }
    // From code: selects (clearing the group) or clears; runs no handler.
    void setValue(bool v);

private:
    std::string caption_;
    bool value_ = false;
};

class Frame : public Control {
public:
    Frame(Form& f, std::string name, Control* container = nullptr)
        : Control(f, std::move(name), ControlKind::Frame, container) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);

private:
    std::string caption_;
};

// Ticks come from outside (the view's real timer, or a test) through the dispatcher.
class Timer : public Control {
public:
    Timer(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Timer) { setVisible(false); }
    int interval() const { return interval_; }
    void setInterval(int ms);

    std::function<void()> Tick;

private:
    int interval_ = 0;
};

class ImageList : public Control {
public:
    ImageList(Form& f, std::string name) : Control(f, std::move(name), ControlKind::ImageList) { setVisible(false); }
    // Images are numbered from 1.
    void add(PictureRef p) { images_.push_back(std::move(p)); }
    const PictureRef& image(int index) const { return images_.at(std::size_t(index - 1)); }
    int count() const { return int(images_.size()); }
    // Size at which the toolbar shows the images, in pixels.
    int imageWidth = 16, imageHeight = 16;
    // Pixels of this colour count as transparent.
    Pixel maskColor = rgb(192, 192, 192);

private:
    std::vector<PictureRef> images_;
};

class Toolbar;

enum class ToolbarButtonStyle { Default, Separator };

class ToolbarButton {
public:
    ToolbarButton(Toolbar& bar, int index, ToolbarButtonStyle style, std::string key, int image, std::string toolTip)
        : bar_(bar), index_(index), style_(style), key_(std::move(key)), image_(image), toolTip_(std::move(toolTip)) {}
    int index() const { return index_; }
    Toolbar& bar() const { return bar_; }
    ToolbarButtonStyle style() const { return style_; }
    const std::string& key() const { return key_; }
    int image() const { return image_; }
    // 1 pressed, 0 not; set only by the program, never by a click.
    int value() const { return value_; }
    void setValue(int v);
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string t);

private:
    Toolbar& bar_;
    int index_;
    ToolbarButtonStyle style_;
    std::string key_;
    int image_;
    std::string toolTip_;
    int value_ = 0;
};

class Toolbar : public Control {
public:
    Toolbar(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Toolbar) {}
    // Buttons are numbered from 1.
    ToolbarButton& addButton(ToolbarButtonStyle style, std::string key = {}, int image = 0, std::string toolTip = {});
    ToolbarButton& button(int index) { return *buttons_.at(std::size_t(index - 1)); }
    // The button with this key (exact comparison); throws RuntimeError when none.
    ToolbarButton& button(const std::string& key);
    int buttonCount() const { return int(buttons_.size()); }
    ImageList* imageList = nullptr;
    // Button size in twips.
    int buttonWidth = 360, buttonHeight = 330;

    std::function<void(ToolbarButton&)> ButtonClick;

private:
    friend class ToolbarButton;
    void buttonChanged() { changed(); }
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

enum class Orientation { Horizontal, Vertical };

class Slider : public Control {
public:
    Slider(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Slider) {}
    int min() const { return min_; }
    int max() const { return max_; }
    void setRange(int min, int max);
    int value() const { return value_; }
    // From code: runs no handler. Clamped to the range.
    void setValue(int v);
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o);

    // The player moved the slider (its value is already the new one).
    std::function<void()> Scroll;

private:
    int min_ = 0, max_ = 10, value_ = 0;
    Orientation orientation_ = Orientation::Horizontal;
};

// A multimedia player of wave files, driven by command texts: "Open", "Play", "Prev",
// "Close". Its Command reads back the last command sent. Sound goes to the Services'
// SoundOutput; a missing file or device is silent, never an error. "Prev" puts nothing
// back: the game sends it after every "Play" so that the next play starts at the
// beginning, and every play of the output does.
class SoundPlayer : public Control {
public:
    SoundPlayer(Form& f, std::string name) : Control(f, std::move(name), ControlKind::SoundPlayer) {
        setVisible(false);
    }
    ~SoundPlayer() override;
    bool notify = false, wait = false, shareable = false;
    std::string deviceType;
    std::string fileName;
    const std::string& command() const { return command_; }
    void setCommand(const std::string& command);
    bool isOpen() const { return open_; }

private:
    std::string command_;
    bool open_ = false;
};

}  // namespace platform
